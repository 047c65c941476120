#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/client_doc.h"
#include "support/board_diagram.h"
#include "support/chain_check.h"
#include "support/document_moves.h"
#include "support/point_print.h"

namespace {

using Chains = std::vector<Chain>;

struct Snapshot {
  BoardGrid board;
  Chains chains;
  std::string colour;
  std::string column;
  char row;
};

Snapshot SnapshotOf(const CClientDoc& doc) {
  return {doc.m_board, ChainsOf(doc.m_chainList), doc.m_strColour, doc.m_strColLabel,
          doc.m_chRowLabel};
}

void ExpectSame(const Snapshot& actual, const Snapshot& expected, int32_t move) {
  EXPECT_EQ(DiagramOf(actual.board, BoardSize::Lines9),
            DiagramOf(expected.board, BoardSize::Lines9))
      << "move " << move;
  EXPECT_EQ(actual.board, expected.board) << "move " << move;
  EXPECT_EQ(actual.chains, expected.chains) << "move " << move;
  if (move > 0) {
    EXPECT_EQ(actual.colour, expected.colour) << "move " << move;
    EXPECT_EQ(actual.column, expected.column) << "move " << move;
    EXPECT_EQ(actual.row, expected.row) << "move " << move;
  }
}

// Ten moves with a capture at move 4 and the two flower stones at the end.
const std::vector<Point> kGame = {{1, 1}, {2, 1}, {5, 5}, {1, 2}, {3, 3},
                                  {6, 5}, {5, 6}, {4, 5}, {8, 8}, {8, 9}};

class NavigationTest : public ::testing::Test {
 protected:
  NavigationTest() {
    snapshots.push_back(SnapshotOf(doc));
    for (const Point& p : kGame) {
      doc.PlaceStone(p, false);
      snapshots.push_back(SnapshotOf(doc));
    }
    doc.SetModifiedFlag(false);
  }

