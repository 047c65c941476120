#include "view/client_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "view/board_scene.h"
#include "view/scene_picture.h"

namespace {

// The scene with the room around it that the view has at the start: a view larger than this on
// both sides shows it larger.
constexpr qreal kFitWidth = 615;
constexpr qreal kFitHeight = 672;
// One notch of an ordinary mouse wheel.
constexpr int kWheelNotch = 120;

}  // namespace

CClientView::CClientView(CClientPlay& play, QWidget* parent) : QWidget(parent), m_play(play) {
  setMinimumSize(kSceneWidth, kSceneHeight);
  setFocusPolicy(Qt::StrongFocus);
}

SceneLayout FitScene(QSizeF view, qreal devicePixelRatio) {
  const qreal scale =
      std::max<qreal>(1, std::min(view.width() / kFitWidth, view.height() / kFitHeight));
  const auto onDevicePixel = [devicePixelRatio](qreal x) {
    return std::round(std::max<qreal>(0, x) * devicePixelRatio) / devicePixelRatio;
  };
  return {scale, QPointF(onDevicePixel((view.width() - kFitWidth * scale) / 2),
                         onDevicePixel((view.height() - kFitHeight * scale) / 2))};
}

SceneLayout CClientView::Layout() const {
  return FitScene(size(), devicePixelRatioF());
}

Point CClientView::PointFromPixel(QPointF pixel) const {
  const SceneLayout layout = Layout();
  const QPointF scene = (pixel - layout.origin) / layout.scale;
  return ::PointFromPixel(static_cast<int32_t>(std::floor(scene.x())),
                          static_cast<int32_t>(std::floor(scene.y())), m_play.Doc().GetBoardSize());
}

PixelRect CClientView::CellRect(Point p) const {
  return ::CellRect(p, m_play.Doc().GetBoardSize());
}

CBoardPictures& CClientView::Pictures() {
  static CBoardPictures pictures;
  return pictures;
}

void CClientView::RequestRedraw() {
  repaint();
}

QSize CClientView::sizeHint() const {
  return {kSceneWidth, kSceneHeight};
}

void CClientView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const SceneLayout layout = Layout();
  painter.translate(layout.origin);
  painter.scale(layout.scale, layout.scale);
  PaintScene(painter, DescribeScene(m_play), Pictures(), devicePixelRatioF() * layout.scale);
}

void CClientView::Print(QPrinter& printer) {
  QPainter painter(&printer);
  const QRect page = painter.viewport();
  const SceneDescription scene = DescribeScene(m_play);
  const qreal scale = std::min(static_cast<qreal>(page.width()) / kSceneWidth,
                               static_cast<qreal>(page.height()) / SceneHeight(scene));
  painter.scale(scale, scale);
  PaintSceneShapes(painter, scene);
}

QImage CClientView::Picture() {
  const SceneDescription scene = DescribeScene(m_play);
  QImage image(kSceneWidth, SceneHeight(scene), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintScene(painter, scene, Pictures(), 1);
  return image;
}

std::optional<FileError> CClientView::WritePicture(const std::string& path) {
  const int width =
      static_cast<int>(std::lround(kSceneWidth * Layout().scale * devicePixelRatioF()));
  const QByteArray bytes =
      ScenePictureFile(DescribeScene(m_play), Pictures(), PictureFormatOf(path), width);
  FileError error;
  if (!WriteFileAtomically(path,
                           std::span(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                     static_cast<std::size_t>(bytes.size())),
                           {}, &error)) {
    return error;
  }
  return std::nullopt;
}

void CClientView::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
}

void CClientView::mousePressEvent(QMouseEvent* event) {
  const Point p = PointFromPixel(event->position());
  if (event->button() == Qt::LeftButton) {
    m_play.OnLButtonDown(p);
  } else if (event->button() == Qt::RightButton) {
    m_play.OnRButtonDown(p);
  }
}

void CClientView::wheelEvent(QWheelEvent* event) {
  m_nWheelDelta += event->angleDelta().y();
  while (m_nWheelDelta >= kWheelNotch) {
    m_nWheelDelta -= kWheelNotch;
    m_play.OnCommand(ID_STEP_BACK);
  }
  while (m_nWheelDelta <= -kWheelNotch) {
    m_nWheelDelta += kWheelNotch;
    m_play.OnCommand(ID_STEP_FORWARD);
  }
  event->accept();
}
