/*
 * Draws the toolbar's images with QPainter and renders the program's icon from an SVG resource.
 * ToolbarIcon looks a name up in a table of drawing functions, and the function found runs on two
 * pixmaps, one per pixel ratio, that go into one QIcon. The drawing functions work in the units of
 * the 16 x 15 image and leave the scaling to Render. They share the painter's pen, brush and font,
 * so a later step draws with what an earlier one set unless it sets its own.
 */
#include "app/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSvgRenderer>
#include <functional>
#include <map>

namespace {

using Drawing = std::function<void(QPainter&)>;

const QColor kInk(30, 30, 30);
const QColor kArrow(20, 90, 170);
const QColor kRemove(210, 30, 30);

// Width and height are in image units; at ratio 2 a 16 x 15 image gets 32 x 30 pixels.
QPixmap Render(int width, int height, qreal ratio, const Drawing& draw) {
  QPixmap pixmap(static_cast<int>(width * ratio), static_cast<int>(height * ratio));
  // The ratio must be set before the painter opens, as the painter takes its scale from it; a
  // drawing then fills the larger pixmap with unchanged coordinates.
  pixmap.setDevicePixelRatio(ratio);
  // A new pixmap holds undefined pixels until it is filled.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing, true);
  draw(painter);
  return pixmap;
}

QIcon IconOf(int width, int height, const Drawing& draw) {
  QIcon icon;
  icon.addPixmap(Render(width, height, 1, draw));
  icon.addPixmap(Render(width, height, 2, draw));
  return icon;
}

void Stone(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
  painter.setPen(QPen(kInk, 0.8));
  painter.setBrush(colour);
  painter.drawEllipse(centre, radius, radius);
}

// A triangle pointing left (direction -1) or right (+1) with its tip at x.
void Triangle(QPainter& painter, qreal x, int direction) {
  // With tip 4 and direction -1 the base stands at 4 + 6 = 10, so a second triangle with its tip
  // at 10 touches the first.
  QPainterPath path;
  path.moveTo(x, 7.5);
  path.lineTo(x - direction * 6, 2.5);
  path.lineTo(x - direction * 6, 12.5);
  path.closeSubpath();
  painter.fillPath(path, kArrow);
}

void Bar(QPainter& painter, qreal x) {
  painter.fillRect(QRectF(x, 2.5, 1.5, 10), kArrow);
}

void Label(QPainter& painter, const QString& text, const QColor& colour) {
  QFont font = painter.font();
  // Two characters get the smaller size so that they fit inside a stone 13 wide.
  font.setPixelSize(text.size() > 1 ? 8 : 10);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(colour);
  // The centre of this rectangle is (8, 7.5), the same point NumberedStone uses for its stone.
  painter.drawText(QRectF(0, 0, kButtonImageWidth, kButtonImageHeight), Qt::AlignCenter, text);
}

void NumberedStone(QPainter& painter, const QString& number) {
  Stone(painter, {8, 7.5}, 6.5, Qt::white);
  // The number comes after the stone, whose filled circle would cover it otherwise.
  Label(painter, number, kArrow);
}

void Cross(QPainter& painter, QPointF centre) {
  painter.setPen(QPen(kRemove, 1.6));
  painter.drawLine(centre + QPointF(-3, -3), centre + QPointF(3, 3));
  painter.drawLine(centre + QPointF(-3, 3), centre + QPointF(3, -3));
}

void NewPage(QPainter& painter) {
  // The corners lie on half units, so that a line one wide covers whole pixels at ratio 1 instead
  // of blurring over two.
  QPainterPath page;
  page.moveTo(3.5, 1.5);
  page.lineTo(9.5, 1.5);
  page.lineTo(12.5, 4.5);
  page.lineTo(12.5, 13.5);
  page.lineTo(3.5, 13.5);
  page.closeSubpath();
  painter.setPen(QPen(kInk, 1));
  painter.setBrush(Qt::white);
  painter.drawPath(page);
  painter.drawLine(QPointF(9.5, 1.5), QPointF(9.5, 4.5));
  painter.drawLine(QPointF(9.5, 4.5), QPointF(12.5, 4.5));
}

void Folder(QPainter& painter) {
  painter.setPen(QPen(QColor(120, 90, 10), 1));
  painter.setBrush(QColor(240, 200, 70));
  painter.drawRect(QRectF(1.5, 4.5, 12, 8));
  painter.drawRect(QRectF(1.5, 2.5, 5, 2));
}

void Disk(QPainter& painter) {
  painter.setPen(QPen(kInk, 1));
  painter.setBrush(QColor(60, 90, 160));
  painter.drawRect(QRectF(1.5, 1.5, 12, 12));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(4.5, 1.5, 6, 4));
  // fillRect uses no pen, so this part has no outline, unlike the rectangles above.
  painter.fillRect(QRectF(4, 9, 7, 4), QColor(220, 220, 220));
}

