/*
 * Tests for edits made directly on the board: setting stones by hand, DeleteChainAt and
 * DeleteStoneAt, which have to keep the board and the chain list in step. The fixture plays two
 * moves first, so the expected chain lists start with the lone stones (9, 9) and (9, 8). These
 * lists also fix the order of the chains and of the points inside them. Two tests write broken
 * chain data through EditState to see how a deletion copes with it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "document/client_doc.h"
#include "support/board_diagram.h"
#include "support/chain_check.h"
#include "support/document_edit.h"
#include "support/document_moves.h"
#include "support/point_print.h"

namespace {

using Chains = std::vector<Chain>;

class HandEditTest : public ::testing::Test {
 protected:
  void Set(Point p, PointState state) { SetStone(doc, p, state); }

  // Hand edits touch neither the record, nor the counter, nor the modified flag.
  void ExpectGameUntouched() {
    // Two is the number of moves SetUp plays. Playing them marks the document as changed, so the
    // check of the flag works only because SetUp clears it afterwards.
    EXPECT_EQ(doc.GetMoveCount(), 2);
    EXPECT_EQ(doc.GetMoves().GetSize(), 2u);
    EXPECT_FALSE(doc.IsModified());
  }

  void SetUp() override {
    PlaceAll(doc, {{9, 9}, {9, 8}});
    doc.SetModifiedFlag(false);
  }

  CClientDoc doc;
};

TEST_F(HandEditTest, DeleteChainAtTakesTheWholeChainOff) {
  Set({1, 1}, kWhite);
  for (const Point& p : {Point{3, 3}, Point{4, 3}, Point{5, 3}, Point{5, 4}, Point{5, 5}}) {
    Set(p, kBlack);
  }
  Set({7, 7}, kWhite);
  // The point named is neither the first nor the last of its chain. The white stones set before
  // and after the chain must keep their order in the list.
  doc.DeleteChainAt({5, 4});
  for (const Point& p : {Point{3, 3}, Point{4, 3}, Point{5, 3}, Point{5, 4}, Point{5, 5}}) {
    EXPECT_EQ(doc.GetBoard().At(p), kEmpty);
  }
  EXPECT_EQ(ChainsOf(doc.GetChainList()), (Chains{{{9, 9}}, {{9, 8}}, {{1, 1}}, {{7, 7}}}));
  EXPECT_TRUE(ChainsConsistent(doc, doc.GetBoardSize()));
  ExpectGameUntouched();
}

TEST_F(HandEditTest, FlowerChainsCanBeDeletedByHand) {
  Set({2, 2}, kFlower);
  Set({2, 3}, kFlower);
  doc.DeleteChainAt({2, 2});
  EXPECT_EQ(doc.GetBoard().At({2, 3}), kEmpty);
  EXPECT_EQ(ChainsOf(doc.GetChainList()), (Chains{{{9, 9}}, {{9, 8}}}));
}

TEST_F(HandEditTest, AnEmptyPointIsLeftAlone) {
  const BoardGrid board = doc.GetBoard();
  doc.DeleteChainAt({4, 4});
  doc.DeleteStoneAt({4, 4});
  EXPECT_EQ(doc.GetBoard(), board);
  EXPECT_EQ(ChainsOf(doc.GetChainList()), (Chains{{{9, 9}}, {{9, 8}}}));
  ExpectGameUntouched();
}

TEST_F(HandEditTest, DeleteStoneAtDropsALoneStonesChain) {
  Set({3, 3}, kBlack);
  Set({1, 1}, kWhite);
  doc.DeleteStoneAt({3, 3});
  EXPECT_EQ(doc.GetBoard().At({3, 3}), kEmpty);
  EXPECT_EQ(ChainsOf(doc.GetChainList()), (Chains{{{9, 9}}, {{9, 8}}, {{1, 1}}}));
  EXPECT_TRUE(ChainsConsistent(doc, doc.GetBoardSize()));
  ExpectGameUntouched();
}

TEST_F(HandEditTest, DeleteStoneAtSplitsTheChainInItsPlace) {
  Set({7, 1}, kWhite);
  Set({3, 2}, kBlack);
  Set({5, 2}, kBlack);
  // This stone joins two chains into one, listed as the left chain, the new stone, the right
  // chain.
  Set({4, 2}, kBlack);  // (3, 2), (4, 2), (5, 2)
  Set({2, 2}, kBlack);  // found through the right neighbour
  Set({6, 2}, kBlack);
  Set({1, 7}, kWhite);
  ASSERT_EQ(
      ChainsOf(doc.GetChainList()),
      (Chains{{{9, 9}}, {{9, 8}}, {{7, 1}}, {{3, 2}, {4, 2}, {5, 2}, {2, 2}, {6, 2}}, {{1, 7}}}));
  doc.DeleteStoneAt({4, 2});
  // Both pieces stand where the old chain stood, between (7, 1) and (1, 7), and keep the old order
  // of their points: (2, 2) was listed after (3, 2), and (6, 2) after (5, 2).
  EXPECT_EQ(ChainsOf(doc.GetChainList()),
            (Chains{{{9, 9}}, {{9, 8}}, {{7, 1}}, {{3, 2}, {2, 2}}, {{5, 2}, {6, 2}}, {{1, 7}}}));
  EXPECT_TRUE(ChainsConsistent(doc, doc.GetBoardSize()));
  ExpectGameUntouched();
}

TEST_F(HandEditTest, DeleteStoneAtSplitsAPlusIntoFourSingleStones) {
  Set({4, 3}, kBlack);
  Set({3, 4}, kBlack);
  Set({5, 4}, kBlack);
  Set({4, 5}, kBlack);
  // The centre stone joins four chains at once. The list then reads left, centre, right, upper,
  // lower, which is not the order they were set in.
  Set({4, 4}, kBlack);
  Set({8, 1}, kWhite);
  ASSERT_EQ(ChainsOf(doc.GetChainList()),
            (Chains{{{9, 9}}, {{9, 8}}, {{3, 4}, {4, 4}, {5, 4}, {4, 3}, {4, 5}}, {{8, 1}}}));
  doc.DeleteStoneAt({4, 4});
  // Without the centre no two of the others touch, so each becomes a chain of its own, in the
  // order of the old list.
  EXPECT_EQ(ChainsOf(doc.GetChainList()),
            (Chains{{{9, 9}}, {{9, 8}}, {{3, 4}}, {{5, 4}}, {{4, 3}}, {{4, 5}}, {{8, 1}}}));
  EXPECT_TRUE(ChainsConsistent(doc, doc.GetBoardSize()));
}

TEST_F(HandEditTest, DeleteStoneAtKeepsAStillConnectedChainWhole) {
  SetStones(doc, {
                     "* * .",
                     "* * .",
                 });
  // Index 2 skips the fixture's two chains. The result below is this list less (2, 1).
  ASSERT_EQ(doc.GetChainList()[2], (Chain{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
  // (1, 1) still reaches (2, 2) through (1, 2), so losing one corner of the square must not split
  // the chain.
  doc.DeleteStoneAt({2, 1});
  EXPECT_EQ(ChainsOf(doc.GetChainList()), (Chains{{{9, 9}}, {{9, 8}}, {{1, 1}, {1, 2}, {2, 2}}}));
  EXPECT_TRUE(ChainsConsistent(doc, doc.GetBoardSize()));
}

TEST_F(HandEditTest, DeleteStoneAtRemovesAStoneThatNoChainLists) {
  // Only the board is written, so the cell must be cleared even though no chain lists the stone.
  EditState(doc, [](DocumentState& state) { state.board.Set({5, 5}, kWhite); });
  doc.DeleteStoneAt({5, 5});
  EXPECT_EQ(doc.GetBoard().At({5, 5}), kEmpty);
  EXPECT_EQ(ChainsOf(doc.GetChainList()), (Chains{{{9, 9}}, {{9, 8}}}));
}

TEST_F(HandEditTest, DeleteStoneAtTakesThePointFromTheFirstChainAndListsTheRestOnce) {
  EditState(doc, [](DocumentState& state) {
    for (const Point& p : {Point{1, 1}, Point{2, 1}, Point{3, 1}}) {
      state.board.Set(p, kBlack);
    }
    // The first chain lists (3, 1) twice; a second chain listing (2, 1) is left alone.
    for (const Point& p : {Point{2, 1}, Point{3, 1}, Point{1, 1}, Point{3, 1}}) {
      state.chains.points.push_back(p);
    }
    state.chains.ends.push_back(static_cast<uint32_t>(state.chains.points.size()));
    state.chains.points.push_back({2, 1});
    state.chains.ends.push_back(static_cast<uint32_t>(state.chains.points.size()));
  });
  doc.DeleteStoneAt({1, 1});
  // The first added chain was (2, 1), (3, 1), (1, 1), (3, 1). Less (1, 1), and with the repeat
  // dropped, it is (2, 1), (3, 1).
  EXPECT_EQ(ChainsOf(doc.GetChainList()), (Chains{{{9, 9}}, {{9, 8}}, {{2, 1}, {3, 1}}, {{2, 1}}}));
}

TEST_F(HandEditTest, AfterASplitTheRulesSeeTheRightChains) {
  SetStones(doc, {
                     ". O . .",
                     "O X O .",
                     ". X . .",
                     ". O . .",
                 });
  // With (2, 3) gone, the black stone (2, 2) keeps that point as its only liberty.
  doc.DeleteStoneAt({2, 3});
  ASSERT_TRUE(ChainsConsistent(doc, doc.GetBoardSize()));
  // Before the edit the black pair also had (1, 3) and (3, 3) as liberties. A chain still listing
  // (2, 3) would count them, and this move would not be seen to fill the last one.
  EXPECT_EQ(doc.FillsLastLiberty({2, 3}), 1);
  EXPECT_EQ(doc.GetLiberty().x, 2);
  EXPECT_EQ(doc.GetLiberty().y, 3);
}

}  // namespace
