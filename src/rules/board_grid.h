#pragma once

#include <array>
#include <cstdint>

#include "rules/point.h"

// The content of one cell. Any value other than Empty counts as occupied.
using PointState = int32_t;
inline constexpr PointState kEmpty = 0;
inline constexpr PointState kBlack = 1;
inline constexpr PointState kWhite = -1;
inline constexpr PointState kFlower = 2;
inline constexpr PointState kOffBoard = 4;

inline constexpr int32_t kGridSide = 22;

// The number of lines of the board.
enum class BoardSize : int32_t { Lines19 = 19, Lines13 = 13, Lines9 = 9 };

constexpr int32_t LineCount(BoardSize size) {
  return static_cast<int32_t>(size);
}

// The centre line: column "0" and row "0" of the move labels.
constexpr int32_t CentreLine(BoardSize size) {
  return LineCount(size) / 2 + 1;
}

// The off-board record entries that stand for passes.
constexpr Point PassPoint(BoardSize size) {
  return {LineCount(size) + 2, LineCount(size) + 1};
}
constexpr Point TailPassPoint(BoardSize size) {
  return {LineCount(size) + 2, LineCount(size) + 2};
}

constexpr bool IsPlayable(Point p, BoardSize size) {
  return p.x >= 1 && p.x <= LineCount(size) && p.y >= 1 && p.y <= LineCount(size);
}

// 22 x 22 cells stored column after column: the cell of (x, y) is element x * 22 + y.
struct BoardGrid {
  std::array<PointState, kGridSide * kGridSide> cells{};

  static constexpr bool InGrid(Point p) {
    return p.x >= 0 && p.x < kGridSide && p.y >= 0 && p.y < kGridSide;
  }

  // A point outside the grid reads as border; no index is formed from it.
  PointState At(Point p) const { return InGrid(p) ? cells[p.x * kGridSide + p.y] : kOffBoard; }

  // Only for points inside the grid.
  void Set(Point p, PointState state) { cells[p.x * kGridSide + p.y] = state; }

  friend bool operator==(const BoardGrid&, const BoardGrid&) = default;
};

// Points 1..N empty, every other cell border.
void ResetBoard(BoardGrid& grid, BoardSize size);
