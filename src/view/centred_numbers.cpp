/*
 * Writes the move numbers onto their stones in one bold font for the whole board, sized by
 * measuring the widest number, so shorter numbers keep the same height.
 */
#include "view/centred_numbers.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>

#include "script/board_geometry.h"

namespace {

// The widest number the board shows, and how much of the stone's width it may take.
const QString kWidestNumber = QStringLiteral("888");
constexpr qreal kWidthOnStone = 0.8;

QFont NumberFont(BoardSize size) {
  const int cell = CellSize(size);
  QFont font;
  font.setBold(true);
  font.setPixelSize(cell / 2);
  const qreal width = QFontMetricsF(font).horizontalAdvance(kWidestNumber);
  const qreal room = cell * kWidthOnStone;
  if (width > room) {
    // Shrinks by the measured width and rounds down: with a cell of 30, the size starts at 15 and
    // the room is 24; if "888" measures 27, the size becomes 13. It stays at least 1 because Qt
    // takes no pixel size of 0.
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * room / width)));
  }
  return font;
}

}  // namespace

void PaintCentredNumbers(QPainter& painter, const SceneDescription& scene) {
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setFont(NumberFont(scene.size));
  const int cell = CellSize(scene.size);
  for (const SceneDescription::Number& mark : scene.numbers) {
    const PixelRect stone = StoneRect(mark.point, scene.size);
    painter.setPen(mark.onBlack ? Qt::white : Qt::black);
    painter.drawText(QRectF(stone.left, stone.top, cell, cell), Qt::AlignCenter,
                     QString::number(mark.number));
  }
  painter.restore();
}
