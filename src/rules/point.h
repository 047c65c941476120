#pragma once

#include <array>
#include <cstdint>
#include <limits>

// A point of the 22 x 22 grid: x the column from the left, y the row from the top, playable
// points 1..N. The same pair is a move record entry, so coordinates read from a file may lie
// anywhere in the 32-bit range.
struct Point {
  int32_t x = 0;
  int32_t y = 0;

  friend bool operator==(const Point&, const Point&) = default;
};

using MoveEntry = Point;

// The four orthogonal neighbours in the order every rule visits them: left, right, above,
// below. The arithmetic saturates, so a neighbour of a far-off point stays far off.
inline std::array<Point, 4> Neighbours(Point p) {
  constexpr int32_t lo = std::numeric_limits<int32_t>::min();
  constexpr int32_t hi = std::numeric_limits<int32_t>::max();
  const int32_t left = p.x == lo ? lo : p.x - 1;
  const int32_t right = p.x == hi ? hi : p.x + 1;
  const int32_t above = p.y == lo ? lo : p.y - 1;
  const int32_t below = p.y == hi ? hi : p.y + 1;
  return {Point{left, p.y}, Point{right, p.y}, Point{p.x, above}, Point{p.x, below}};
}
