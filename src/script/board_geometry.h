#pragma once

#include <cstdint>

#include "rules/board_grid.h"

// Where the board's points lie in the view, in pixels from the view's top-left corner. The
// board fills a 600 x 600 area; the point (x, y) has its centre at (CellSize x, CellSize y).

inline constexpr int32_t kBoardPixels = 600;
// The status line under the board: the last move at x = 20, the capture mode at x = 200.
inline constexpr int32_t kStatusLineY = 610;
inline constexpr int32_t kStatusTextX = 20;
inline constexpr int32_t kCaptureTextX = 200;

// A value for each board size, given for 19, 13 and 9 lines.
template <typename T>
constexpr T BySize(BoardSize size, T nineteen, T thirteen, T nine) {
  switch (size) {
    case BoardSize::Lines19:
      return nineteen;
    case BoardSize::Lines13:
      return thirteen;
    case BoardSize::Lines9:
      break;
  }
  return nine;
}

constexpr int32_t CellSize(BoardSize size) {
  return BySize(size, 30, 43, 60);
}

// Whole pixels throughout: 21 on the 13-line board.
constexpr int32_t HalfCell(BoardSize size) {
  return CellSize(size) / 2;
}

// The point under a pixel; the caller checks that it lies on the board.
constexpr Point PointFromPixel(int32_t px, int32_t py, BoardSize size) {
  return {(px + HalfCell(size)) / CellSize(size), (py + HalfCell(size)) / CellSize(size)};
}

// A rectangle of pixels, right and bottom exclusive.
struct PixelRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The square of a point: the place of its stone and of the last-move marker.
constexpr PixelRect CellRect(Point p, BoardSize size) {
  const int32_t cx = CellSize(size) * p.x;
  const int32_t cy = CellSize(size) * p.y;
  const int32_t h = HalfCell(size);
  return {cx - h, cy - h, cx + h, cy + h};
}

// The top-left corner of a stone's picture, which is CellSize wide.
constexpr PixelRect StoneRect(Point p, BoardSize size) {
  const PixelRect cell = CellRect(p, size);
  return {cell.left, cell.top, cell.left + CellSize(size), cell.top + CellSize(size)};
}

struct PixelPoint {
  int32_t x = 0;
  int32_t y = 0;

  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The top-left corner of a move number's text; its grey shadow sits one pixel lower right.
constexpr PixelPoint MoveNumberCorner(Point p, BoardSize size) {
  const int32_t cx = CellSize(size) * p.x;
  const int32_t cy = CellSize(size) * p.y;
  switch (size) {
    case BoardSize::Lines19:
      return {cx - 13, cy - 7};
    case BoardSize::Lines13:
      return {cx - 19, cy - 13};
    case BoardSize::Lines9:
      break;
  }
  return {cx - 28, cy - 22};
}
