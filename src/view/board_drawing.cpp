/*
 * Draws the board's wood, grid, labels and stones with a QPainter, in board pixels, from formulas
 * and fixed colours. The wood is made in two ways: WoodPicture computes a colour for each pixel,
 * while PaintWoodBands samples the same shade and colour functions into gradients, so a change to
 * those functions alters both. The grid is painted before the labels, which use the same painter
 * and must set their own pen. PaintStone shades a disc near the painter's origin and gives a
 * flower stone its grain, either clipped or cut to shape.
 */
#include "view/board_drawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "script/board_geometry.h"
#include "script/board_labels.h"

namespace {

const QColor kLineColour(40, 26, 12);

// How far the wood's rings are bent down at a point.
double WoodBend(double x, double y) {
  // The sum stays within 11.5 pixels up or down, and changes by less than 0.19 per pixel of x, so
  // the bands that follow it tilt only slightly.
  return 9.0 * std::sin(x * 0.009 + y * 0.004) + 2.5 * std::sin(x * 0.041 + 1.0);
}

// Long rings across the board, bent a little, with a finer grain: the shade of the wood's colour.
double WoodShade(double x, double y) {
  const double bend = WoodBend(x, y);
  const double ring =
      0.6 * std::sin((y + bend) * 0.21) + 0.4 * std::sin((y + 1.7 * bend) * 0.57 + 1.3);
  const double fine = std::sin((y + bend) * 2.3 + x * 0.004);
  // The weights add up to 0.077, so the shade stays between 0.923 and 1.077.
  return 1.0 + 0.045 * ring + 0.012 * fine + 0.02 * std::sin(x * 0.006);
}

QRgb WoodColour(double shade) {
  // At a shade of 1.077 red comes to 241, so the shades of WoodShade stay clear of the clamp; it
  // matters only if the weights or colours grow.
  return qRgb(std::clamp(static_cast<int>(224 * shade), 0, 255),
              std::clamp(static_cast<int>(178 * shade), 0, 255),
              std::clamp(static_cast<int>(112 * shade), 0, 255));
}

// The wood as shapes: bands down the board, each a gradient of the colours down its middle,
// tilted as the rings run there, so that the rings meet across the bands within a pixel or two.
// A stop every few pixels follows the rings and not the finest grain.
constexpr int kWoodBandWidth = 60;
// The closer rings repeat about every 11 pixels and the grain about every 2.7, so steps of 4 catch
// the first but not the second.
constexpr int kWoodStopStep = 4;
// The gradient reaches a little beyond the board, where a tilted band's corners lie.
constexpr int kWoodReach = 20;

std::vector<Point> StarPoints(BoardSize size) {
  switch (size) {
    case BoardSize::Lines19:
      return {{4, 4}, {4, 10}, {4, 16}, {10, 4}, {10, 10}, {10, 16}, {16, 4}, {16, 10}, {16, 16}};
    case BoardSize::Lines13:
      return {{4, 4}, {4, 10}, {10, 4}, {10, 10}, {7, 7}};
    case BoardSize::Lines9:
      break;
  }
  // The 9-line board has its centre alone; any value without a case ends here too.
  return {{5, 5}};
}

qreal StarDiameter(BoardSize size) {
  return BySize(size, qreal{7}, qreal{10}, qreal{13});
}

int LabelPixelSize(BoardSize size) {
  return BySize(size, 11, 15, 19);
}

void PaintGrid(QPainter& painter, BoardSize size) {
  const int n = LineCount(size);
  const int cell = CellSize(size);
  const int last = cell * n;
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(kLineColour, 1));
  for (int k = 2; k < n; ++k) {
    painter.drawLine(cell * k, cell, cell * k, last);
    painter.drawLine(cell, cell * k, last, cell * k);
  }
  painter.setPen(QPen(kLineColour, 2));
  painter.drawRect(cell, cell, last - cell, last - cell);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kLineColour);
  const qreal radius = StarDiameter(size) / 2;
  for (const Point& p : StarPoints(size)) {
    // Without smoothing, a line one pixel wide fills the pixel that starts at its coordinate; the
    // added half puts the star point on that pixel's middle.
    painter.drawEllipse(QPointF(cell * p.x + 0.5, cell * p.y + 0.5), radius, radius);
  }
}

// Labels sit in the margin between the outer stones' edge and the picture's edge.
void PaintLabels(QPainter& painter, BoardSize size, LabelStyle labels) {
  const int n = LineCount(size);
  const int cell = CellSize(size);
  const int half = HalfCell(size);
  // Stones reach half a cell beyond the outer lines; the near and far bands are what remains on
  // either side.
  const int nearBand = cell - half;
  const int farStart = cell * n + half;
  const int farBand = kBoardPixels - farStart;
  // Text takes its colour from the pen, and PaintGrid ends with none set.
  painter.setPen(kLineColour);
  for (int k = 1; k <= n; ++k) {
    // The family comes from the painter, so the caller chooses it. Size and weight are set anew
    // for each k, or one bold label would make the later ones bold.
    QFont font = painter.font();
    font.setPixelSize(LabelPixelSize(size));
    font.setBold(IsBoldLabel(k, size, labels));
    painter.setFont(font);
    const QString column = QString::fromStdString(ColumnLabel(k, size, labels));
    const QString row = QString::fromStdString(RowLabel(k, size, labels));
    const int centre = cell * k;
    // The bands can be narrower than a label, which then spills over instead of being cut off.
    const int flags = Qt::AlignCenter | Qt::TextDontClip;
    painter.drawText(QRect(centre - half, 0, cell, nearBand), flags, column);
    painter.drawText(QRect(centre - half, farStart, cell, farBand), flags, column);
    painter.drawText(QRect(0, centre - half, nearBand, cell), flags, row);
    painter.drawText(QRect(farStart, centre - half, farBand, cell), flags, row);
  }
}

