/*
 * Shows the scene in a Qt widget and passes mouse input to the play controller. Screen, paper and
 * clipboard share PaintScene and one picture cache, and differ in the painter, its scale and the
 * pixel ratio. Presses become board points, and wheel turns become step commands.
 */
#include "view/client_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QWheelEvent>
#include <algorithm>

#include "view/board_scene.h"

namespace {

// The resolution of the pictures on paper.
constexpr qreal kPrintPictureRatio = 4;
// One notch of an ordinary mouse wheel.
constexpr int kWheelNotch = 120;

}  // namespace

// The controller is held by reference and must outlive the view.
CClientView::CClientView(CClientPlay& play, QWidget* parent) : QWidget(parent), m_play(play) {
  setMinimumSize(kSceneWidth, kSceneHeight);
  setFocusPolicy(Qt::StrongFocus);
}

Point CClientView::PointFromPixel(QPoint pixel) const {
  // The leading :: reaches the free function, which the member of the same name hides.
  return ::PointFromPixel(pixel.x(), pixel.y(), m_play.Doc().GetBoardSize());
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
  PaintScene(painter, m_play, Pictures(), devicePixelRatioF());
}

void CClientView::Print(QPrinter& printer) {
  QPainter painter(&printer);
  const QRect page = painter.viewport();
  // The smaller ratio fits both sides: a page of 1200 x 1896 gives 2 and 3, so the scale is 2.
  const qreal scale = std::min(static_cast<qreal>(page.width()) / kSceneWidth,
                               static_cast<qreal>(page.height()) / kSceneHeight);
  painter.scale(scale, scale);
  PaintScene(painter, m_play, Pictures(), kPrintPictureRatio);
}

QImage CClientView::Picture() {
  QImage image(kSceneWidth, kSceneHeight, QImage::Format_RGB32);
  // A new QImage has undefined pixels, and the scene leaves the rows from 600 to 609 unpainted.
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintScene(painter, m_play, Pictures(), 1);
  return image;
}

void CClientView::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
}

void CClientView::mousePressEvent(QMouseEvent* event) {
  const Point p = PointFromPixel(event->position().toPoint());
  if (event->button() == Qt::LeftButton) {
    m_play.OnLButtonDown(p);
  } else if (event->button() == Qt::RightButton) {
    m_play.OnRButtonDown(p);
  }
}

void CClientView::wheelEvent(QWheelEvent* event) {
  // Fine wheels send parts of a notch, so the rest is carried over: three turns of 50 make one
  // step back and leave 30.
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
