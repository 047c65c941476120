#pragma once

#include <array>
#include <cstdint>

#include "rules/board_grid.h"

// The small questions that every rule asks of a point and its four neighbours. The border and
// every stone count as occupied.

// Black and white chains are captured and counted; flower chains never are.
constexpr bool IsBlackOrWhite(PointState state) {
  return state == kBlack || state == kWhite;
}

// The states of the four neighbours, in the order left, right, above, below.
inline std::array<PointState, 4> NeighbourStates(const BoardGrid& grid, Point p) {
  const auto n = Neighbours(p);
  return {grid.At(n[0]), grid.At(n[1]), grid.At(n[2]), grid.At(n[3])};
}

// All four neighbours occupied. Plain & and no early exit: which neighbour is empty is not
// guessable, and a wrong guess costs more than the comparisons.
constexpr bool IsEnclosed(const std::array<PointState, 4>& around) {
  return (around[0] != kEmpty) & (around[1] != kEmpty) & (around[2] != kEmpty) &
         (around[3] != kEmpty);
}
inline bool IsEnclosed(const BoardGrid& grid, Point p) {
  return IsEnclosed(NeighbourStates(grid, p));
}

// Whether an empty point lies next to any of the points: a chain with a liberty.
template <typename Points>
bool HasLiberty(const BoardGrid& grid, const Points& points) {
  for (const Point& point : points) {
    if (!IsEnclosed(grid, point)) {
      return true;
    }
  }
  return false;
}

// The side of the mover and of its opponent for a flower move: a 9th move stands for black, a
// 10th for white.
struct FlowerSides {
  PointState own;
  PointState opponent;
};
constexpr FlowerSides FlowerSidesOf(int32_t digit) {
  return digit == 9 ? FlowerSides{kBlack, kWhite} : FlowerSides{kWhite, kBlack};
}

// What the opponent's stones make of a point for a flower move: with none of the mover's side
// and at least one of the opponent's around it, an eye when no neighbour is empty and a tiger's
// mouth when exactly one is.
enum class OpponentShape { None = 0, Eye = 1, TigersMouth = 2 };
constexpr OpponentShape OpponentShapeOf(const std::array<PointState, 4>& around,
                                        FlowerSides sides) {
  int32_t empty = 0;
  int32_t own = 0;
  int32_t opponent = 0;
  for (const PointState s : around) {
    empty += static_cast<int32_t>(s == kEmpty);
    own += static_cast<int32_t>(s == sides.own);
    opponent += static_cast<int32_t>(s == sides.opponent);
  }
  // Without a branch: the shape of a point is not guessable.
  const bool shaped = (own == 0) & (opponent >= 1) & (empty <= 1);
  return static_cast<OpponentShape>(static_cast<int32_t>(shaped) * (1 + empty));
}
