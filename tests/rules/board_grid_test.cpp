/*
 * Pins down the grid conventions that the rules build on: which cells are border after a reset,
 * how a point maps to a cell, what reads beyond the grid give, where passes are stored and in
 * which order neighbours come. The reset is run for each board size over a grid full of stones.
 */
#include <gtest/gtest.h>

#include <limits>

#include "rules/board_grid.h"
#include "support/point_print.h"

namespace {

class ResetBoardTest : public ::testing::TestWithParam<BoardSize> {};

TEST_P(ResetBoardTest, PlayablePointsAreEmptyAndEveryOtherCellIsBorder) {
  const int32_t n = LineCount(GetParam());
  BoardGrid grid;
  grid.cells.fill(kBlack);  // what a game may have left
  ResetBoard(grid, GetParam());
  for (int32_t x = 0; x < kGridSide; ++x) {
    for (int32_t y = 0; y < kGridSide; ++y) {
      const bool playable = x >= 1 && x <= n && y >= 1 && y <= n;
      // Reading the array directly checks the stored border, which At could hide by its answer for
      // points outside.
      EXPECT_EQ(grid.cells[static_cast<std::size_t>(x * kGridSide + y)],
                playable ? kEmpty : kOffBoard)
          << "x " << x << ", y " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EverySize, ResetBoardTest,
                         ::testing::Values(BoardSize::Lines19, BoardSize::Lines13,
                                           BoardSize::Lines9));

TEST(BoardGridTest, CellsAreStoredColumnAfterColumn) {
  BoardGrid grid;
  ResetBoard(grid, BoardSize::Lines19);
  grid.Set({3, 7}, kWhite);
  // (3, 7) is cell 73 and (7, 3) is cell 157, so swapped coordinates would show.
  EXPECT_EQ(grid.cells[3 * 22 + 7], kWhite);
  EXPECT_EQ(grid.At({7, 3}), kEmpty);
}

TEST(BoardGridTest, PointsOutsideTheGridReadAsBorder) {
  constexpr int32_t lo = std::numeric_limits<int32_t>::min();
  constexpr int32_t hi = std::numeric_limits<int32_t>::max();
  BoardGrid grid;  // all cells 0, so a read inside the grid would give 0
  // A check of the index alone would miss some of these: (5, -1) gives 109, the cell of (4, 21).
  // The extreme values would overflow if multiplied before the range check.
  for (const Point p : {Point{-1, 5}, Point{22, 5}, Point{5, -1}, Point{5, 22}, Point{lo, lo},
                        Point{hi, hi}, Point{lo, 3}, Point{3, hi}}) {
    EXPECT_EQ(grid.At(p), kOffBoard) << p.x << ", " << p.y;
  }
  EXPECT_EQ(grid.At({0, 0}), kEmpty);
  EXPECT_EQ(grid.At({21, 21}), kEmpty);
}

TEST(BoardGridTest, PassPointsLieInTheBorderRing) {
  EXPECT_EQ(PassPoint(BoardSize::Lines19), (Point{21, 20}));
  EXPECT_EQ(TailPassPoint(BoardSize::Lines19), (Point{21, 21}));
  EXPECT_EQ(PassPoint(BoardSize::Lines13), (Point{15, 14}));
  EXPECT_EQ(TailPassPoint(BoardSize::Lines13), (Point{15, 15}));
  EXPECT_EQ(PassPoint(BoardSize::Lines9), (Point{11, 10}));
  EXPECT_EQ(TailPassPoint(BoardSize::Lines9), (Point{11, 11}));
}

// The order decides which chain takes in the others when a stone joins several.
TEST(BoardGridTest, NeighboursComeLeftRightAboveBelow) {
  const auto n = Neighbours({5, 8});
  EXPECT_EQ(n[0], (Point{4, 8}));
  EXPECT_EQ(n[1], (Point{6, 8}));
  EXPECT_EQ(n[2], (Point{5, 7}));
  EXPECT_EQ(n[3], (Point{5, 9}));
}

}  // namespace
