/*
 * Shows the game held by the play controller and passes mouse presses and wheel steps back to it.
 * Painting and hit-testing both go through Layout, one forwards and one backwards, so a click
 * lands on the point drawn under it at any window size. The view itself keeps only the display
 * switches, the hovered point and the unused part of a wheel turn; the rest is asked of the
 * controller at each paint. Printing, the clipboard picture and picture files start from the same
 * ShownScene but leave out the forbidden marks and the hover stone.
 */
#include "view/client_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "play/move_outlook.h"
#include "view/board_scene.h"
#include "view/outlook_marks.h"
#include "view/qt_text.h"
#include "view/scene_picture.h"

namespace {

// The scene with the room around it that the view has at the start: a view larger than this on
// both sides shows it larger.
constexpr qreal kFitWidth = 615;
constexpr qreal kFitHeight = 672;
// One notch of an ordinary mouse wheel.
constexpr int kWheelNotch = 120;

}  // namespace

// Keeps a reference to the controller, which must outlive the view. Without mouse tracking, Qt
// would send moves only while a button is held, and the hover stone would not follow the mouse.
CClientView::CClientView(CClientPlay& play, QWidget* parent) : QWidget(parent), m_play(play) {
  setMinimumSize(kSceneWidth, kSceneHeight);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
}

void CClientView::SetDisplays(const BoardDisplays& displays) {
  m_displays = displays;
  update();
}

SceneDescription CClientView::ShownScene(bool namesFile) const {
  SceneDescription scene = namesFile ? DescribeScene(m_play) : DescribeSceneWithoutFile(m_play);
  // The badges are removed from this copy of the scene only, so hiding them also hides them in
  // print, pictures and files.
  if (!m_displays.Shows(BoardDisplay::Converted)) {
    scene.converted.clear();
  }
  return scene;
}

void CClientView::SetHover(std::optional<Point> p) {
  if (p && !IsPlayable(*p, m_play.Doc().GetBoardSize())) {
    p.reset();
  }
  // Repaints only when the point changes, not for every pixel the mouse moves.
  if (p != m_hover) {
    m_hover = p;
    update();
  }
}

void CClientView::mouseMoveEvent(QMouseEvent* event) {
  SetHover(PointFromPixel(event->position()));
}

void CClientView::leaveEvent(QEvent*) {
  SetHover(std::nullopt);
}

bool CClientView::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) {
    return QWidget::event(event);
  }
  const auto* help = static_cast<QHelpEvent*>(event);
  const Point p = PointFromPixel(help->pos());
  QString tip;
  if (m_displays.Shows(BoardDisplay::Forbidden)) {
    for (const RefusedPoint& refused : ForbiddenPoints(m_play)) {
      if (refused.point == p) {
        tip = QtText(RefusalText(refused.verdict));
      }
    }
  }
  if (tip.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), tip, this);
  }
  return true;
}

SceneLayout FitScene(QSizeF view, qreal devicePixelRatio) {
  // The tighter side decides: a view of 1230 x 1400 gives min(2, 2.08) = 2, and the origin is (0,
  // 28). In a view smaller than the fit size the scale stays 1 and the negative margin is cut to
  // 0.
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
  // Undoes paintEvent's transform: origin first, then scale. Floor, not a plain cast, keeps -0.5
  // at pixel -1 instead of pulling it onto the board's pixel 0.
  const QPointF scene = (pixel - layout.origin) / layout.scale;
  return ::PointFromPixel(static_cast<int32_t>(std::floor(scene.x())),
                          static_cast<int32_t>(std::floor(scene.y())), m_play.Doc().GetBoardSize());
}

// In the scene's unscaled pixels; Layout is not applied here.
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
  // Translate must come before scale, because the origin is in view pixels and would otherwise be
  // scaled too.
  painter.translate(layout.origin);
  painter.scale(layout.scale, layout.scale);
  const qreal ratio = devicePixelRatioF() * layout.scale;
  PaintScene(painter, ShownScene(), Pictures(), ratio);
  const BoardSize size = m_play.Doc().GetBoardSize();
  if (m_displays.Shows(BoardDisplay::Forbidden)) {
    PaintForbiddenMarks(painter, size, ForbiddenPoints(m_play));
  }
  // The test of m_hover must stand before the board lookup that dereferences it.
  if (m_displays.Shows(BoardDisplay::NextMove) && m_hover && m_play.TakesClicks() &&
      m_play.Doc().GetBoard().At(*m_hover) == kEmpty) {
    PaintHoverStone(painter, size, *m_hover, NextMoveOf(m_play).state, Pictures(), ratio);
  }
}

void CClientView::Print(QPrinter& printer) {
  QPainter painter(&printer);
  const QRect page = painter.viewport();
  const SceneDescription scene = ShownScene();
  const qreal scale = std::min(static_cast<qreal>(page.width()) / kSceneWidth,
                               static_cast<qreal>(page.height()) / SceneHeight(scene));
  painter.scale(scale, scale);
  PaintSceneShapes(painter, scene);
}

QImage CClientView::Picture() {
  const SceneDescription scene = ShownScene();
  QImage image(kSceneWidth, SceneHeight(scene), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintScene(painter, scene, Pictures(), 1);
  return image;
}

std::optional<FileError> CClientView::WritePicture(const std::string& path, bool namesFile) {
  // The window's width in device pixels: at scale 2 and a device pixel ratio of 1.5, 600 becomes
  // 1800.
  const int width =
      static_cast<int>(std::lround(kSceneWidth * Layout().scale * devicePixelRatioF()));
  const QByteArray bytes =
      ScenePictureFile(ShownScene(namesFile), Pictures(), PictureFormatOf(path), width);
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

// Fine-grained wheels and touchpads send parts of a notch, so the turn is summed: three events of
// 50 make one step back and leave 30 for the next event. One large event can make several steps.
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
