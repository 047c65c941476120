// Kavo's count on hand-made boards: regions that touch one colour, both, only flower stones or
// only the edge, stones of every kind, komi, and the texts of the result.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

#include "player/count.h"
#include "support/board_diagram.h"

namespace {

BoardGrid GridOf(const Diagram& rows, BoardSize size) {
  BoardGrid grid;
  ResetBoard(grid, size);
  for (const DiagramStone& stone : StonesOf(rows)) {
    grid.Set(stone.point, stone.state);
  }
  return grid;
}

struct CountCase {
  const char* what;
  Diagram rows;
  double komi;
  int32_t black;
  int32_t white;
  const char* result;
  const char* chinese;
};

void PrintTo(const CountCase& c, std::ostream* os) {
  *os << c.what;
}

class CountBoardTest : public testing::TestWithParam<CountCase> {};

TEST_P(CountBoardTest, CountsStonesAndRegionsOfOneColour) {
  const CountCase& c = GetParam();
  const GameCount count = CountBoard(GridOf(c.rows, BoardSize::Lines9), BoardSize::Lines9, c.komi);
  EXPECT_EQ(count.black, c.black);
  EXPECT_EQ(count.white, c.white);
  EXPECT_EQ(count.komi, c.komi);
  EXPECT_EQ(ResultText(count), c.result);
  EXPECT_EQ(ChineseResultText(count), c.chinese);
}

// The 9-line board; rows not given are empty.
INSTANTIATE_TEST_SUITE_P(
    HandMade, CountBoardTest,
    testing::Values(
        // An empty board touches no stone: nobody's, and white wins by komi.
        CountCase{"empty", {}, 7.5, 0, 0, "W+7.5", "白胜 7.5"},
        // One black stone: the whole board is one region touching black alone.
        CountCase{"one stone", {". . . . X"}, 7.5, 81, 0, "B+73.5", "黑胜 73.5"},
        // A wall splits the board: each side its own stones and the region behind them; the
        // stones of both sides in one column leave the regions of one colour each.
        CountCase{"wall",
                  {". . . X O . . . .", ". . . X O . . . .", ". . . X O . . . .",
                   ". . . X O . . . .", ". . . X O . . . .", ". . . X O . . . .",
                   ". . . X O . . . .", ". . . X O . . . .", ". . . X O . . . ."},
                  7.5,
                  36,
                  45,
                  "W+16.5",
                  "白胜 16.5"},
        // A region touching both colours counts for nobody.
        CountCase{"shared region", {". . . X . O . . ."}, 0.5, 1, 1, "W+0.5", "白胜 0.5"},
        // Flower stones count for nobody and decide nothing: a region touching black and
        // flower stones is black's; the flower stones themselves are no one's points.
        CountCase{"flower beside black",
                  {"* * * * * * * * *", ". . . . X . . . ."},
                  7.5,
                  72,
                  0,
                  "B+64.5",
                  "黑胜 64.5"},
        // A region touching only flower stones (and the edge) is nobody's.
        CountCase{"flower only",
                  {". * . . . . . . .", "* * . . . . . . .", ". . . . . . . . O"},
                  0,
                  0,
                  77,
                  "W+77",
                  "白胜 77"},
        // The corner region behind the flower stones touches white too: white's.
        CountCase{"flower and white",
                  {". . O . . . . . .", "* * . . . . . . ."},
                  0,
                  0,
                  79,
                  "W+79",
                  "白胜 79"},
        // Komi decides a close board; a whole komi can give a draw.
        CountCase{"draw",
                  {". . . X O . . . .", ". . . X O . . . .", ". . . X O . . . .",
                   ". . . X O . . . .", ". . . X O . . . .", ". . . X O . . . .",
                   ". . . X O . . . .", ". . . X O . . . .", ". . . X O . . . ."},
                  -9,
                  36,
                  45,
                  "0",
                  "和棋"},
        CountCase{"black by a half",
                  {". . . . X O . . .", ". . . . X O . . .", ". . . . X O . . .",
                   ". . . . X O . . .", ". . . . X O . . .", ". . . . X O . . .",
                   ". . . . X O . . .", ". . . . X O . . .", ". . . . X O . . ."},
                  8.5,
                  45,
                  36,
                  "B+0.5",
                  "黑胜 0.5"}),
    [](const testing::TestParamInfo<CountCase>& info) {
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// The edge of a smaller board is border: regions never reach past it, and cells outside the
// playing area (where a pass writes its state) are not counted.
TEST(CountBoard, CountsOnlyThePlayingAreaOfTheBoard) {
  BoardGrid grid = GridOf({". X"}, BoardSize::Lines9);
  grid.Set(PassPoint(BoardSize::Lines9), kWhite);
  grid.Set(TailPassPoint(BoardSize::Lines9), kBlack);
  const GameCount count = CountBoard(grid, BoardSize::Lines9, 7.5);
  EXPECT_EQ(count.black, 81);
  EXPECT_EQ(count.white, 0);

  BoardGrid nineteen = GridOf({". . . . . . . . . . . . . . . . . . O"}, BoardSize::Lines19);
  EXPECT_EQ(CountBoard(nineteen, BoardSize::Lines19, 7.5).white, 361);
}

}  // namespace
