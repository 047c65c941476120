/*
 * Sets stones one at a time and checks how the chain list looks after joins and overwrites, and
 * how many liberties a chain has. SetStone updates board and chains together, so tests that want
 * the two to disagree write to m_board directly. The expected lists fix the order of chains and of
 * points, because a chain that gains a stone goes to the tail and the new point follows its older
 * ones. CountLiberties remembers a lone liberty in the position, while CountLibertiesQuiet sees
 * only the board.
 */
#include <gtest/gtest.h>

#include "rules/liberties.h"
#include "support/board_diagram.h"
#include "support/chain_check.h"
#include "support/point_print.h"

namespace {

using Chains = std::vector<Chain>;

class ChainsTest : public ::testing::Test {
 protected:
  ChainsTest() { ResetBoard(pos.m_board, BoardSize::Lines9); }

  void Set(Point p, PointState state) { SetStone(pos, p, state); }

  Position pos;
};

TEST_F(ChainsTest, AStoneWithoutSameStateNeighbourStartsAChainAtTheTail) {
  Set({3, 3}, kBlack);
  Set({4, 3}, kWhite);
  Set({5, 3}, kFlower);
  Set({7, 7}, kBlack);
  EXPECT_EQ(ChainsOf(pos.m_chainList), (Chains{{{3, 3}}, {{4, 3}}, {{5, 3}}, {{7, 7}}}));
  EXPECT_TRUE(ChainsConsistent(pos, BoardSize::Lines9));
}

TEST_F(ChainsTest, AnExtendedChainMovesToTheTail) {
  Set({3, 3}, kBlack);
  Set({6, 6}, kWhite);
  Set({8, 8}, kFlower);
  Set({4, 3}, kBlack);  // its left neighbour is the first chain
  EXPECT_EQ(ChainsOf(pos.m_chainList), (Chains{{{6, 6}}, {{8, 8}}, {{3, 3}, {4, 3}}}));
  Set({6, 5}, kWhite);  // found through the stone below
  EXPECT_EQ(ChainsOf(pos.m_chainList), (Chains{{{8, 8}}, {{3, 3}, {4, 3}}, {{6, 6}, {6, 5}}}));
  EXPECT_TRUE(ChainsConsistent(pos, BoardSize::Lines9));
}

TEST_F(ChainsTest, AChainMetTwiceIsJoinedOnce) {
  Set({2, 3}, kBlack);
  Set({2, 4}, kBlack);
  Set({3, 4}, kBlack);
  ASSERT_EQ(ChainsOf(pos.m_chainList), (Chains{{{2, 3}, {2, 4}, {3, 4}}}));
  Set({3, 3}, kBlack);  // left (2, 3) and below (3, 4) are the same chain
  EXPECT_EQ(ChainsOf(pos.m_chainList), (Chains{{{2, 3}, {2, 4}, {3, 4}, {3, 3}}}));
  EXPECT_TRUE(ChainsConsistent(pos, BoardSize::Lines9));
}

TEST_F(ChainsTest, TheFirstMatchingNeighbourNamesTheHostWhichAbsorbsTheOthersInOrder) {
  Set({5, 7}, kBlack);
  Set({5, 6}, kBlack);  // chain B: (5, 7), (5, 6)
  Set({5, 4}, kBlack);  // chain A
  Set({4, 5}, kWhite);  // the left neighbour of (5, 5) is white
  Set({6, 5}, kBlack);  // chain R
  Set({1, 1}, kBlack);
  ASSERT_EQ(ChainsOf(pos.m_chainList),
            (Chains{{{5, 7}, {5, 6}}, {{5, 4}}, {{4, 5}}, {{6, 5}}, {{1, 1}}}));
  // The neighbours are asked left, right, above, below. Left is white, so R on the right is the
  // host; it takes the new stone first, then A from above, then B from below with its own order
  // kept. A comes before B although B stands nearer the head, so the order of the neighbours
  // decides and not that of the list.
  Set({5, 5}, kBlack);
  EXPECT_EQ(ChainsOf(pos.m_chainList),
            (Chains{{{4, 5}}, {{1, 1}}, {{6, 5}, {5, 5}, {5, 4}, {5, 7}, {5, 6}}}));
  EXPECT_TRUE(ChainsConsistent(pos, BoardSize::Lines9));
}

TEST_F(ChainsTest, TheLeftChainNearerTheHeadIsTheHost) {
  Set({4, 5}, kBlack);  // A
  Set({5, 6}, kBlack);  // B
  Set({5, 5}, kBlack);
  EXPECT_EQ(ChainsOf(pos.m_chainList), (Chains{{{4, 5}, {5, 5}, {5, 6}}}));
}

TEST_F(ChainsTest, StonesOfDifferentStatesNeverJoin) {
  // The rows are set from the top, each from left to right. So (3, 3) first moves the black chain
  // to the tail, and then (2, 4) moves the white one behind it.
  SetStones(pos, {
                     ". * . .",
                     ". * X .",
                     ". O X .",
                     ". O * .",
                 });
  EXPECT_EQ(ChainsOf(pos.m_chainList),
            (Chains{{{2, 1}, {2, 2}}, {{3, 2}, {3, 3}}, {{2, 3}, {2, 4}}, {{3, 4}}}));
  EXPECT_TRUE(ChainsConsistent(pos, BoardSize::Lines9));
}

TEST_F(ChainsTest, ANeighbourStoneThatNoChainListsIsPassedOver) {
  pos.m_board.Set({4, 5}, kBlack);  // written without a chain update
  Set({6, 5}, kBlack);
  Set({5, 5}, kBlack);  // left is unlisted, right names the host
  EXPECT_EQ(ChainsOf(pos.m_chainList), (Chains{{{6, 5}, {5, 5}}}));

  pos.m_board.Set({1, 2}, kWhite);
  Set({1, 1}, kWhite);  // its only same-state neighbour is unlisted
  // The unlisted (1, 2) offers no chain to join, so (1, 1) starts one, and (1, 2) itself stays
  // unlisted.
  EXPECT_EQ(ChainsOf(pos.m_chainList), (Chains{{{6, 5}, {5, 5}}, {{1, 1}}}));
}

// A replay can write a stone over another; the new stone takes the old one's place in the
// chains too, so no cell is ever listed twice.
TEST_F(ChainsTest, AStoneWrittenAgainOverItsOwnChainMovesToTheEndOfIt) {
  Set({5, 5}, kFlower);
  Set({5, 6}, kFlower);
  Set({1, 1}, kBlack);
  ASSERT_EQ(ChainsOf(pos.m_chainList), (Chains{{{5, 5}, {5, 6}}, {{1, 1}}}));
  Set({5, 5}, kFlower);  // the host is found below
  EXPECT_EQ(ChainsOf(pos.m_chainList), (Chains{{{1, 1}}, {{5, 6}, {5, 5}}}));
  Set({5, 6}, kFlower);  // now found through the stone above
  EXPECT_EQ(ChainsOf(pos.m_chainList), (Chains{{{1, 1}}, {{5, 5}, {5, 6}}}));
  EXPECT_TRUE(ChainsConsistent(pos, BoardSize::Lines9));
}

TEST_F(ChainsTest, AStoneWrittenOverAnotherTakesItsPlaceInTheChains) {
  Set({4, 5}, kBlack);
  Set({5, 5}, kBlack);
  Set({6, 5}, kBlack);
  Set({2, 2}, kWhite);
  ASSERT_EQ(ChainsOf(pos.m_chainList), (Chains{{{4, 5}, {5, 5}, {6, 5}}, {{2, 2}}}));
  // Written white in the middle: the black chain keeps its other points, in their order.
  Set({5, 5}, kWhite);
  // The chain is not split, although (4, 5) and (6, 5) no longer touch.
  EXPECT_EQ(ChainsOf(pos.m_chainList), (Chains{{{4, 5}, {6, 5}}, {{2, 2}}, {{5, 5}}}));
  // Black again, found through its left neighbour: listed once, not twice.
  Set({5, 5}, kBlack);
  // Taking (5, 5) out empties the white chain, which is dropped. Left and right then lead to the
  // same black chain, which is joined only once.
  EXPECT_EQ(ChainsOf(pos.m_chainList), (Chains{{{2, 2}}, {{4, 5}, {6, 5}, {5, 5}}}));
  // A chain of one stone written over goes from the list.
  Set({2, 2}, kFlower);
  EXPECT_EQ(ChainsOf(pos.m_chainList), (Chains{{{4, 5}, {6, 5}, {5, 5}}, {{2, 2}}}));
  EXPECT_TRUE(ChainsConsistent(pos, BoardSize::Lines9));
}

TEST_F(ChainsTest, WritingOneCellAgainAndAgainKeepsOneChain) {
  // After the first round each write replaces a stone of another state, so the old chain goes and
  // a new one starts at the tail; otherwise listings would pile up with every round. In the last
  // round i is 999, so (0, 0) is a flower and (5, 5) white, in the order written.
  for (int32_t i = 0; i < 1000; ++i) {
    Set({0, 0}, i % 3 == 0 ? kFlower : (i % 3 == 1 ? kBlack : kWhite));
    Set({5, 5}, i % 2 == 0 ? kBlack : kWhite);
  }
  EXPECT_EQ(ChainsOf(pos.m_chainList), (Chains{{{0, 0}}, {{5, 5}}}));
}

struct LibertyCase {
  BoardSize size;
  Point point;
  int32_t liberties;
};

void PrintTo(const LibertyCase& c, std::ostream* os) {
  *os << LineCount(c.size) << " lines (" << c.point.x << ", " << c.point.y << ")";
}

class LoneStoneLibertiesTest : public ::testing::TestWithParam<LibertyCase> {};

TEST_P(LoneStoneLibertiesTest, BorderCellsAreNeverLiberties) {
  Position pos;
  ResetBoard(pos.m_board, GetParam().size);
  SetStone(pos, GetParam().point, kWhite);
  EXPECT_EQ(CountLiberties(pos, pos.m_chainList[0]), GetParam().liberties);
  EXPECT_EQ(CountLibertiesQuiet(pos.m_board, pos.m_chainList[0]), GetParam().liberties);
}

// Corner stones have 2, edge stones 3 and inner ones 4, and the edge depends on the size: x = 9 is
// the last column on 9 lines but an inner one on 19.
INSTANTIATE_TEST_SUITE_P(CornerEdgeCentre, LoneStoneLibertiesTest,
                         ::testing::Values(LibertyCase{BoardSize::Lines9, {1, 1}, 2},
                                           LibertyCase{BoardSize::Lines9, {9, 9}, 2},
                                           LibertyCase{BoardSize::Lines9, {9, 4}, 3},
                                           LibertyCase{BoardSize::Lines9, {5, 5}, 4},
                                           LibertyCase{BoardSize::Lines13, {13, 1}, 2},
                                           LibertyCase{BoardSize::Lines13, {13, 7}, 3},
                                           LibertyCase{BoardSize::Lines19, {19, 19}, 2},
                                           LibertyCase{BoardSize::Lines19, {10, 19}, 3},
                                           LibertyCase{BoardSize::Lines19, {9, 10}, 4}));

TEST_F(ChainsTest, ALibertyNextToSeveralStonesCountsOnce) {
  SetStones(pos, {
                     ". X X .",
                     ". . X .",
                 });
  ASSERT_EQ(pos.m_chainList.size(), 1u);
  // (1, 1), (2, 2) twice, (4, 1), (4, 2), (3, 3)
  EXPECT_EQ(CountLiberties(pos, pos.m_chainList[0]), 5);
}

TEST_F(ChainsTest, ChainsSharingAnEmptyPointEachCountItOnce) {
  SetStones(pos, {
                     "X . O",
                     "X O .",
                 });
  ASSERT_EQ(pos.m_chainList.size(), 3u);
  // (2, 1) touches all three chains, (3, 2) both white ones.
  EXPECT_EQ(CountLiberties(pos, *pos.m_chainList.ChainOf({1, 1})), 2);  // (2, 1), (1, 3)
  EXPECT_EQ(CountLiberties(pos, *pos.m_chainList.ChainOf({3, 1})), 3);  // (2, 1), (4, 1), (3, 2)
  EXPECT_EQ(CountLiberties(pos, *pos.m_chainList.ChainOf({2, 2})), 3);  // (3, 2), (2, 1), (2, 3)
}

TEST_F(ChainsTest, FlowerStonesGiveNoLiberties) {
  SetStones(pos, {
                     "X * .",
                     "* . .",
                 });
  // SetStones captures nothing, so a black stone without liberties stays on the board and in the
  // list.
  EXPECT_EQ(CountLiberties(pos, pos.m_chainList[0]), 0);
  EXPECT_EQ(CountLiberties(pos, pos.m_chainList[1]), 2);  // the flower (2, 1)
}

TEST_F(ChainsTest, OnlyACountOfExactlyOneRemembersTheLiberty) {
  SetStones(pos, {
                     "X O . .",
                     "O . . .",
                     ". . X .",
                 });
  pos.m_nLibertyX = 77;
  pos.m_nLibertyY = 88;
  const Chain& cornered = pos.m_chainList[0];
  EXPECT_EQ(CountLibertiesQuiet(pos.m_board, cornered), 0);
  EXPECT_EQ(CountLiberties(pos, cornered), 0);
  EXPECT_EQ(CountLiberties(pos, pos.m_chainList[3]), 4);
  EXPECT_EQ(pos.m_nLibertyX, 77);
  EXPECT_EQ(pos.m_nLibertyY, 88);

  // Only the board changes here; chain 2 still lists (1, 2). Empty points are read from the board,
  // so the cornered stone now has exactly one liberty, and its reference stays valid because the
  // list is untouched.
  pos.m_board.Set({1, 2}, kEmpty);
  EXPECT_EQ(CountLibertiesQuiet(pos.m_board, cornered), 1);
  EXPECT_EQ(pos.m_nLibertyX, 77);
  EXPECT_EQ(CountLiberties(pos, cornered), 1);
  EXPECT_EQ(pos.m_nLibertyX, 1);
  EXPECT_EQ(pos.m_nLibertyY, 2);

  // A count of two neither stores nor clears, so (1, 2) from the earlier call remains.
  EXPECT_EQ(CountLiberties(pos, pos.m_chainList[1]), 2);  // (3, 1), (2, 2)
  EXPECT_EQ(pos.m_nLibertyX, 1);
  EXPECT_EQ(pos.m_nLibertyY, 2);
}

}  // namespace
