/*
 * Draws the forbidden marks and the hover stone in scene pixels, so the painter must already carry
 * the view's transform; both functions restore the painter's state.
 */
#include "view/outlook_marks.h"

#include "play/move_outlook.h"
#include "script/board_geometry.h"

void PaintForbiddenMarks(QPainter& painter, BoardSize size,
                         const std::vector<RefusedPoint>& refused) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const int32_t arm = CellSize(size) / 5;
  for (const RefusedPoint& point : refused) {
    // A point's centre is its coordinate times the cell: with a cell of 30, point (4, 3) lies at
    // (120, 90).
    const int32_t cx = CellSize(size) * point.point.x;
    const int32_t cy = CellSize(size) * point.point.y;
    if (IsFlowerProhibition(point.verdict)) {
      // The odd side keeps the square centred on the point's pixel: a half cell of 15 gives a side
      // of 27.
      const int32_t half = HalfCell(size) - 2;
      painter.fillRect(cx - half, cy - half, 2 * half + 1, 2 * half + 1, kFlowerProhibitionColour);
    } else {
      painter.setPen(QPen(kForbiddenCrossColour, 2));
      painter.drawLine(cx - arm, cy - arm, cx + arm, cy + arm);
      painter.drawLine(cx - arm, cy + arm, cx + arm, cy - arm);
    }
  }
  painter.restore();
}

void PaintHoverStone(QPainter& painter, BoardSize size, Point p, PointState state,
                     CBoardPictures& pictures, qreal ratio) {
  const PixelRect rect = StoneRect(p, size);
  painter.save();
  painter.setOpacity(kHoverStoneOpacity);
  painter.drawImage(rect.left, rect.top, pictures.Stone(size, state, ratio));
  painter.restore();
}
