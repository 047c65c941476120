/*
 * Checks the capture pass: which chains without a liberty leave the board and the chain list, in
 * what order chains are judged, and which liberty point the position remembers. The fixed cases
 * build a position with SetStones and SetStone, which capture nothing themselves, run one pass,
 * and compare the board, the list from head to tail and the remembered point. List order is
 * therefore part of the expected results. The random test at the end runs two passes from equal
 * positions and requires equal outcomes.
 */
#include <gtest/gtest.h>

#include <random>

#include "rules/capture.h"
#include "rules/liberties.h"
#include "support/board_diagram.h"
#include "support/chain_check.h"
#include "support/point_print.h"

namespace {

using Chains = std::vector<Chain>;

class CaptureTest : public ::testing::Test {
 protected:
  CaptureTest() {
    ResetBoard(pos.m_board, BoardSize::Lines9);
    // Neither 77 nor 88 is a coordinate on a 9-line board, so finding them after a pass proves
    // that it remembered no liberty point.
    pos.m_nLibertyX = 77;
    pos.m_nLibertyY = 88;
  }

  // White (1, 1) has no liberty until the black (2, 1) is gone.
  void PlayCornerCapture() {
    SetStones(pos, {
                       ". X O",
                       "X O .",
                   });
    SetStone(pos, {1, 1}, kWhite);
  }

