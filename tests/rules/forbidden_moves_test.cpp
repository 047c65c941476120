/*
 * Runs the move rules on small drawn boards and compares their verdicts, 1 for yes and 0 for no.
 * The suicide, flower-shape and last-liberty tests are tables of cases turned into positions by
 * PositionOf, while the ko tests replay a move record through KoReplay. In the diagrams the top
 * left character is (1, 1), x grows to the right and y downwards. Some rules also leave a chain's
 * single liberty in m_nLibertyX and m_nLibertyY, so a marker is planted there first to show
 * whether it was overwritten.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/forbidden_moves.h"
#include "rules/ko_replay.h"
#include "support/board_diagram.h"
#include "support/ko_record.h"
#include "support/point_print.h"

namespace {

// Lies beyond a 19-line board, so it cannot be mistaken for a real liberty; finding it after a
// call shows that the field was not written.
constexpr int32_t kUnset = 77;

Position PositionOf(const Diagram& rows) {
  Position pos;
  ResetBoard(pos.m_board, BoardSize::Lines9);
  SetStones(pos, rows);
  pos.m_nLibertyX = kUnset;
  pos.m_nLibertyY = kUnset;
  return pos;
}

// One board and one proposed stone: expected is 1 when the stone would be suicide and 0 when it
// may be played. The name also becomes part of the test's name, so it must be unique within the
// table.
struct SuicideCase {
  const char* name;
  Diagram rows;
  PointState state;
  Point point;
  int32_t expected;
  Point memo;  // the remembered liberty afterwards
};

void PrintTo(const SuicideCase& c, std::ostream* os) {
  *os << c.name;
}

class IsSuicideTest : public ::testing::TestWithParam<SuicideCase> {};

TEST_P(IsSuicideTest, JudgesTheFourNeighbours) {
  const SuicideCase& c = GetParam();
  Position pos = PositionOf(c.rows);
  // IsSuicide may write only the liberty memory, so the board and the chains are copied here and
  // compared after the call.
  const BoardGrid before = pos.m_board;
  const std::vector<Chain> chainsBefore = ChainsOf(pos.m_chainList);
  EXPECT_EQ(IsSuicide(pos, c.state, c.point), c.expected);
  EXPECT_EQ((Point{pos.m_nLibertyX, pos.m_nLibertyY}), c.memo);
  EXPECT_EQ(pos.m_board, before);
  EXPECT_EQ(ChainsOf(pos.m_chainList), chainsBefore);
}

// The point is still empty while the chains beside it are counted, so it is one of their
// liberties, and a count of one means it is the last. For the other colour that is a capture and
// gives 0; an own chain in that state offers no way out. Both leave (1, 1) in the memory, as
// Captures and FillsOwnLastLiberty show. In OwnEye the black chain has five liberties, (1, 1)
// among them, so nothing is remembered.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsSuicideTest,
    ::testing::Values(
        // Filling an eye of its own chain, which keeps liberties elsewhere.
        SuicideCase{"OwnEye",
                    {
                        ". X .",
                        "X X .",
                    },
                    kBlack,
                    {1, 1},
                    0,
                    {kUnset, kUnset}},
        // Enclosed by a white stone whose only liberty is the point: it captures.
        SuicideCase{"Captures",
                    {
                        ". O X",
                        "O X .",
                        "X . .",
                    },
                    kBlack,
                    {1, 1},
                    0,
                    {1, 1}},
        // Border and flower stones only.
        SuicideCase{"EdgeAndFlowers",
                    {
                        ". * .",
                        "* . .",
                    },
                    kBlack,
                    {1, 1},
                    1,
                    {kUnset, kUnset}},
        // Black stones whose chains keep two liberties each.
        SuicideCase{"OpponentKeepsLiberties",
                    {
                        ". X .",
                        "X . .",
                    },
                    kWhite,
                    {1, 1},
                    1,
                    {kUnset, kUnset}},
        // Joins an own chain whose last liberty is the point; the rest is border and a white
        // chain with liberties.
        SuicideCase{"FillsOwnLastLiberty",
                    {
                        ". X O",
                        "O O .",
                    },
                    kBlack,
                    {1, 1},
                    1,
                    {1, 1}},
        // The same point and a flower neighbour: the white chain has two liberties.
        SuicideCase{"WhiteNextToFlowers",
                    {
                        ". * O",
                        "O * .",
                    },
                    kWhite,
                    {1, 1},
                    0,
                    {kUnset, kUnset}}),
    [](const auto& info) { return std::string(info.param.name); });

// Black's move 11 at (3, 2) took the white stone at (2, 2). White at (2, 2) as move 12 would take
// it back and restore the board as it stood after move 10, which gives 1; a stone at (5, 5)
// restores nothing and gives 0.
TEST(KoTest, RetakingAtOnceRecreatesThePositionBeforeTheCapture) {
  const std::vector<MoveEntry> record = KoRecord();
  EXPECT_EQ(KoReplay().IsKoRepetition(record, 11, BoardSize::Lines9, {2, 2}), 1);
  EXPECT_EQ(KoReplay().IsKoRepetition(record, 11, BoardSize::Lines9, {5, 5}), 0);
}

TEST(KoTest, ReplayWithMoveShowsThePositionAfterTheProposedMove) {
  const std::vector<MoveEntry> record = KoRecord();
  // The number after the record says how many entries to replay, and the proposed move takes the
  // next number, which also settles its colour. With 11, the stone at (2, 2) is move 12, white,
  // and takes black (3, 2).
  EXPECT_EQ(DiagramOf(KoReplay().ReplayWithMove(record, 11, BoardSize::Lines9, {2, 2}), 4, 3),
            (Diagram{
                ". X O .",
                "X O . O",
                ". X O .",
            }));
  // With 10, the record's last entry is left out and played as the proposal instead: (3, 2) is
  // move 11, black, and takes white (2, 2).
  EXPECT_EQ(DiagramOf(KoReplay().ReplayWithMove(record, 10, BoardSize::Lines9, {3, 2}), 4, 3),
            (Diagram{
                ". X O .",
                "X . X O",
                ". X O .",
            }));
  const BoardGrid grid = KoReplay().ReplayWithMove(record, 11, BoardSize::Lines9, {2, 2});
  EXPECT_EQ(grid.At({8, 8}), kFlower);
  EXPECT_EQ(grid.At({8, 7}), kFlower);
  EXPECT_EQ(grid.At({7, 7}), kBlack);
}

TEST(KoTest, AfterBothSidesPlayedElsewhereTheRetakeIsAllowed) {
  std::vector<MoveEntry> record = KoRecord();
  record.push_back({7, 3});  // 12 white
  record.push_back({7, 4});  // 13 black
  // The retake would be move 14. It restores the ko shape, but the stones at (7, 3) and (7, 4) are
  // new since the capture, so the board as a whole differs from the earlier one.
  EXPECT_EQ(KoReplay().IsKoRepetition(record, 13, BoardSize::Lines9, {2, 2}), 0);
}

TEST(KoTest, OnlyTheMovesOnTheBoardCount) {
  std::vector<MoveEntry> record = KoRecord();
  record.push_back({7, 3});
  record.push_back({7, 4});
  // Stepped back to move 11: the moves ahead play no part.
  EXPECT_EQ(KoReplay().IsKoRepetition(record, 11, BoardSize::Lines9, {2, 2}), 1);
}

TEST(KoTest, TheFirstMoveIsNeverKo) {
  const std::vector<MoveEntry> none;
  // With a count of 0 no move has been played, so there is no earlier position for the board to
  // repeat.
  EXPECT_EQ(KoReplay().IsKoRepetition(none, 0, BoardSize::Lines9, {1, 1}), 0);
  EXPECT_EQ(KoReplay().IsKoRepetition(none, 0, BoardSize::Lines19, {10, 10}), 0);
}

TEST(KoTest, EntriesOutsideTheGridAreNeverWrittenAndPassCellsAre) {
  // The first three entries miss the grid in x, in y and in both. They place no stone but still
  // use up a number, so (4, 4) is move 5 and black, and (5, 5) is move 6 and white. The third
  // holds the extreme 32-bit values, where stepping to a neighbour before a range check would
  // overflow; the lowest is written as a subtraction because 2147483648 does not fit a 32-bit int.
  const std::vector<MoveEntry> record = {{-5, 3},
                                         {3, 1000},
                                         {2147483647, -2147483647 - 1},
                                         PassPoint(BoardSize::Lines9),
                                         {4, 4},
                                         {5, 5},
                                         {6, 6},
                                         {7, 7},
                                         {11, 10}};  // move 9: a flower pass stays in its cell
  // The colour follows the last digit of the move number: 9 and 0 give a flower, the other odd
  // digits black and the other even ones white. Nine entries are replayed, so the proposed (2, 2)
  // is move 10.
  const BoardGrid grid = KoReplay().ReplayWithMove(record, 9, BoardSize::Lines9, {2, 2});
  BoardGrid expected;
  ResetBoard(expected, BoardSize::Lines9);
  // The white pass of move 4 had no liberty in its cell and was taken off; the flower of
  // move 9 is never captured.
  expected.Set({11, 10}, kFlower);
  expected.Set({4, 4}, kBlack);
  expected.Set({5, 5}, kWhite);
  expected.Set({6, 6}, kBlack);
  expected.Set({7, 7}, kWhite);
  expected.Set({2, 2}, kFlower);  // move 10
  EXPECT_EQ(grid, expected);
}

// The digit is the last one of the number of the move being judged. Eye and tiger's mouth are
// expected separately and no case has both, since the eyes here have no empty neighbour and the
// tiger's mouths exactly one.
struct FlowerShapeCase {
  const char* name;
  Diagram rows;
  int32_t digit;
  Point point;
  int32_t eye;
  int32_t tigersMouth;
};

void PrintTo(const FlowerShapeCase& c, std::ostream* os) {
  *os << c.name;
}

class FlowerShapeTest : public ::testing::TestWithParam<FlowerShapeCase> {};

TEST_P(FlowerShapeTest, LooksAtTheFourNeighboursOnly) {
  const FlowerShapeCase& c = GetParam();
  // The position is const and only its board is passed on, so neither rule can use the chains or
  // touch the liberty memory.
  const Position pos = PositionOf(c.rows);
  EXPECT_EQ(IsOpponentEye(pos.m_board, c.digit, c.point), c.eye);
  EXPECT_EQ(IsOpponentTigersMouth(pos.m_board, c.digit, c.point), c.tigersMouth);
}

// Digit 9 is measured against white neighbours and digit 0 against black ones; 8 and 1 get 0 on
// shapes that count for 9. Border and flower cells close a side, but without a stone of the
// measured colour there is no eye. For example, (2, 1) in "X . *" has black, a flower, the border
// and the empty (2, 2) around it: one opening, so a tiger's mouth for 0. A stone of the other
// colour spoils the shape, as black (3, 3) does beside (2, 3).
INSTANTIATE_TEST_SUITE_P(
    Cases, FlowerShapeTest,
    ::testing::Values(FlowerShapeCase{"WhiteWhiteFlowerBorderIsEyeFor9",
                                      {
                                          "O . O",
                                          ". * .",
                                      },
                                      9,
                                      {2, 1},
                                      1,
                                      0},
                      FlowerShapeCase{"OneBlackNeighbourAllowsIt",
                                      {
                                          "O . O",
                                          ". X .",
                                      },
                                      9,
                                      {2, 1},
                                      0,
                                      0},
                      FlowerShapeCase{"TheSameShapeIsNoEyeFor0",
                                      {
                                          "O . O",
                                          ". * .",
                                      },
                                      0,
                                      {2, 1},
                                      0,
                                      0},
                      FlowerShapeCase{"CornerWithTwoWhiteIsEyeFor9",
                                      {
                                          ". O",
                                          "O .",
                                      },
                                      9,
                                      {1, 1},
                                      1,
                                      0},
                      FlowerShapeCase{"CornerWithTwoBlackIsEyeFor0",
                                      {
                                          ". X",
                                          "X .",
                                      },
                                      0,
                                      {1, 1},
                                      1,
                                      0},
                      FlowerShapeCase{"FlowersAndBorderOnlyAreNoEye",
                                      {
                                          ". *",
                                          "* .",
                                      },
                                      9,
                                      {1, 1},
                                      0,
                                      0},
                      FlowerShapeCase{"BlackBorderFlowerEmptyIsTigersMouthFor0",
                                      {
                                          "X . *",
                                          ". . .",
                                      },
                                      0,
                                      {2, 1},
                                      0,
                                      1},
                      FlowerShapeCase{"TwoEmptyNeighboursAllowIt",
                                      {
                                          "X . .",
                                          ". . .",
                                      },
                                      0,
                                      {2, 1},
                                      0,
                                      0},
                      FlowerShapeCase{"EdgeWithTwoWhiteAndOneEmptyIsTigersMouthFor9",
                                      {
                                          "O . O",
                                          ". . .",
                                      },
                                      9,
                                      {2, 1},
                                      0,
                                      1},
                      FlowerShapeCase{"OwnStoneBesideTheMouthAllowsIt",
                                      {
                                          ". . . .",
                                          ". O . .",
                                          "O . X .",
                                          ". . . .",
                                      },
                                      9,
                                      {2, 3},
                                      0,
                                      0},
                      FlowerShapeCase{"MovesEndingIn1To8NeverMeetTheseTests",
                                      {
                                          ". O",
                                          "O .",
                                      },
                                      8,
                                      {1, 1},
                                      0,
                                      0},
                      FlowerShapeCase{"Digit1OnATigersMouth",
                                      {
                                          "O . O",
                                          ". . .",
                                      },
                                      1,
                                      {2, 1},
                                      0,
                                      0}),
    [](const auto& info) { return std::string(info.param.name); });

// No colour is given: the question is whether a stone at the point, whoever plays it, takes the
// last liberty of a neighbouring chain.
struct FillsCase {
  const char* name;
  Diagram rows;
  Point point;
  int32_t expected;
  Point memo;
};

void PrintTo(const FillsCase& c, std::ostream* os) {
  *os << c.name;
}

class FillsLastLibertyTest : public ::testing::TestWithParam<FillsCase> {};

TEST_P(FillsLastLibertyTest, AsksTheChainsOfTheBlackAndWhiteNeighbours) {
  const FillsCase& c = GetParam();
  Position pos = PositionOf(c.rows);
  const BoardGrid before = pos.m_board;
  EXPECT_EQ(FillsLastLiberty(pos, c.point), c.expected);
  EXPECT_EQ((Point{pos.m_nLibertyX, pos.m_nLibertyY}), c.memo);
  EXPECT_EQ(pos.m_board, before);
}

// The point is among the liberties counted, so 1 means that a black or white chain beside it has
// nothing else. In WhiteChainInAtari, white (3, 2) has black to its left, right and below, which
// leaves (3, 1). In ChainWithTwoLiberties, black (2, 1) also has (2, 2). The flower chain does
// have (1, 1) as its one liberty, yet the marker must survive, so that liberty may not be
// remembered either.
INSTANTIATE_TEST_SUITE_P(Cases, FillsLastLibertyTest,
                         ::testing::Values(FillsCase{"BlackChainInAtari",
                                                     {
                                                         ". X O",
                                                         ". O .",
                                                     },
                                                     {1, 1},
                                                     1,
                                                     {1, 1}},
                                           FillsCase{"WhiteChainInAtari",
                                                     {
                                                         ". . . .",
                                                         ". X O X",
                                                         ". . X .",
                                                     },
                                                     {3, 1},
                                                     1,
                                                     {3, 1}},
                                           FillsCase{"FlowerChainInAtariIsPassedOver",
                                                     {
                                                         ". * X",
                                                         ". X .",
                                                     },
                                                     {1, 1},
                                                     0,
                                                     {kUnset, kUnset}},
                                           FillsCase{"ChainWithTwoLiberties",
                                                     {
                                                         ". X O",
                                                         ". . .",
                                                     },
                                                     {1, 1},
                                                     0,
                                                     {kUnset, kUnset}},
                                           FillsCase{"NoNeighbourStone",
                                                     {
                                                         ". . X",
                                                         ". . .",
                                                     },
                                                     {1, 1},
                                                     0,
                                                     {kUnset, kUnset}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PutsOpponentInAtariTest, Digit8LooksAtBlackNeighboursLeftFirst) {
  // White has just played (2, 2): both black neighbours are left with one liberty.
  Position pos = PositionOf({
      ". . . .",
      "X O X O",
      "O . O .",
  });
  // Here the stone is already on the board, unlike in the suicide and last-liberty tests, so its
  // point is no liberty any more. Black (1, 2) keeps (1, 1) and black (3, 2) keeps (3, 1). Finding
  // (1, 1) in the memory shows that the left neighbour was asked first and that the search ended
  // there.
  EXPECT_EQ(PutsOpponentInAtari(pos, 8, {2, 2}), 1);
  EXPECT_EQ(pos.m_nLibertyX, 1);
  EXPECT_EQ(pos.m_nLibertyY, 1);
  // Move 9 looks at white neighbours: none of them is in atari.
  pos.m_nLibertyX = kUnset;
  EXPECT_EQ(PutsOpponentInAtari(pos, 9, {2, 2}), 0);
  EXPECT_EQ(pos.m_nLibertyX, kUnset);
  for (int32_t digit : {0, 1, 2, 3, 4, 5, 6, 7}) {
    EXPECT_EQ(PutsOpponentInAtari(pos, digit, {2, 2}), 0) << digit;
  }
}

TEST(PutsOpponentInAtariTest, AChainWithTwoLibertiesIsNoAtari) {
  Position pos = PositionOf({
      "X O .",
      "X . .",
  });
  EXPECT_EQ(PutsOpponentInAtari(pos, 8, {2, 1}), 0);  // the black chain keeps (2, 2), (1, 3)
  EXPECT_EQ(pos.m_nLibertyX, kUnset);
}

TEST(PutsOpponentInAtariTest, Digit9LooksAtWhiteNeighbours) {
  Position pos = PositionOf({
      ". O *",
      ". X .",
  });
  EXPECT_EQ(PutsOpponentInAtari(pos, 9, {3, 1}), 1);  // white (2, 1) keeps only (1, 1)
  EXPECT_EQ(pos.m_nLibertyX, 1);
  EXPECT_EQ(pos.m_nLibertyY, 1);
  // Digit 8 asks black neighbours, and (3, 1) has none: white to the left, empty points to the
  // right and below, the border above.
  EXPECT_EQ(PutsOpponentInAtari(pos, 8, {3, 1}), 0);
}

TEST(PutsOpponentInAtariTest, AFlowerChainInAtariDoesNotCount) {
  Position pos = PositionOf({
      ". * O",
      ". O .",
  });
  // White (3, 1) left the flower (2, 1) with the one liberty (1, 1).
  EXPECT_EQ(PutsOpponentInAtari(pos, 8, {3, 1}), 0);
}

}  // namespace
