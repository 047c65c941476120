#include "view/board_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "play/board_marks.h"
#include "view/board_geometry.h"

namespace {

// The board's background state in the cache key.
constexpr PointState kBoardKey = kOffBoard;

const QColor kLineColour(40, 26, 12);

QImage NewImage(int logicalSide, qreal ratio) {
  const int side = static_cast<int>(std::lround(logicalSide * ratio));
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  return image;
}

// A light orange-brown wood: long rings across the board, bent a little, with a finer grain.
// The grain is soft, so it is computed once per board pixel and scaled to the device.
QImage Wood() {
  QImage image(kBoardPixels, kBoardPixels, QImage::Format_RGB32);
  for (int y = 0; y < kBoardPixels; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kBoardPixels; ++x) {
      const double bend = 9.0 * std::sin(x * 0.009 + y * 0.004) + 2.5 * std::sin(x * 0.041 + 1.0);
      const double ring =
          0.6 * std::sin((y + bend) * 0.21) + 0.4 * std::sin((y + 1.7 * bend) * 0.57 + 1.3);
      const double fine = std::sin((y + bend) * 2.3 + x * 0.004);
      const double shade = 1.0 + 0.045 * ring + 0.012 * fine + 0.02 * std::sin(x * 0.006);
      line[x] = qRgb(std::clamp(static_cast<int>(224 * shade), 0, 255),
                     std::clamp(static_cast<int>(178 * shade), 0, 255),
                     std::clamp(static_cast<int>(112 * shade), 0, 255));
    }
  }
  return image;
}

std::vector<Point> StarPoints(BoardSize size) {
  switch (size) {
    case BoardSize::Lines19:
      return {{4, 4}, {4, 10}, {4, 16}, {10, 4}, {10, 10}, {10, 16}, {16, 4}, {16, 10}, {16, 16}};
    case BoardSize::Lines13:
      return {{4, 4}, {4, 10}, {10, 4}, {10, 10}, {7, 7}};
    case BoardSize::Lines9:
      break;
  }
  return {{5, 5}};
}

qreal StarDiameter(BoardSize size) {
  switch (size) {
    case BoardSize::Lines19:
      return 7;
    case BoardSize::Lines13:
      return 10;
    case BoardSize::Lines9:
      break;
  }
  return 13;
}

int LabelPixelSize(BoardSize size) {
  switch (size) {
    case BoardSize::Lines19:
      return 11;
    case BoardSize::Lines13:
      return 15;
    case BoardSize::Lines9:
      break;
  }
  return 19;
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
    painter.drawEllipse(QPointF(cell * p.x + 0.5, cell * p.y + 0.5), radius, radius);
  }
}

// Labels sit in the margin between the outer stones' edge and the picture's edge.
void PaintLabels(QPainter& painter, BoardSize size) {
  const int n = LineCount(size);
  const int cell = CellSize(size);
  const int half = HalfCell(size);
  const int nearBand = cell - half;
  const int farStart = cell * n + half;
  const int farBand = kBoardPixels - farStart;
  painter.setPen(kLineColour);
  for (int k = 1; k <= n; ++k) {
    QFont font = painter.font();
    font.setPixelSize(LabelPixelSize(size));
    font.setBold(IsBoldLabel(k, size));
    painter.setFont(font);
    const QString column = QString::fromStdString(ColumnLabel(k, size));
    const QString row = QString::fromStdString(RowLabel(k, size));
    const int centre = cell * k;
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
  return {QColor(180, 180, 180), QColor(136, 136, 136), QColor(96, 96, 96)};
}

// The flower stone's darker wavy grain.
void PaintFlowerGrain(QPainter& painter, const QRectF& disc) {
  painter.save();
  QPainterPath clip;
  clip.addEllipse(disc);
  painter.setClipPath(clip);
  painter.setPen(QPen(QColor(70, 70, 70, 150), disc.width() / 30.0));
  painter.setBrush(Qt::NoBrush);
  for (int band = 1; band < 6; ++band) {
    QPainterPath wave;
    const qreal y = disc.top() + disc.height() * (band / 6.0);
    wave.moveTo(disc.left(), y);
    for (int step = 1; step <= 24; ++step) {
      const qreal x = disc.left() + disc.width() * step / 24.0;
      wave.lineTo(x, y + disc.height() * 0.05 * std::sin(step * 0.9 + band));
    }
    painter.drawPath(wave);
  }
  painter.restore();
}

}  // namespace

QImage DrawBoardPicture(BoardSize size, qreal ratio) {
  QImage image = NewImage(kBoardPixels, ratio);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawImage(QRect(0, 0, kBoardPixels, kBoardPixels), Wood());
  PaintGrid(painter, size);
  PaintLabels(painter, size);
  painter.end();
  return image;
}

QImage DrawStonePicture(BoardSize size, PointState state, qreal ratio) {
  const int side = CellSize(size);
  QImage image = NewImage(side, ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const qreal margin = side >= 60 ? 2 : 1;
  const QRectF disc(margin, margin, side - 2 * margin, side - 2 * margin);
  const StoneShades shades = ShadesOf(state);
  const QPointF centre = disc.center();
  const qreal radius = disc.width() / 2;
  QRadialGradient gradient(centre, radius, centre - QPointF(radius * 0.4, radius * 0.4));
  gradient.setColorAt(0.0, shades.highlight);
  gradient.setColorAt(0.45, shades.body);
  gradient.setColorAt(1.0, shades.rim);
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawEllipse(disc);
  if (state == kFlower) {
    PaintFlowerGrain(painter, disc);
  }
  painter.end();
  return image;
}

const QImage& CBoardPictures::Picture(const Key& key) {
  if (const auto it = m_pictures.find(key); it != m_pictures.end()) {
    return it->second;
  }
  const auto [size, state, ratio] = key;
  if (m_pictures.size() >= kMaxPictures) {
    std::erase_if(m_pictures,
                  [ratio](const auto& entry) { return std::get<2>(entry.first) != ratio; });
  }
  QImage picture =
      state == kBoardKey ? DrawBoardPicture(size, ratio) : DrawStonePicture(size, state, ratio);
  return m_pictures.emplace(key, std::move(picture)).first->second;
}

const QImage& CBoardPictures::Board(BoardSize size, qreal ratio) {
  return Picture({size, kBoardKey, ratio});
}

const QImage& CBoardPictures::Stone(BoardSize size, PointState state, qreal ratio) {
  return Picture({size, state, ratio});
}
