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

// What a step leaves that a later rule or the user can see.
struct Position9 {
  BoardGrid board;
  Chains chains;
  int32_t libertyX;
  int32_t libertyY;
  std::string colour;
  std::string column;
  char row;
  friend bool operator==(const Position9&, const Position9&) = default;
};

Position9 PositionOf(const CClientDoc& doc) {
  return {doc.m_board,     ChainsOf(doc.m_chainList), doc.m_nLibertyX, doc.m_nLibertyY,
          doc.m_strColour, doc.m_strColLabel,         doc.m_chRowLabel};
}

// The position after the first count entries, replayed once from an empty board.
Position9 ReplayedOnce(const MoveRecord& record, int32_t count) {
  CClientDoc doc;
  for (int32_t i = 0; i < count; ++i) {
    doc.m_moves.Append(record[static_cast<std::size_t>(i)]);
  }
  doc.RunToEnd();
  return PositionOf(doc);
}

// Points anywhere in the grid and a little beyond, so that entries fall on stones, on the
// border and on the pass cells.
MoveRecord RandomRecord(std::size_t length, uint32_t seed) {
  MoveRecord record;
  uint32_t state = seed;
  const auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  for (std::size_t i = 0; i < length; ++i) {
    record.Append({static_cast<int32_t>(next() % 24) - 1, static_cast<int32_t>(next() % 24) - 1});
  }
  return record;
}

TEST(LongReplayTest, StepsForwardAndBackAgreeWithOneReplayFromTheStart) {
  const MoveRecord record = RandomRecord(2600, 7);
  CClientDoc doc;
  doc.m_moves = record;
  for (int32_t k = 1; k <= 2600; ++k) {
    doc.StepForward();
    if (k % 97 == 0 || k > 2590) {
      ASSERT_EQ(PositionOf(doc), ReplayedOnce(record, k)) << "forward to " << k;
    }
  }
  for (int32_t k = 2599; k >= 2000; --k) {
    doc.StepBack();
    if (k % 89 == 0 || k < 2004) {
      ASSERT_EQ(PositionOf(doc), ReplayedOnce(record, k)) << "back to " << k;
    }
  }
  doc.RewindToStart();
  doc.RunToEnd();
  EXPECT_EQ(PositionOf(doc), ReplayedOnce(record, 2600));
}

TEST(LongReplayTest, AStepAfterAHandEditReplaysFromTheStart) {
  CClientDoc doc;
  doc.m_moves = RandomRecord(40, 3);
  doc.m_moves.Append({5, 5});
  doc.m_moves.Append({6, 6});
  for (int i = 0; i < 41; ++i) {
    doc.StepForward();
  }
  doc.DeleteStoneAt({5, 5});
  doc.StepForward();
  EXPECT_EQ(PositionOf(doc), ReplayedOnce(doc.m_moves, 42));
  EXPECT_NE(doc.m_board.At({5, 5}), kEmpty);
}

// A record that writes one cell over and over, as a damaged file of 14 bytes can announce a
// million times: each stone takes the last one's place, so the chains stay few.
TEST(LongReplayTest, OneCellWrittenOverAndOverKeepsOneChain) {
  CClientDoc doc;
  doc.m_moves.SetSize(20000);
  doc.RunToEnd();
  EXPECT_EQ(doc.m_nMoveCount, 20000);
  EXPECT_LE(doc.m_chainList.size(), 1u);
  EXPECT_EQ(doc.m_strColour, "花");
  doc.StepBack();
  EXPECT_LE(doc.m_chainList.size(), 1u);
  EXPECT_EQ(doc.m_strColour, "华");
}

TEST(ReplayCheckpointsTest, KeepABoundedNumberAndDoubleTheirSpacing) {
  MoveRecord record;
  record.SetSize(100000);
  ReplayCheckpoints checkpoints;
  std::size_t added = 0;
  for (std::size_t entries = 1; entries <= record.GetSize(); ++entries) {
    if (checkpoints.Wants(entries)) {
      ReplayCheckpoint checkpoint;
      checkpoint.libertyX = static_cast<int32_t>(entries);
      checkpoints.Add(record, std::move(checkpoint));
      ++added;
    }
    ASSERT_LT(checkpoints.Count(), ReplayCheckpoints::kMaxKept);
  }
  EXPECT_GT(added, ReplayCheckpoints::kMaxKept);
  EXPECT_EQ(checkpoints.Spacing(), 256u);
  std::size_t entries = 0;
  const ReplayCheckpoint* latest =
      checkpoints.Latest(record, BoardSize::Lines19, true, 50000, entries);
  ASSERT_NE(latest, nullptr);
  EXPECT_EQ(entries, 50000u / 256 * 256);
  EXPECT_EQ(latest->libertyX, static_cast<int32_t>(entries));

  // An entry written again where it stands leaves no position standing; the spacing starts over.
  record.SetAtGrow(10, {1, 1});
  EXPECT_EQ(checkpoints.Latest(record, BoardSize::Lines19, true, 50000, entries), nullptr);
  EXPECT_EQ(checkpoints.Spacing(), ReplayCheckpoints::kFirstSpacing);
}

}  // namespace