struct StoneShades {
  QColor highlight;
  QColor body;
  QColor rim;
};

StoneShades ShadesOf(PointState state) {
  if (state == kBlack) {
    return {QColor(105, 105, 105), QColor(30, 30, 30), QColor(0, 0, 0)};
  }
  if (state == kWhite) {
    return {QColor(255, 255, 255), QColor(238, 238, 238), QColor(188, 188, 188)};
  }
  // Every state other than black and white gets the flower's grey, without a check.
  return {QColor(180, 180, 180), QColor(136, 136, 136), QColor(96, 96, 96)};
}

// The flower stone's darker wavy grain.
void PaintFlowerGrain(QPainter& painter, const QRectF& disc, StoneDrawing drawing) {
  painter.save();
  QPainterPath outline;
  outline.addEllipse(disc);
  const QPen pen(QColor(70, 70, 70, 150), disc.width() / 30.0);
  if (drawing == StoneDrawing::Picture) {
    painter.setClipPath(outline);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
  } else {
    painter.setPen(Qt::NoPen);
    // Here the grain is filled outlines instead of strokes, so the pen's colour moves to the
    // brush.
    painter.setBrush(pen.color());
  }
  QPainterPathStroker stroker(pen);
  for (int band = 1; band < 6; ++band) {
    QPainterPath wave;
    // Five waves lie a sixth of the disc apart and swing by a twentieth, so neighbours do not
    // touch; adding the band to the sine's phase keeps them from running in parallel.
    const qreal y = disc.top() + disc.height() * (band / 6.0);
    wave.moveTo(disc.left(), y);
    for (int step = 1; step <= 24; ++step) {
      const qreal x = disc.left() + disc.width() * step / 24.0;
      wave.lineTo(x, y + disc.height() * 0.05 * std::sin(step * 0.9 + band));
    }
    if (drawing == StoneDrawing::Picture) {
      painter.drawPath(wave);
    } else {
      // The stroke is turned into its outline and intersected with the disc, which needs no clip
      // on the device.
      painter.drawPath(stroker.createStroke(wave).intersected(outline));
    }
  }
  painter.restore();
}

}  // namespace

QImage WoodPicture() {
  QImage image(kBoardPixels, kBoardPixels, QImage::Format_RGB32);
  for (int y = 0; y < kBoardPixels; ++y) {
    // Format_RGB32 holds one QRgb per pixel, which makes the cast valid. The loops must set every
    // pixel, since a new QImage is not initialised.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kBoardPixels; ++x) {
      line[x] = WoodColour(WoodShade(x, y));
    }
  }
  return image;
}

void PaintWoodBands(QPainter& painter) {
  painter.save();
  painter.setPen(Qt::NoPen);
  for (int left = 0; left < kBoardPixels; left += kWoodBandWidth) {
    const double middle = left + kWoodBandWidth / 2.0;
    const double centre = kBoardPixels / 2.0;
    // The point (x, y) of the band has the colour of (middle, y + slope (x - middle)).
    const double slope = (WoodBend(middle + 1, centre) - WoodBend(middle - 1, centre)) / 2;
    const double length = kBoardPixels + 2 * kWoodReach;
    const QPointF start(middle, -kWoodReach);
    // Dividing by 1 + slope * slope makes the tilted gradient's position equal (y + slope * (x -
    // middle) + kWoodReach) / length, so down the middle it matches the stops set below.
    QLinearGradient gradient(start, start + QPointF(slope, 1) * (length / (1 + slope * slope)));
    // The stops run from -20 to 620: 640 pixels in steps of 4, so the last falls exactly on 1.0. A
    // corner 30 pixels from the middle shifts by less than 6, well inside the reach.
    for (int y = -kWoodReach; y <= kBoardPixels + kWoodReach; y += kWoodStopStep) {
      gradient.setColorAt((y + kWoodReach) / length, QColor(WoodColour(WoodShade(middle, y))));
    }
    painter.setBrush(gradient);
    painter.drawRect(left, 0, kWoodBandWidth, kBoardPixels);
  }
  painter.restore();
}

void PaintGridAndLabels(QPainter& painter, BoardSize size, LabelStyle labels) {
  PaintGrid(painter, size);
  PaintLabels(painter, size, labels);
}

void PaintStone(QPainter& painter, BoardSize size, PointState state, StoneDrawing drawing) {
  const int side = CellSize(size);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  // The margin keeps stones on neighbouring points apart: a side of 60 gives a disc 56 wide.
  const qreal margin = side >= 60 ? 2 : 1;
  const QRectF disc(margin, margin, side - 2 * margin, side - 2 * margin);
  const StoneShades shades = ShadesOf(state);
  const QPointF centre = disc.center();
  const qreal radius = disc.width() / 2;
  // The focal point lies up and to the left, about 0.57 of the radius from the centre and so
  // inside the disc, which makes the light seem to fall from there.
  QRadialGradient gradient(centre, radius, centre - QPointF(radius * 0.4, radius * 0.4));
  gradient.setColorAt(0.0, shades.highlight);
  gradient.setColorAt(0.45, shades.body);
  gradient.setColorAt(1.0, shades.rim);
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawEllipse(disc);
  if (state == kFlower) {
    PaintFlowerGrain(painter, disc, drawing);
  }
  painter.restore();
}