void Monitor(QPainter& painter) {
  painter.setPen(QPen(kInk, 1));
  painter.setBrush(QColor(150, 200, 240));
  painter.drawRect(QRectF(1.5, 1.5, 13, 9));
  painter.fillRect(QRectF(6, 11, 4, 2), kInk);
  painter.fillRect(QRectF(4, 13, 8, 1.5), kInk);
}

// A hooked arrow whose head points left (direction -1, undo) or right (+1, redo).
void TurnArrow(QPainter& painter, int direction) {
  painter.save();
  // The shapes below point left. For +1 the origin moves to the right edge and x is flipped, so x
  // becomes 16 - x: the tip at 1 lands at 15. The restore at the end undoes this for later steps.
  if (direction > 0) {
    painter.translate(kButtonImageWidth, 0);
    painter.scale(-1, 1);
  }
  QPainterPath hook;
  hook.moveTo(4, 6);
  hook.lineTo(10, 6);
  hook.cubicTo(15, 6, 15, 13, 10, 13);
  hook.lineTo(6, 13);
  painter.setPen(QPen(kArrow, 1.8));
  // With a brush set, drawPath would also fill the area inside the open hook.
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(hook);
  QPainterPath head;
  head.moveTo(1, 6);
  head.lineTo(6, 2);
  head.lineTo(6, 10);
  head.closeSubpath();
  painter.fillPath(head, kArrow);
  painter.restore();
}

// The image of each toolbar image name of the command table.
Drawing DrawingOf(std::string_view name) {
  // Built at the first call and kept. The keys are views of string literals, which live as long as
  // the program.
  static const std::map<std::string_view, Drawing> kDrawings = {
      {"new", NewPage},
      {"open", Folder},
      {"save", Disk},
      {"undo", [](QPainter& p) { TurnArrow(p, -1); }},
      {"redo", [](QPainter& p) { TurnArrow(p, 1); }},
      {"start",
       [](QPainter& p) {
         // The bar covers 2 to 3.5, the triangles 4 to 10 and 10 to 16.
         Bar(p, 2);
         Triangle(p, 4, -1);
         Triangle(p, 10, -1);
       }},
      {"back10",
       [](QPainter& p) {
         Triangle(p, 3, -1);
         Triangle(p, 9, -1);
       }},
      {"back", [](QPainter& p) { Triangle(p, 5, -1); }},
      {"forward", [](QPainter& p) { Triangle(p, 11, 1); }},
      {"forward10",
       [](QPainter& p) {
         Triangle(p, 7, 1);
         Triangle(p, 13, 1);
       }},
      {"end",
       [](QPainter& p) {
         Triangle(p, 6, 1);
         Triangle(p, 12, 1);
         Bar(p, 12.5);
       }},
      {"numbers-none",
       [](QPainter& p) {
         Stone(p, {8, 7.5}, 6.5, Qt::white);
       }},
      {"numbers-last", [](QPainter& p) { NumberedStone(p, "1"); }},
      {"numbers-last10", [](QPainter& p) { NumberedStone(p, "10"); }},
      {"numbers-all", [](QPainter& p) { NumberedStone(p, "N"); }},
      {"pass", [](QPainter& p) { Label(p, "P", kInk); }},
      {"pass8", [](QPainter& p) { Label(p, "P8", kInk); }},
      {"chain-mode",
       [](QPainter& p) {
         Stone(p, {5, 7.5}, 4, kInk);
         Stone(p, {11, 7.5}, 4, kInk);
         Cross(p, {8, 7.5});
       }},
      {"conversion",
       [](QPainter& p) {
         Stone(p, {4.5, 7.5}, 3.5, QColor(140, 140, 140));
         Triangle(p, 11, 1);
         // Drawn last: the stone starts at 9.5 and covers the arrow's tip at 11.
         Stone(p, {12.5, 7.5}, 3, kInk);
       }},
      {"stone-mode",
       [](QPainter& p) {
         Stone(p, {8, 7.5}, 5.5, kInk);
         Cross(p, {8, 7.5});
       }},
      {"play-mode", Monitor},
      {"capture-mode",
       [](QPainter& p) {
         Stone(p, {5, 7.5}, 4, Qt::white);
         Stone(p, {11, 7.5}, 4, kInk);
         p.setPen(QPen(kRemove, 1.4));
         p.drawLine(QPointF(1, 14), QPointF(15, 1));
       }},
  };
  const auto it = kDrawings.find(name);
  // An empty function stands for an unknown name; ToolbarIcon tests for it before drawing.
  return it == kDrawings.end() ? Drawing() : it->second;
}

}  // namespace

QIcon ToolbarIcon(std::string_view name) {
  const Drawing drawing = DrawingOf(name);
  return drawing ? IconOf(kButtonImageWidth, kButtonImageHeight, drawing) : QIcon();
}

QIcon ProgramIcon() {
  // The icon the desktop shows for Kavo, drawn as SVG and built into the program.
  QSvgRenderer svg(QStringLiteral(":/icons/kavo.svg"));
  QIcon icon;
  for (const int side : {16, 32, 48, 64, 128}) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter);
    // Painting ends before the icon takes the pixmap, so that it gets the finished image.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}
