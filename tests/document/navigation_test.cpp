/*
 * Tests for moving through a recorded game: single steps, ten steps back, rewinding, running to
 * the end, and the checkpoints kept along a record. The first tests use short games and compare
 * board, chains and texts with snapshots or fixed values. The LongReplayTest cases use long
 * records, many of them pseudo-random, and often compare with ReplayedOnce, which runs the same
 * entries once from an empty board. AppendEntries only extends the record, so a step or a run must
 * follow before a stone shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/client_doc.h"
#include "document/document_state.h"
#include "support/board_diagram.h"
#include "support/chain_check.h"
#include "support/document_edit.h"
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
  return {doc.GetBoard(), ChainsOf(doc.GetChainList()), doc.GetColourText(), doc.GetColLabel(),
          doc.GetRowLabel()};
}

void ExpectSame(const Snapshot& actual, const Snapshot& expected, int32_t move) {
  // The diagram comes first because its failure message can be read as a board. The comparison of
  // the whole grid also covers cells outside the nine lines.
  EXPECT_EQ(DiagramOf(actual.board, BoardSize::Lines9),
            DiagramOf(expected.board, BoardSize::Lines9))
      << "move " << move;
  EXPECT_EQ(actual.board, expected.board) << "move " << move;
  EXPECT_EQ(actual.chains, expected.chains) << "move " << move;
  // Back at move 0 the document keeps the texts of the move it showed before, while the snapshot
  // from the start has none, so they are not compared.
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
    // A snapshot's index is its move count, so the empty board has to go in first.
    snapshots.push_back(SnapshotOf(doc));
    for (const Point& p : kGame) {
      doc.PlaceStone(p, false);
      snapshots.push_back(SnapshotOf(doc));
    }
    // Playing marks the document as changed. With the flag cleared, the tests can show that moving
    // through the game does not set it.
    doc.SetModifiedFlag(false);
  }

  CClientDoc doc;
  std::vector<Snapshot> snapshots;  // after 0 .. 10 moves
};

TEST_F(NavigationTest, SteppingRebuildsEachPositionAsItWasPlayed) {
  // The fixture ends at move 10, so the first step back shows move 9. Move 4 took black (1, 1)
  // off, and the step back to move 3 must bring it back.
  for (int32_t k = 9; k >= 0; --k) {
    doc.StepBack();
    ASSERT_EQ(doc.GetMoveCount(), k);
    ExpectSame(SnapshotOf(doc), snapshots[static_cast<std::size_t>(k)], k);
    EXPECT_TRUE(ChainsConsistent(doc, doc.GetBoardSize()));
  }
  for (int32_t k = 1; k <= 10; ++k) {
    doc.StepForward();
    ASSERT_EQ(doc.GetMoveCount(), k);
    ExpectSame(SnapshotOf(doc), snapshots[static_cast<std::size_t>(k)], k);
    EXPECT_TRUE(ChainsConsistent(doc, doc.GetBoardSize()));
  }
  EXPECT_EQ(doc.GetMoves().GetSize(), 10u);
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(NavigationTest, RewindEmptiesTheBoardAndRunToEndReplaysEverything) {
  doc.RewindToStart();
  EXPECT_EQ(doc.GetMoveCount(), 0);
  EXPECT_TRUE(doc.GetChainList().empty());
  ExpectSame(SnapshotOf(doc), snapshots[0], 0);
  EXPECT_EQ(doc.GetColourText(), "花");  // the texts of move 10 stay
  // Move 10 is (8, 9) and the centre of nine lines is (5, 5): the column is 8 - 5 = 3, the row 9 -
  // 5 = 4, written as the fourth letter.
  EXPECT_EQ(doc.GetColLabel(), "3");
  EXPECT_EQ(doc.GetRowLabel(), 'd');
  doc.RunToEnd();
  EXPECT_EQ(doc.GetMoveCount(), 10);
  ExpectSame(SnapshotOf(doc), snapshots[10], 10);
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(NavigationTest, AtTheEndsNothingHappens) {
  doc.StepForward();
  doc.RunToEnd();
  EXPECT_EQ(doc.GetMoveCount(), 10);
  ExpectSame(SnapshotOf(doc), snapshots[10], 10);
  EXPECT_FALSE(doc.CanStepForward());
  EXPECT_TRUE(doc.CanStepBack());

  doc.RewindToStart();
  // The x is a marker: a replayed entry would overwrite it with a colour name, so its survival
  // shows that a step back at move 0 replays none.
  EditState(doc, [](DocumentState& state) { state.m_strColour = "x"; });
  doc.StepBack();
  EXPECT_EQ(doc.GetMoveCount(), 0);
  EXPECT_EQ(doc.GetColourText(), "x");
  EXPECT_FALSE(doc.CanStepBack());
  EXPECT_TRUE(doc.CanStepForward());
}

TEST(NavigationEdgeTest, OneStepBackFromTheFirstMoveKeepsItsTexts) {
  CClientDoc doc;
  PlaceAll(doc, {{5, 5}});
  doc.StepBack();
  EXPECT_EQ(doc.GetMoveCount(), 0);
  EXPECT_EQ(doc.GetBoard().At({5, 5}), kEmpty);
  EXPECT_EQ(doc.GetColourText(), "黑");
  // (5, 5) is the centre of the board, so both offsets are zero.
  EXPECT_EQ(doc.GetColLabel(), "0");
  EXPECT_EQ(doc.GetRowLabel(), '0');
}

TEST_F(NavigationTest, AStoneRemovedByHandStaysThroughRunToEndButNotThroughAStep) {
  // Five steps back from move 10 show move 5, which has just put black on (3, 3).
  for (int i = 0; i < 5; ++i) {
    doc.StepBack();
  }
  ASSERT_EQ(doc.GetBoard().At({3, 3}), kBlack);
  doc.DeleteStoneAt({3, 3});
  // The run carries on from the board as it stands and adds only moves 6 to 10, so the deleted
  // stone stays away.
  doc.RunToEnd();
  EXPECT_EQ(doc.GetMoveCount(), 10);
  EXPECT_EQ(doc.GetBoard().At({3, 3}), kEmpty);
  EXPECT_TRUE(ChainsConsistent(doc, doc.GetBoardSize()));
  // A step back rebuilds the position from the record, which knows nothing of hand edits, so the
  // stone returns.
  doc.StepBack();
  doc.StepForward();
  EXPECT_EQ(doc.GetBoard().At({3, 3}), kBlack);
  ExpectSame(SnapshotOf(doc), snapshots[10], 10);
}

TEST_F(NavigationTest, ManualCaptureReplaysWithoutTakingAnythingOff) {
  EditState(doc, [](DocumentState& state) { state.m_nCaptureMode = 1; });
  doc.RewindToStart();
  for (int32_t k = 1; k <= 10; ++k) {
    doc.StepForward();
    EXPECT_EQ(doc.GetCaptureText(), "全局手动提吃") << k;
  }
  // White (1, 2) took the last liberty of black (1, 1) at move 4, and in manual mode the black
  // stone still stands.
  EXPECT_EQ(DiagramOf(doc.GetBoard(), 2, 2), (Diagram{
                                                 "X O",
                                                 "O .",
                                             }));
  EXPECT_TRUE(ChainsConsistent(doc, doc.GetBoardSize()));
  // In mode 2 captures happen again, so the replay behind the step back takes (1, 1) off at move
  // 4.
  EditState(doc, [](DocumentState& state) { state.m_nCaptureMode = 2; });
  doc.StepBack();
  EXPECT_EQ(doc.GetBoard().At({1, 1}), kEmpty);
  EXPECT_EQ(doc.GetCaptureText(), " ");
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
    AppendEntries(doc, {p});
  }
  // Eight steps stop just before the two entries whose colour depends on the board.
  for (int i = 0; i < 8; ++i) {
    doc.StepForward();
  }
  doc.StepForward();
  // White (1, 1) has black (2, 1) on one side, and entry 9 fills its other neighbour. That makes
  // the ninth stone black instead of a flower, and it takes the white one off.
  EXPECT_EQ(doc.GetBoard().At({1, 2}), kBlack);
  EXPECT_EQ(doc.GetBoard().At({1, 1}), kEmpty);
  EXPECT_EQ(doc.GetColourText(), "黑");
  doc.StepForward();
  // The same with colours swapped: black (9, 9) is shut in by white (8, 9), and (9, 8) was its
  // last liberty.
  EXPECT_EQ(doc.GetBoard().At({9, 8}), kWhite);
  EXPECT_EQ(doc.GetBoard().At({9, 9}), kEmpty);
  EXPECT_EQ(doc.GetColourText(), "白");
  EXPECT_TRUE(ChainsConsistent(doc, doc.GetBoardSize()));
  doc.RunToEnd();
  EXPECT_EQ(doc.GetMoveCount(), 13);
  EXPECT_EQ(doc.GetBoard().At({7, 1}), kBlack);
  EXPECT_FALSE(doc.IsModified());
}

TEST(ReplayColourTest, AFlowerNextToAFlowerChainInAtariStaysFlower) {
  CClientDoc doc;
  for (const Point& p :
       {Point{5, 5}, Point{2, 1}, Point{7, 7}, Point{6, 3}, Point{3, 7}, Point{8, 2}, Point{4, 8},
        Point{9, 5}, Point{1, 1},  // 9: a flower with the one liberty (1, 2)
        Point{1, 2}}) {            // 10: fills it
    AppendEntries(doc, {p});
  }
  doc.RunToEnd();
  // Filling the last liberty of (1, 1) does not turn the tenth stone white here, because the chain
  // in atari is a flower itself; the two join into one chain.
  EXPECT_EQ(doc.GetBoard().At({1, 1}), kFlower);
  EXPECT_EQ(doc.GetBoard().At({1, 2}), kFlower);
  EXPECT_EQ(doc.GetColourText(), "花");
  EXPECT_EQ(doc.GetChainList()[doc.GetChainList().size() - 1], (Chain{{1, 1}, {1, 2}}));
  EXPECT_TRUE(ChainsConsistent(doc, doc.GetBoardSize()));
}

TEST(ReplayPassTest, APassEntryTakesItsColourIntoItsCell) {
  CClientDoc doc;
  const Point pass = PassPoint(BoardSize::Lines9);
  AppendEntries(doc, {pass});
  doc.StepForward();
  EXPECT_EQ(doc.GetColourText(), "黑");
  // The labels name a cell six columns and five rows past the centre, outside the nine lines but
  // inside the grid, so a pass can hold a stone.
  EXPECT_EQ(doc.GetColLabel(), "6");
  EXPECT_EQ(doc.GetRowLabel(), 'e');
  // A black stone alone in the border has no liberty: the capture step empties the cell.
  EXPECT_EQ(doc.GetBoard().At(pass), kEmpty);
  EXPECT_TRUE(doc.GetChainList().empty());

  // Manual mode skips the capture step, so when the pass is replayed its stone stays and forms a
  // chain.
  EditState(doc, [](DocumentState& state) { state.m_nCaptureMode = 1; });
  doc.StepBack();
  doc.StepForward();
  EXPECT_EQ(doc.GetBoard().At(pass), kBlack);
  EXPECT_EQ(ChainsOf(doc.GetChainList()), (Chains{{pass}}));
  EXPECT_EQ(doc.GetCaptureText(), "全局手动提吃");
}

TEST(ReplayPassTest, AFlowerPassStaysInItsCell) {
  CClientDoc doc;
  doc.SetBoardSize(BoardSize::Lines19);
  for (int32_t i = 1; i <= 8; ++i) {
    AppendEntries(doc, {{i, 1}});
  }
  // Eight entries come before it, so the pass is the ninth and becomes a flower. Unlike the lone
  // black pass stone above, it is not taken off.
  AppendEntries(doc, {TailPassPoint(BoardSize::Lines19)});
  doc.RunToEnd();
  EXPECT_EQ(doc.GetBoard().At({21, 21}), kFlower);
  EXPECT_EQ(doc.GetColourText(), "华");
  // The centre of nineteen lines is 10, so the offset is 21 - 10 = 11, and k is the eleventh
  // letter.
  EXPECT_EQ(doc.GetColLabel(), "11");
  EXPECT_EQ(doc.GetRowLabel(), 'k');
  EXPECT_TRUE(ChainsConsistent(doc, doc.GetBoardSize()));
}

TEST(ReplayOutsideGridTest, AnEntryWithoutACellSetsOnlyTheTexts) {
  CClientDoc doc;
  for (const Point& p : {Point{5, 5}, Point{-3, 40}, Point{1000, 1000}, Point{6, 6}}) {
    AppendEntries(doc, {p});
  }
  doc.StepForward();
  doc.StepForward();
  EXPECT_EQ(doc.GetColourText(), "白");
  // Columns before the centre are written as letters: 5 - (-3) = 8 gives h. Row 40 lies 35 past
  // the centre, too far for a letter, and shows a question mark.
  EXPECT_EQ(doc.GetColLabel(), "h");
  EXPECT_EQ(doc.GetRowLabel(), '?');
  EXPECT_EQ(doc.GetCaptureText(), " ");
  BoardGrid expected;
  ResetBoard(expected, BoardSize::Lines9);
  expected.Set({5, 5}, kBlack);
  EXPECT_EQ(doc.GetBoard(), expected);
  EXPECT_EQ(ChainsOf(doc.GetChainList()), (Chains{{{5, 5}}}));
  doc.RunToEnd();
  EXPECT_EQ(doc.GetMoveCount(), 4);
  // Entry 3 has no cell either, so the run adds only entry 4. It is white, because entries without
  // a cell still count in the order of colours.
  expected.Set({6, 6}, kWhite);
  EXPECT_EQ(doc.GetBoard(), expected);
  EXPECT_EQ(ChainsOf(doc.GetChainList()), (Chains{{{5, 5}}, {{6, 6}}}));
  doc.StepBack();
  EXPECT_EQ(doc.GetColourText(), "黑");
  EXPECT_EQ(doc.GetColLabel(), "995");
  EXPECT_EQ(doc.GetRowLabel(), '?');
}

TEST(ReplayOutsideGridTest, AnEntryWithoutACellRunsNoCapturePass) {
  CClientDoc doc;
  EditState(doc, [](DocumentState& state) { state.m_nCaptureMode = 1; });
  PlaceAll(doc, {{1, 1}, {2, 1}, {5, 5}, {1, 2}});  // black (1, 1) stays without a liberty
  EditState(doc, [](DocumentState& state) { state.m_nCaptureMode = 2; });
  // The run continues from move 4 and this entry places no stone, so no capture follows even in
  // mode 2. A replay from the start would have taken (1, 1) off.
  AppendEntries(doc, {{-1, -1}});
  doc.RunToEnd();
  EXPECT_EQ(doc.GetMoveCount(), 5);
  EXPECT_EQ(doc.GetBoard().At({1, 1}), kBlack);
  EXPECT_EQ(doc.GetCaptureText(), " ");
  EXPECT_EQ(doc.GetColourText(), "黑");
  // This entry has a cell, so its capture step takes off the black stone left over from manual
  // play.
  AppendEntries(doc, {{7, 7}});
  doc.RunToEnd();
  EXPECT_EQ(doc.GetBoard().At({1, 1}), kEmpty);
  EXPECT_TRUE(ChainsConsistent(doc, doc.GetBoardSize()));
}

TEST(ReplayOutsideGridTest, ANinthEntryWithoutACellIsNamedAFlower) {
  CClientDoc doc;
  for (int32_t i = 1; i <= 8; ++i) {
    AppendEntries(doc, {{i, 1}});
  }
  AppendEntries(doc, {{0, -7}});
  AppendEntries(doc, {{25, 3}});
  doc.RunToEnd();
  EXPECT_EQ(doc.GetColourText(), "花");
  // Entry 10 is (25, 3): the column is 25 - 5 = 20. Row 3 lies two before the centre, and rows on
  // that side start from the digits.
  EXPECT_EQ(doc.GetColLabel(), "20");
  EXPECT_EQ(doc.GetRowLabel(), '2');
  doc.StepBack();
  EXPECT_EQ(doc.GetColourText(), "华");
  // Entry 9 is (0, -7): five columns before the centre gives e. Twelve rows before it means twelve
  // characters on from '0', which is '<'.
  EXPECT_EQ(doc.GetColLabel(), "e");
  EXPECT_EQ(doc.GetRowLabel(), '<');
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
  // The defaulted comparison takes in each member, so a field added to the struct is compared at
  // once.
  friend bool operator==(const Position9&, const Position9&) = default;
};

Position9 PositionOf(const CClientDoc& doc) {
  return {doc.GetBoard(),     ChainsOf(doc.GetChainList()), doc.GetLiberty().x,
          doc.GetLiberty().y, doc.GetColourText(),          doc.GetColLabel(),
          doc.GetRowLabel()};
}

// The position after the first count entries, replayed once from an empty board.
Position9 ReplayedOnce(const MoveRecord& record, int32_t count) {
  // A new document has nine lines and the starting capture mode, so only a document with the same
  // settings may be compared with the result.
  CClientDoc doc;
  for (int32_t i = 0; i < count; ++i) {
    AppendEntries(doc, {record[static_cast<std::size_t>(i)]});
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
    // The arithmetic is unsigned and wraps at 32 bits. The low bits of such a generator repeat
    // soonest, so the lowest eight are dropped.
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  for (std::size_t i = 0; i < length; ++i) {
    // Values run from -1 to 22 around a grid of 0 to 21. The braces fix the order of the two
    // draws, so a seed always gives the same record.
    record.Append({static_cast<int32_t>(next() % 24) - 1, static_cast<int32_t>(next() % 24) - 1});
  }
  return record;
}

TEST(LongReplayTest, StepsForwardAndBackAgreeWithOneReplayFromTheStart) {
  const MoveRecord record = RandomRecord(2600, 7);
  CClientDoc doc;
  doc.ReplaceRecord(record);
  for (int32_t k = 1; k <= 2600; ++k) {
    doc.StepForward();
    // Each check replays k entries afresh, so only every 97th position and the last ten are
    // compared.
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

// Ten steps back as one replay leave the document exactly as ten single steps do: the texts of
// the last entry replayed and the remembered liberty among the rest, in either capture mode,
// from a replayed position and from one changed by hand. The first 30 entries lie outside the
// grid and write no liberty; the random ones after them soon do.
TEST(LongReplayTest, TenStepsBackAtOnceLeaveWhatTenSingleStepsLeave) {
  MoveRecord record = RandomRecord(400, 11);
  for (int32_t i = 0; i < 30; ++i) {
    record.SetAtGrow(static_cast<std::size_t>(i), {-1, -1});
  }
  for (const bool manual : {false, true}) {
    for (const bool handEdit : {false, true}) {
      // Starts from 9 to 80 are tried one by one, then every 37th up to 376. From move 9 there are
      // fewer than ten moves to take back, so both documents must stop at 0.
      for (int32_t from = 9; from <= 400; from += from < 80 ? 1 : 37) {
        CClientDoc once;
        CClientDoc single;
        for (CClientDoc* doc : {&once, &single}) {
          doc->ReplaceRecord(record);
          if (manual) {
            doc->ToggleCaptureMode();
          }
          doc->RunToEnd();
          while (doc->GetMoveCount() > from) {
            doc->StepBack();
          }
          if (handEdit) {
            // The point belongs to the move just shown. For the first 30 entries it lies outside
            // the grid, so the edit finds no stone there.
            doc->DeleteStoneAt(record[static_cast<std::size_t>(from - 1)]);
          }
        }
        once.StepBackTen();
        for (int i = 0; i < 10; ++i) {
          single.StepBack();
        }
        ASSERT_TRUE(Holds(once, StateOf(single)))
            << "ten back from move " << from << (manual ? ", manual" : "")
            << (handEdit ? ", after a hand edit" : "");
      }
    }
  }
}

TEST(LongReplayTest, AStepAfterAHandEditReplaysFromTheStart) {
  CClientDoc doc;
  doc.ReplaceRecord(RandomRecord(40, 3));
  AppendEntries(doc, {{5, 5}});
  AppendEntries(doc, {{6, 6}});
  // 41 steps stop at (5, 5), the last entry but one. Once that stone is deleted the board no
  // longer matches the record, so the next step cannot simply build on it.
  for (int i = 0; i < 41; ++i) {
    doc.StepForward();
  }
  doc.DeleteStoneAt({5, 5});
  doc.StepForward();
  EXPECT_EQ(PositionOf(doc), ReplayedOnce(doc.GetMoves(), 42));
  EXPECT_NE(doc.GetBoard().At({5, 5}), kEmpty);
}

// A record that writes one cell over and over, as a damaged file of 14 bytes can announce a
// million times: each stone takes the last one's place, so the chains stay few.
TEST(LongReplayTest, OneCellWrittenOverAndOverKeepsOneChain) {
  CClientDoc doc;
  MoveRecord record;
  // New entries read (0, 0), a border cell inside the grid, so all 20000 write the same cell.
  record.SetSize(20000);
  doc.ReplaceRecord(std::move(record));
  doc.RunToEnd();
  EXPECT_EQ(doc.GetMoveCount(), 20000);
  EXPECT_LE(doc.GetChainList().size(), 1u);
  // Entry 20000 is the tenth of its ten and entry 19999 the ninth, so they carry the names seen at
  // moves 10 and 9.
  EXPECT_EQ(doc.GetColourText(), "花");
  doc.StepBack();
  EXPECT_LE(doc.GetChainList().size(), 1u);
  EXPECT_EQ(doc.GetColourText(), "华");
}

// An import lays the whole record out for the jumps after it and leaves the position, its
// texts, the remembered liberty and the counter as they were, in the middle of a game, changed
// by hand or not; the jumps after it agree with one replay from the start.
TEST(LongReplayTest, AnImportLaysTheRecordOutUnseen) {
  const MoveRecord record = RandomRecord(900, 5);
  for (const bool handEdit : {false, true}) {
    CClientDoc doc;
    doc.ReplaceRecord(RandomRecord(60, 9));
    doc.RunToEnd();
    for (int i = 0; i < 7; ++i) {
      doc.StepBack();
    }
    if (handEdit) {
      doc.DeleteChainAt(doc.GetChainList()[0].front());
    }
    const Position9 shown = PositionOf(doc);
    // The 900 entries go behind the 60 already there, which makes 960. The counter stays at 60 - 7
    // = 53.
    doc.ImportMoves(record.Entries());
    EXPECT_EQ(PositionOf(doc), shown) << (handEdit ? "after a hand edit" : "");
    EXPECT_EQ(doc.GetMoveCount(), 53);
    EXPECT_TRUE(doc.Consistent());
    // This step brings back what the hand edit removed, so from here on one replay is the measure
    // in both rounds.
    doc.StepForward();
    EXPECT_EQ(PositionOf(doc), ReplayedOnce(doc.GetMoves(), 54));
    doc.RunToEnd();
    EXPECT_EQ(PositionOf(doc), ReplayedOnce(doc.GetMoves(), 960));
    doc.StepBackTen();
    EXPECT_EQ(PositionOf(doc), ReplayedOnce(doc.GetMoves(), 950));
  }
}

TEST(ReplayCheckpointsTest, KeepABoundedNumberAndDoubleTheirSpacing) {
  MoveRecord record;
  record.SetSize(100000);
  ReplayCheckpoints checkpoints;
  std::size_t added = 0;
  for (std::size_t entries = 1; entries <= record.GetSize(); ++entries) {
    if (checkpoints.Wants(entries)) {
      ReplayCheckpoint checkpoint;
      // libertyX serves as a tag here: it holds the entry count, so the test can tell which
      // checkpoint a look-up returned.
      checkpoint.libertyX = static_cast<int32_t>(entries);
      checkpoints.Add(record, std::move(checkpoint));
      ++added;
    }
    ASSERT_LT(checkpoints.Count(), ReplayCheckpoints::kMaxKept);
  }
  // More checkpoints were added than may be kept, so the bound held only because some were dropped
  // on the way.
  EXPECT_GT(added, ReplayCheckpoints::kMaxKept);
  EXPECT_EQ(checkpoints.Spacing(), 256u);
  std::size_t entries = 0;
  const ReplayCheckpoint* latest =
      checkpoints.Latest(record, BoardSize::Lines19, true, 50000, entries);
  ASSERT_NE(latest, nullptr);
  // The last multiple of 256 not beyond 50000: 195 * 256 = 49920.
  EXPECT_EQ(entries, 50000u / 256 * 256);
  EXPECT_EQ(latest->libertyX, static_cast<int32_t>(entries));

  // An entry written again where it stands leaves no position standing; the spacing starts over.
  record.SetAtGrow(10, {1, 1});
  EXPECT_EQ(checkpoints.Latest(record, BoardSize::Lines19, true, 50000, entries), nullptr);
  EXPECT_EQ(checkpoints.Spacing(), ReplayCheckpoints::kFirstSpacing);
}

// The ko test may start only from a position that its own replay would have reached: the
// latest alike one at or before the count asked, never a later one, never one past the first
// that is not alike.
TEST(ReplayCheckpointsTest, TheKoTestFindsTheLatestPositionAlikeBeforeTheCount) {
  MoveRecord record;
  record.SetSize(1000);
  ReplayCheckpoints checkpoints;
  const std::size_t spacing = ReplayCheckpoints::kFirstSpacing;
  const std::size_t firstApart = 10 * spacing;
  for (std::size_t entries = 1; entries <= 40 * spacing; ++entries) {
    if (checkpoints.Wants(entries)) {
      ReplayCheckpoint checkpoint;
      // Checkpoints up to 9 * spacing are alike and those from 10 * spacing on are not, so a
      // search up to 30 * spacing must still end at 9 * spacing.
      checkpoint.marks.koAlike = entries < firstApart;
      checkpoint.libertyX = static_cast<int32_t>(entries);
      checkpoints.Add(record, std::move(checkpoint));
    }
  }
  struct Case {
    std::size_t maxEntries;
    std::size_t expected;  // 0: none
  };
  for (const Case& c :
       {Case{spacing - 1, 0}, Case{spacing, spacing}, Case{3 * spacing + 1, 3 * spacing},
        Case{firstApart - 1, firstApart - spacing}, Case{firstApart, firstApart - spacing},
        Case{30 * spacing, firstApart - spacing}}) {
    // Starts at 99 so that a look-up that finds nothing is seen to write the 0 itself.
    std::size_t entries = 99;
    const ReplayCheckpoint* found =
        checkpoints.LatestKoAlike(record, BoardSize::Lines19, true, c.maxEntries, entries);
    EXPECT_EQ(entries, c.expected) << c.maxEntries;
    if (c.expected == 0) {
      EXPECT_EQ(found, nullptr) << c.maxEntries;
    } else {
      ASSERT_NE(found, nullptr) << c.maxEntries;
      EXPECT_EQ(found->libertyX, static_cast<int32_t>(c.expected)) << c.maxEntries;
    }
  }
  // A look-up for the other capture mode finds none and forgets them all.
  std::size_t entries = 0;
  EXPECT_EQ(checkpoints.LatestKoAlike(record, BoardSize::Lines19, false, 500, entries), nullptr);
  EXPECT_EQ(checkpoints.Count(), 0u);
}

}  // namespace