  Position pos;
};

TEST_F(CaptureTest, OpponentChainsGoBeforeTheMoversChainIsJudged) {
  PlayCornerCapture();
  RemoveDeadChains(pos);
  EXPECT_EQ(DiagramOf(pos.m_board, 3, 2), (Diagram{
                                              "O . O",
                                              "X O .",
                                          }));
  // Survivors keep their relative order, with the corner stone, set last, at the tail. Black (1,
  // 2) also has a single liberty, (1, 3), so the point checked below shows that the corner stone
  // was counted after it.
  EXPECT_EQ(ChainsOf(pos.m_chainList), (Chains{{{3, 1}}, {{1, 2}}, {{2, 2}}, {{1, 1}}}));
  // The last count of one was the white corner stone's: its liberty is the freed point.
  EXPECT_EQ(pos.m_nLibertyX, 2);
  EXPECT_EQ(pos.m_nLibertyY, 1);
  EXPECT_TRUE(ChainsConsistent(pos, BoardSize::Lines9));
}

TEST_F(CaptureTest, TheQuietPassRemovesTheSameAndRemembersNothing) {
  PlayCornerCapture();
  // The quiet pass receives the list and the board but not the position, so the liberty fields are
  // out of its reach.
  RemoveDeadChainsQuiet(pos.m_chainList, pos.m_board);
  EXPECT_EQ(DiagramOf(pos.m_board, 3, 2), (Diagram{
                                              "O . O",
                                              "X O .",
                                          }));
  EXPECT_EQ(ChainsOf(pos.m_chainList), (Chains{{{3, 1}}, {{1, 2}}, {{2, 2}}, {{1, 1}}}));
  EXPECT_EQ(pos.m_nLibertyX, 77);
  EXPECT_EQ(pos.m_nLibertyY, 88);
}

TEST_F(CaptureTest, OneStoneCapturesTwoChains) {
  SetStones(pos, {
                     ". O X",
                     "O X .",
                     "X . .",
                 });
  // The stone has no liberty when it lands: (2, 1) and (1, 2) are both white. It survives because
  // those two chains are taken off first, which leaves it two liberties.
  SetStone(pos, {1, 1}, kBlack);
  RemoveDeadChains(pos);
  EXPECT_EQ(DiagramOf(pos.m_board, 3, 3), (Diagram{
                                              "X . X",
                                              ". X .",
                                              "X . .",
                                          }));
  EXPECT_EQ(ChainsOf(pos.m_chainList), (Chains{{{3, 1}}, {{2, 2}}, {{1, 3}}, {{1, 1}}}));
  EXPECT_EQ(pos.m_nLibertyX, 77);  // every count was 0 or at least 2
  EXPECT_TRUE(ChainsConsistent(pos, BoardSize::Lines9));
}

TEST_F(CaptureTest, AWholeChainGoesAtOnce) {
  SetStones(pos, {
                     "O O O X",
                     "X X X .",
                 });
  // White's three stones already lack a liberty here. The stone at (4, 2) makes one chain of the
  // lower row and (4, 1), so the list below ends with a single chain of five points.
  SetStone(pos, {4, 2}, kBlack);  // joins the two black chains
  RemoveDeadChains(pos);
  EXPECT_EQ(DiagramOf(pos.m_board, 4, 2), (Diagram{
                                              ". . . X",
                                              "X X X X",
                                          }));
  EXPECT_EQ(ChainsOf(pos.m_chainList), (Chains{{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {4, 1}}}));
  EXPECT_TRUE(ChainsConsistent(pos, BoardSize::Lines9));
}

TEST_F(CaptureTest, FlowerChainsAreNeverCaptured) {
  SetStones(pos, {
                     "* * X",
                     "X X .",
                 });
  // The flower pair has no empty neighbour: (3, 1), (1, 2) and (2, 2) are all black. A black or
  // white chain in its place would be removed.
  RemoveDeadChains(pos);
  EXPECT_EQ(DiagramOf(pos.m_board, 3, 2), (Diagram{
                                              "* * X",
                                              "X X .",
                                          }));
  EXPECT_EQ(pos.m_chainList.size(), 3u);
}

TEST_F(CaptureTest, TheMoversOwnChainWithoutLibertyGoesToo) {
  SetStones(pos, {
                     ". O .",
                     "O . .",
                 });
  // Both white stones keep liberties, so nothing is captured to make room and the black stone
  // itself is taken off.
  SetStone(pos, {1, 1}, kBlack);
  RemoveDeadChains(pos);
  EXPECT_EQ(DiagramOf(pos.m_board, 3, 2), (Diagram{
                                              ". O .",
                                              "O . .",
                                          }));
  EXPECT_EQ(ChainsOf(pos.m_chainList), (Chains{{{2, 1}}, {{1, 2}}}));
}

TEST_F(CaptureTest, ADeadChainAnywhereOnTheBoardIsTakenOff) {
  SetStones(pos, {
                     "X O . . .",
                     "O . . . .",
                     ". . . . .",
                     ". . . . X",
                 });
  // The dead stone at (1, 1) heads the list, while the stone set last, (5, 4), is far from it. A
  // pass that looked only around the last stone would miss it.
  RemoveDeadChains(pos);
  EXPECT_EQ(pos.m_board.At({1, 1}), kEmpty);
  EXPECT_EQ(ChainsOf(pos.m_chainList), (Chains{{{2, 1}}, {{1, 2}}, {{5, 4}}}));
}

// The stones are set in the order first, second, which puts the first chain nearer the head of the
// list. The two cases swap the colours and the points, so the outcome is shown to depend on list
// order and not on colour.
struct TouchingDeadCase {
  const char* name;
  Point first;
  PointState firstState;
  Point second;
  PointState secondState;
};

void PrintTo(const TouchingDeadCase& c, std::ostream* os) {
  *os << c.name;
}

class TouchingDeadChainsTest : public ::testing::TestWithParam<TouchingDeadCase> {};

// A black and a white chain that touch and both lack a liberty, left so by a flower stone:
// the one nearer the head goes, and the other has a liberty at the freed point.
TEST_P(TouchingDeadChainsTest, OnlyTheChainNearerTheHeadIsRemoved) {
  const TouchingDeadCase& c = GetParam();
  Position pos;
  ResetBoard(pos.m_board, BoardSize::Lines9);
  SetStone(pos, c.first, c.firstState);
  SetStone(pos, c.second, c.secondState);
  SetStone(pos, {1, 2}, kFlower);
  SetStone(pos, {3, 1}, kFlower);
  // This stone fills the last liberty of (2, 1). It also joins the flower at (1, 2), and the
  // joined chain moves to the tail, which is why the list below has (3, 1) ahead of it although
  // (1, 2) was set earlier.
  SetStone(pos, {2, 2}, kFlower);
  RemoveDeadChains(pos);
  EXPECT_EQ(pos.m_board.At(c.first), kEmpty);
  EXPECT_EQ(pos.m_board.At(c.second), c.secondState);
  // After the first chain goes, its point is the only liberty of the second, so that is the point
  // remembered. Judging both chains before removing either would have emptied both points.
  EXPECT_EQ(pos.m_nLibertyX, c.first.x);
  EXPECT_EQ(pos.m_nLibertyY, c.first.y);
  EXPECT_EQ(ChainsOf(pos.m_chainList), (Chains{{c.second}, {{3, 1}}, {{1, 2}, {2, 2}}}));
}

INSTANTIATE_TEST_SUITE_P(
    EitherOrder, TouchingDeadChainsTest,
    ::testing::Values(TouchingDeadCase{"BlackFirst", {1, 1}, kBlack, {2, 1}, kWhite},
                      TouchingDeadCase{"WhiteFirst", {2, 1}, kWhite, {1, 1}, kBlack}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The pass after a stone on an empty point, which looks near the stone first, leaves what the
// pass over the whole list leaves, on crowded random positions of every kind of stone: chains in
// atari before and after the captured ones in list order, captures of several chains, the
// mover's own chain taken off.
TEST(CaptureAfterStoneTest, LeavesWhatTheWholePassLeaves) {
  constexpr PointState kStates[] = {kBlack, kWhite, kFlower};
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    // Play stays in a corner 3 to 6 lines wide on the 9-line board. The small area makes captures
    // frequent, and a diagram of that size still shows every stone.
    const auto lines = static_cast<int32_t>(3 + random() % 4);
    Position whole;
    ResetBoard(whole.m_board, BoardSize::Lines9);
    // With at most 36 points, many of the 120 tries hit an occupied point and are skipped;
    // captures open points again for later tries.
    for (int move = 0; move < 120; ++move) {
      const Point p{1 + static_cast<int32_t>(random() % static_cast<uint32_t>(lines)),
                    1 + static_cast<int32_t>(random() % static_cast<uint32_t>(lines))};
      if (whole.m_board.At(p) != kEmpty) {
        continue;
      }
      // One draw in four picks among all three states and the others between black and white, so
      // about one stone in twelve is a flower.
      const PointState state = kStates[random() % (random() % 4 == 0 ? 3 : 2)];
      whole.m_board.Set(p, state);
      UpdateChains(whole.m_chainList, whole.m_board, p);
      // The copy has to be taken after UpdateChains and before either capture pass, so that both
      // start from the same chains and the same remembered point. Only the whole pass's result
      // carries on to the next move, so each comparison starts afresh.
      Position near = whole;
      RemoveDeadChains(whole);
      RemoveDeadChainsAfterStone(near, p);
      ASSERT_EQ(DiagramOf(near.m_board, lines, lines), DiagramOf(whole.m_board, lines, lines))
          << "seed " << seed << ", move " << move;
      ASSERT_EQ(ChainsOf(near.m_chainList), ChainsOf(whole.m_chainList))
          << "seed " << seed << ", move " << move;
      ASSERT_EQ(near.m_nLibertyX, whole.m_nLibertyX) << "seed " << seed << ", move " << move;
      ASSERT_EQ(near.m_nLibertyY, whole.m_nLibertyY) << "seed " << seed << ", move " << move;
      ASSERT_TRUE(ChainsConsistent(near, BoardSize::Lines9));
    }
  }
}
