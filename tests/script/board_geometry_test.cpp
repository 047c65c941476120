/*
 * Checks the conversions between board points and pixels. The expected values place line k at k
 * times the line spacing, which is 30, 43 and 60 pixels for 19, 13 and 9 lines, and reach half a
 * spacing, rounded down, to each side.
 */
#include "script/board_geometry.h"

#include <gtest/gtest.h>

namespace {

struct PixelCase {
  BoardSize size;
  int32_t pixel;
  // The line is 0 just before the first line and the line count plus one just past the last, so a
  // miss is not clamped to the edge.
  int32_t line;
};

// "pixel 14 of 19 lines", in messages and in the test's name.
void PrintTo(const PixelCase& c, std::ostream* os) {
  *os << "pixel " << c.pixel << " of " << LineCount(c.size) << " lines";
}

class PointFromPixelTest : public testing::TestWithParam<PixelCase> {};

TEST_P(PointFromPixelTest, TurnsAPixelIntoTheLineUnderIt) {
  const auto [size, pixel, line] = GetParam();
  // Pixel 300 lies on the middle line of all three boards, so only the coordinate under test
  // varies.
  EXPECT_EQ(PointFromPixel(pixel, 300, size).x, line);
  EXPECT_EQ(PointFromPixel(300, pixel, size).y, line);
}

// The first and last pixel of each edge line, and one beyond.
INSTANTIATE_TEST_SUITE_P(
    Edges, PointFromPixelTest,
    testing::Values(PixelCase{BoardSize::Lines19, 14, 0}, PixelCase{BoardSize::Lines19, 15, 1},
                    PixelCase{BoardSize::Lines19, 584, 19}, PixelCase{BoardSize::Lines19, 585, 20},
                    PixelCase{BoardSize::Lines13, 21, 0}, PixelCase{BoardSize::Lines13, 22, 1},
                    PixelCase{BoardSize::Lines13, 580, 13}, PixelCase{BoardSize::Lines13, 581, 14},
                    PixelCase{BoardSize::Lines9, 29, 0}, PixelCase{BoardSize::Lines9, 30, 1},
                    PixelCase{BoardSize::Lines9, 569, 9}, PixelCase{BoardSize::Lines9, 570, 10}));

TEST(CellRectTest, IsTheSquareAroundThePointCentreInWholePixels) {
  EXPECT_EQ(CellRect({13, 13}, BoardSize::Lines13), (PixelRect{538, 538, 580, 580}));
  EXPECT_EQ(CellRect({19, 19}, BoardSize::Lines19), (PixelRect{555, 555, 585, 585}));
  EXPECT_EQ(CellRect({9, 9}, BoardSize::Lines9), (PixelRect{510, 510, 570, 570}));
  EXPECT_EQ(CellRect({4, 4}, BoardSize::Lines19), (PixelRect{105, 105, 135, 135}));
}

TEST(StoneRectTest, IsAFullCellWideFromTheCellsCorner) {
  // The spacing of 43 is odd: a cell reaches 21 pixels each way and is 42 wide, but the stone
  // spans 43, from 280 to 323.
  EXPECT_EQ(StoneRect({7, 7}, BoardSize::Lines13), (PixelRect{280, 280, 323, 323}));
  EXPECT_EQ(StoneRect({1, 1}, BoardSize::Lines9), (PixelRect{30, 30, 90, 90}));
}

TEST(MoveNumberCornerTest, FollowsTheTableOfEachBoard) {
  // In all three cases the corner is 2 pixels right of and 8 below the cell's corner, as in 280 +
  // 2 and 280 + 8 here.
  EXPECT_EQ(MoveNumberCorner({7, 7}, BoardSize::Lines13), (PixelPoint{282, 288}));
  EXPECT_EQ(MoveNumberCorner({4, 4}, BoardSize::Lines19), (PixelPoint{107, 113}));
  EXPECT_EQ(MoveNumberCorner({5, 5}, BoardSize::Lines9), (PixelPoint{272, 278}));
}

}  // namespace
