/*
 * Writes all 22 x 22 cells, so nothing of an earlier position survives a reset to another size.
 */
#include "rules/board_grid.h"

void ResetBoard(BoardGrid& grid, BoardSize size) {
  const int32_t n = LineCount(size);
  for (int32_t x = 0; x < kGridSide; ++x) {
    for (int32_t y = 0; y < kGridSide; ++y) {
      const bool playable = x >= 1 && x <= n && y >= 1 && y <= n;
      grid.Set({x, y}, playable ? kEmpty : kOffBoard);
    }
  }
}