  CClientDoc doc;
  std::vector<Snapshot> snapshots;  // after 0 .. 10 moves
};

TEST_F(NavigationTest, SteppingRebuildsEachPositionAsItWasPlayed) {
  for (int32_t k = 9; k >= 0; --k) {
    doc.StepBack();
    ASSERT_EQ(doc.m_nMoveCount, k);
    ExpectSame(SnapshotOf(doc), snapshots[static_cast<std::size_t>(k)], k);
    EXPECT_TRUE(ChainsConsistent(doc, doc.m_boardSize));
  }
  for (int32_t k = 1; k <= 10; ++k) {
    doc.StepForward();
    ASSERT_EQ(doc.m_nMoveCount, k);
    ExpectSame(SnapshotOf(doc), snapshots[static_cast<std::size_t>(k)], k);
    EXPECT_TRUE(ChainsConsistent(doc, doc.m_boardSize));
  }
  EXPECT_EQ(doc.m_moves.GetSize(), 10u);
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(NavigationTest, RewindEmptiesTheBoardAndRunToEndReplaysEverything) {
  doc.RewindToStart();
  EXPECT_EQ(doc.m_nMoveCount, 0);
  EXPECT_TRUE(doc.m_chainList.empty());
  ExpectSame(SnapshotOf(doc), snapshots[0], 0);
  EXPECT_EQ(doc.m_strColour, "花");  // the texts of move 10 stay
  EXPECT_EQ(doc.m_strColLabel, "3");
  EXPECT_EQ(doc.m_chRowLabel, 'd');
  doc.RunToEnd();
  EXPECT_EQ(doc.m_nMoveCount, 10);
  ExpectSame(SnapshotOf(doc), snapshots[10], 10);
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(NavigationTest, AtTheEndsNothingHappens) {
  doc.StepForward();
  doc.RunToEnd();
  EXPECT_EQ(doc.m_nMoveCount, 10);
  ExpectSame(SnapshotOf(doc), snapshots[10], 10);
  EXPECT_FALSE(doc.CanStepForward());
  EXPECT_TRUE(doc.CanStepBack());

  doc.RewindToStart();
  doc.m_strColour = "x";
  doc.StepBack();
  EXPECT_EQ(doc.m_nMoveCount, 0);
  EXPECT_EQ(doc.m_strColour, "x");
  EXPECT_FALSE(doc.CanStepBack());
  EXPECT_TRUE(doc.CanStepForward());
}

TEST(NavigationEdgeTest, OneStepBackFromTheFirstMoveKeepsItsTexts) {
  CClientDoc doc;
  PlaceAll(doc, {{5, 5}});
  doc.StepBack();
  EXPECT_EQ(doc.m_nMoveCount, 0);
  EXPECT_EQ(doc.m_board.At({5, 5}), kEmpty);
  EXPECT_EQ(doc.m_strColour, "黑");
  EXPECT_EQ(doc.m_strColLabel, "0");
  EXPECT_EQ(doc.m_chRowLabel, '0');
}

TEST_F(NavigationTest, AStoneRemovedByHandStaysThroughRunToEndButNotThroughAStep) {
  for (int i = 0; i < 5; ++i) {
    doc.StepBack();
  }
  ASSERT_EQ(doc.m_board.At({3, 3}), kBlack);
  doc.DeleteStoneAt({3, 3});
  doc.RunToEnd();
  EXPECT_EQ(doc.m_nMoveCount, 10);
  EXPECT_EQ(doc.m_board.At({3, 3}), kEmpty);
  EXPECT_TRUE(ChainsConsistent(doc, doc.m_boardSize));
  doc.StepBack();
  doc.StepForward();
  EXPECT_EQ(doc.m_board.At({3, 3}), kBlack);
  ExpectSame(SnapshotOf(doc), snapshots[10], 10);
}

TEST_F(NavigationTest, ManualCaptureReplaysWithoutTakingAnythingOff) {
  doc.m_nCaptureMode = 1;
  doc.RewindToStart();
  for (int32_t k = 1; k <= 10; ++k) {
    doc.StepForward();
    EXPECT_EQ(doc.m_strCaptureMode, "全局手动提吃") << k;
  }
  EXPECT_EQ(DiagramOf(doc.m_board, 2, 2), (Diagram{
                                              "X O",
                                              "O .",
                                          }));
  EXPECT_TRUE(ChainsConsistent(doc, doc.m_boardSize));
  doc.m_nCaptureMode = 2;
  doc.StepBack();
  EXPECT_EQ(doc.m_board.At({1, 1}), kEmpty);
  EXPECT_EQ(doc.m_strCaptureMode, " ");
}

TEST(ReplayColourTest, NinthAndTenthMovesThatFillALastLibertyReplayBlackAndWhite) {
  CClientDoc doc;
  for (const Point& p :
       {Point{2, 1}, Point{1, 1}, Point{9, 9}, Point{8, 9}, Point{5, 5}, Point{6, 6}, Point{5, 7},
        Point{6, 8}, Point{1, 2},  // 9: the last liberty of white (1, 1)
        Point{9, 8},               // 10: the last liberty of black (9, 9)
        Point{3, 7},               // 11
        Point{4, 6},               // 12
        Point{7, 1}}) {            // 13
    doc.m_moves.Append(p);
  }
  for (int i = 0; i < 8; ++i) {
    doc.StepForward();
  }
  doc.StepForward();
  EXPECT_EQ(doc.m_board.At({1, 2}), kBlack);
  EXPECT_EQ(doc.m_board.At({1, 1}), kEmpty);
  EXPECT_EQ(doc.m_strColour, "黑");
  doc.StepForward();
  EXPECT_EQ(doc.m_board.At({9, 8}), kWhite);
  EXPECT_EQ(doc.m_board.At({9, 9}), kEmpty);
  EXPECT_EQ(doc.m_strColour, "白");
  EXPECT_TRUE(ChainsConsistent(doc, doc.m_boardSize));
  doc.RunToEnd();
  EXPECT_EQ(doc.m_nMoveCount, 13);
  EXPECT_EQ(doc.m_board.At({7, 1}), kBlack);
  EXPECT_FALSE(doc.IsModified());
}

TEST(ReplayColourTest, AFlowerNextToAFlowerChainInAtariStaysFlower) {
  CClientDoc doc;
  for (const Point& p :
       {Point{5, 5}, Point{2, 1}, Point{7, 7}, Point{6, 3}, Point{3, 7}, Point{8, 2}, Point{4, 8},
        Point{9, 5}, Point{1, 1},  // 9: a flower with the one liberty (1, 2)
        Point{1, 2}}) {            // 10: fills it
    doc.m_moves.Append(p);
  }
  doc.RunToEnd();
  EXPECT_EQ(doc.m_board.At({1, 1}), kFlower);
  EXPECT_EQ(doc.m_board.At({1, 2}), kFlower);
  EXPECT_EQ(doc.m_strColour, "花");
  EXPECT_EQ(doc.m_chainList[doc.m_chainList.size() - 1], (Chain{{1, 1}, {1, 2}}));
  EXPECT_TRUE(ChainsConsistent(doc, doc.m_boardSize));
}

TEST(ReplayPassTest, APassEntryTakesItsColourIntoItsCell) {
  CClientDoc doc;
  const Point pass = PassPoint(BoardSize::Lines9);
  doc.m_moves.Append(pass);
  doc.StepForward();
  EXPECT_EQ(doc.m_strColour, "黑");
  EXPECT_EQ(doc.m_strColLabel, "6");
  EXPECT_EQ(doc.m_chRowLabel, 'e');
  // A black stone alone in the border has no liberty: the capture step empties the cell.
  EXPECT_EQ(doc.m_board.At(pass), kEmpty);
  EXPECT_TRUE(doc.m_chainList.empty());

  doc.m_nCaptureMode = 1;
  doc.StepBack();
  doc.StepForward();
  EXPECT_EQ(doc.m_board.At(pass), kBlack);
  EXPECT_EQ(ChainsOf(doc.m_chainList), (Chains{{pass}}));
  EXPECT_EQ(doc.m_strCaptureMode, "全局手动提吃");
}

TEST(ReplayPassTest, AFlowerPassStaysInItsCell) {
  CClientDoc doc;
  doc.m_boardSize = BoardSize::Lines19;
  doc.ResetBoard();
  for (int32_t i = 1; i <= 8; ++i) {
    doc.m_moves.Append({i, 1});
  }
  doc.m_moves.Append(TailPassPoint(BoardSize::Lines19));
  doc.RunToEnd();
  EXPECT_EQ(doc.m_board.At({21, 21}), kFlower);
  EXPECT_EQ(doc.m_strColour, "华");
  EXPECT_EQ(doc.m_strColLabel, "11");
  EXPECT_EQ(doc.m_chRowLabel, 'k');
  EXPECT_TRUE(ChainsConsistent(doc, doc.m_boardSize));
}

TEST(ReplayOutsideGridTest, AnEntryWithoutACellSetsOnlyTheTexts) {
  CClientDoc doc;
  for (const Point& p : {Point{5, 5}, Point{-3, 40}, Point{1000, 1000}, Point{6, 6}}) {
    doc.m_moves.Append(p);
  }
  doc.StepForward();
  doc.StepForward();
  EXPECT_EQ(doc.m_strColour, "白");
  EXPECT_EQ(doc.m_strColLabel, "h");
  EXPECT_EQ(doc.m_chRowLabel, '?');
  EXPECT_EQ(doc.m_strCaptureMode, " ");
  BoardGrid expected;
  ResetBoard(expected, BoardSize::Lines9);
  expected.Set({5, 5}, kBlack);
  EXPECT_EQ(doc.m_board, expected);
  EXPECT_EQ(ChainsOf(doc.m_chainList), (Chains{{{5, 5}}}));
  doc.RunToEnd();
  EXPECT_EQ(doc.m_nMoveCount, 4);
  expected.Set({6, 6}, kWhite);
  EXPECT_EQ(doc.m_board, expected);
  EXPECT_EQ(ChainsOf(doc.m_chainList), (Chains{{{5, 5}}, {{6, 6}}}));
  doc.StepBack();
  EXPECT_EQ(doc.m_strColour, "黑");
  EXPECT_EQ(doc.m_strColLabel, "995");
  EXPECT_EQ(doc.m_chRowLabel, '?');
}

TEST(ReplayOutsideGridTest, AnEntryWithoutACellRunsNoCapturePass) {
  CClientDoc doc;
  doc.m_nCaptureMode = 1;
  PlaceAll(doc, {{1, 1}, {2, 1}, {5, 5}, {1, 2}});  // black (1, 1) stays without a liberty
  doc.m_nCaptureMode = 2;
  doc.m_moves.Append({-1, -1});
  doc.RunToEnd();
  EXPECT_EQ(doc.m_nMoveCount, 5);
  EXPECT_EQ(doc.m_board.At({1, 1}), kBlack);
  EXPECT_EQ(doc.m_strCaptureMode, " ");
  EXPECT_EQ(doc.m_strColour, "黑");
  doc.m_moves.Append({7, 7});
  doc.RunToEnd();
  EXPECT_EQ(doc.m_board.At({1, 1}), kEmpty);
  EXPECT_TRUE(ChainsConsistent(doc, doc.m_boardSize));
}

TEST(ReplayOutsideGridTest, ANinthEntryWithoutACellIsNamedAFlower) {
  CClientDoc doc;
  for (int32_t i = 1; i <= 8; ++i) {
    doc.m_moves.Append({i, 1});
  }
  doc.m_moves.Append({0, -7});
  doc.m_moves.Append({25, 3});
  doc.RunToEnd();
  EXPECT_EQ(doc.m_strColour, "花");
  EXPECT_EQ(doc.m_strColLabel, "20");
  EXPECT_EQ(doc.m_chRowLabel, '2');
  doc.StepBack();
  EXPECT_EQ(doc.m_strColour, "华");
  EXPECT_EQ(doc.m_strColLabel, "e");
  EXPECT_EQ(doc.m_chRowLabel, '<');
}

}  // namespace
