/*
 * Damages a sound position in one way at a time and expects the chain check to report it. The
 * board and the list are edited separately so that they disagree. Tests ask for exactly one
 * problem where the damage breaks a single rule, and for at least one where it may break several.
 */
#include <gtest/gtest.h>

#include "support/board_diagram.h"
#include "support/chain_check.h"

namespace {

// The check that the other tests lean on must itself see each kind of damage.
class ChainCheckTest : public ::testing::Test {
 protected:
  ChainCheckTest() {
    ResetBoard(pos.m_board, BoardSize::Lines9);
    SetStones(pos, {
                       "X X O",
                       ". * O",
                   });
  }

  std::size_t ProblemCount() const {
    return ChainListProblems(pos.m_board, pos.m_chainList, BoardSize::Lines9).size();
  }

  Position pos;
};

TEST_F(ChainCheckTest, AcceptsAPositionBuiltByChainUpdates) {
  EXPECT_TRUE(ChainsConsistent(pos, BoardSize::Lines9));
}

TEST_F(ChainCheckTest, SeesAnUnlistedStone) {
  pos.m_board.Set({5, 5}, kBlack);
  EXPECT_EQ(ProblemCount(), 1u);
}

TEST_F(ChainCheckTest, SeesAListedEmptyPoint) {
  pos.m_board.Set({1, 1}, kEmpty);
  EXPECT_GE(ProblemCount(), 1u);
}

TEST_F(ChainCheckTest, SeesAPointListedTwice) {
  // The flower at (2, 2) already has a chain, so it is now in two.
  pos.m_chainList.AppendNew({2, 2});
  EXPECT_GE(ProblemCount(), 1u);
}

TEST_F(ChainCheckTest, SeesAStoneOfAnotherState) {
  // The white stone also touches white (3, 1), so more than one rule may be broken.
  pos.m_board.Set({2, 1}, kWhite);
  EXPECT_GE(ProblemCount(), 1u);
}

TEST_F(ChainCheckTest, SeesADisconnectedChainAndTouchingChainsOfOneState) {
  pos.m_board.Set({5, 5}, kBlack);
  // The added stone is listed and black like chain 0, so just the missing connection is left to
  // report.
  pos.m_chainList.Extend(&pos.m_chainList[0], {5, 5});
  EXPECT_EQ(ProblemCount(), 1u);

  Position split;
  ResetBoard(split.m_board, BoardSize::Lines9);
  split.m_board.Set({1, 1}, kBlack);
  split.m_board.Set({2, 1}, kBlack);
  split.m_chainList.AppendNew({1, 1});
  split.m_chainList.AppendNew({2, 1});
  EXPECT_EQ(ChainListProblems(split.m_board, split.m_chainList, BoardSize::Lines9).size(), 1u);
}

TEST_F(ChainCheckTest, LeavesPassCellsOut) {
  SetStone(pos, PassPoint(BoardSize::Lines9), kFlower);
  // One pass cell is set through the helper and the other on the board alone; neither may count as
  // a problem.
  pos.m_board.Set(TailPassPoint(BoardSize::Lines9), kWhite);
  EXPECT_TRUE(ChainsConsistent(pos, BoardSize::Lines9));
}

}  // namespace
