/*
 * Checks what PlaceStone does to a document: the stone's colour, the labels, the record, the
 * modified flag and the capture that follows a move. The colour comes from the move number, so the
 * order and count of moves in each test matter, and some stones serve just to pass a turn. Where
 * captures or chains are involved, ChainsConsistent compares the chain list with the board, as the
 * two must agree after each move. EditState and SetStone put the document into states that plain
 * moves would not reach.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/client_doc.h"
#include "support/board_diagram.h"
#include "support/chain_check.h"
#include "support/document_edit.h"
#include "support/document_moves.h"
#include "support/point_print.h"

namespace {

using Chains = std::vector<Chain>;

// One move together with what the document must show right after it.
struct PlacedMove {
  Point point;
  PointState state;
  const char* colour;
  const char* column;
  char row;
};

TEST(PlaceStoneTest, ColourAndLabelsFollowTheMoveNumber) {
  CClientDoc doc;
  doc.SetBoardSize(BoardSize::Lines19);
  const std::vector<PlacedMove> moves = {
      {{10, 10}, kBlack, "黑", "0", '0'},  {{1, 1}, kWhite, "白", "i", '9'},
      {{19, 19}, kBlack, "黑", "9", 'i'},  {{1, 19}, kWhite, "白", "i", 'i'},
      {{19, 1}, kBlack, "黑", "9", '9'},   {{9, 11}, kWhite, "白", "a", 'a'},
      {{11, 9}, kBlack, "黑", "1", '1'},   {{3, 5}, kWhite, "白", "g", '5'},
      {{15, 16}, kFlower, "华", "5", 'f'}, {{16, 15}, kFlower, "花", "6", 'e'},
      {{5, 5}, kBlack, "黑", "e", '5'},
  };
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const PlacedMove& m = moves[i];
    doc.PlaceStone(m.point, false);
    EXPECT_EQ(doc.GetMoveCount(), static_cast<int32_t>(i) + 1);
    EXPECT_EQ(doc.GetBoard().At(m.point), m.state) << "move " << i + 1;
    EXPECT_EQ(doc.GetColourText(), m.colour) << "move " << i + 1;
    EXPECT_EQ(doc.GetColLabel(), m.column) << "move " << i + 1;
    EXPECT_EQ(doc.GetRowLabel(), m.row) << "move " << i + 1;
    // A single blank, not an empty string, is the text shown while capture is automatic.
    EXPECT_EQ(doc.GetCaptureText(), " ");
    ASSERT_EQ(doc.GetMoves().GetSize(), i + 1);
    EXPECT_EQ(doc.GetMoves()[i], m.point);
    EXPECT_TRUE(ChainsConsistent(doc, doc.GetBoardSize()));
  }
  EXPECT_TRUE(doc.IsModified());
}

TEST(PlaceStoneTest, TheConversionFlagTurnsOnlyNinthAndTenthMoves) {
  CClientDoc doc;
  PlaceAll(doc, {{1, 1}, {1, 3}, {1, 5}, {1, 7}});
  // Move 5 is no flower move, so the flag has nothing to convert and the odd number still gives
  // black.
  doc.PlaceStone({1, 9}, true);  // move 5
  EXPECT_EQ(doc.GetBoard().At({1, 9}), kBlack);
  EXPECT_EQ(doc.GetColourText(), "黑");
  PlaceAll(doc, {{3, 1}, {3, 3}, {3, 5}});
  // Without the flag, move 9 would be a flower stone. With it, the stone takes the colour of its
  // odd number.
  doc.PlaceStone({3, 7}, true);  // move 9
  EXPECT_EQ(doc.GetBoard().At({3, 7}), kBlack);
  EXPECT_EQ(doc.GetColourText(), "黑");
  doc.PlaceStone({3, 9}, true);  // move 10
  EXPECT_EQ(doc.GetBoard().At({3, 9}), kWhite);
  EXPECT_EQ(doc.GetColourText(), "白");
  // Nine moves bring the count to 19, so the next one is again a tenth move and shows that the
  // rule repeats with each ten.
  PlaceAll(doc, {{5, 1}, {5, 3}, {5, 5}, {5, 7}, {5, 9}, {7, 1}, {7, 3}, {7, 5}, {7, 7}});
  doc.PlaceStone({9, 1}, true);  // move 20
  EXPECT_EQ(doc.GetBoard().At({9, 1}), kWhite);
  EXPECT_EQ(doc.GetColourText(), "白");
  EXPECT_EQ(doc.GetBoard().At({7, 7}), kFlower);  // move 19 without the flag
  EXPECT_TRUE(ChainsConsistent(doc, doc.GetBoardSize()));
}

// Thirty stones on the 19-line board, every other row, so that nothing is captured.
void PlaceThirty(CClientDoc& doc) {
  doc.SetBoardSize(BoardSize::Lines19);
  // The first 19 stones fill row 1 and the other 11 go to row 3: i = 19 gives (1, 3) and i = 29
  // gives (11, 3).
  for (int32_t i = 0; i < 30; ++i) {
    doc.PlaceStone({1 + i % 19, 1 + 2 * (i / 19)}, false);
  }
}

TEST(PlaceStoneTest, AMoveAfterSteppingBackCutsTheRecordThere) {
  CClientDoc doc;
  PlaceThirty(doc);
  // Remembered to show later that cutting the record keeps its storage.
  const std::size_t capacity = doc.GetMoves().GetCapacity();
  for (int i = 0; i < 18; ++i) {
    doc.StepBack();
  }
  ASSERT_EQ(doc.GetMoveCount(), 12);
  // Cleared so that the check below proves that the new move sets the flag.
  doc.SetModifiedFlag(false);
  doc.PlaceStone({10, 10}, false);
  EXPECT_EQ(doc.GetMoveCount(), 13);
  // The 12 moves up to the position stay, the 18 behind it are dropped and the new one is added:
  // 12 + 1.
  ASSERT_EQ(doc.GetMoves().GetSize(), 13u);
  EXPECT_EQ(doc.GetMoves()[11], (Point{12, 1}));
  EXPECT_EQ(doc.GetMoves()[12], (Point{10, 10}));
  EXPECT_EQ(doc.GetMoves().GetCapacity(), capacity);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_FALSE(doc.CanStepForward());
}

TEST(PlaceStoneTest, ACounterBeyondTheRecordLeavesTheRecordAlone) {
  CClientDoc doc;
  PlaceAll(doc, {{1, 1}, {2, 2}});
  doc.SetModifiedFlag(false);
  // The counter says 5 while the record holds two moves. A sixth entry would leave a gap, so the
  // record is left alone and the document does not count as modified, although the stone is still
  // put on the board.
  EditState(doc, [&](DocumentState& state) { state.m_nMoveCount = 5; });
  doc.PlaceStone({5, 5}, false);
  EXPECT_EQ(doc.GetMoveCount(), 6);
  // The colour follows the counter, not the record: move 6 is even and therefore white.
  EXPECT_EQ(doc.GetBoard().At({5, 5}), kWhite);
  EXPECT_EQ(doc.GetMoves().GetSize(), 2u);
  EXPECT_FALSE(doc.IsModified());
}

TEST(PlaceStoneTest, APointOutsideOneToNineteenChangesNothing) {
  CClientDoc doc;
  PlaceAll(doc, {{4, 4}});
  doc.SetModifiedFlag(false);
  const BoardGrid board = doc.GetBoard();
  // Each point breaks one bound: x too low, x too high, y too low, y too high.
  for (const Point p : {Point{0, 5}, Point{20, 1}, Point{5, -1}, Point{3, 20}}) {
    doc.PlaceStone(p, false);
    EXPECT_EQ(doc.GetMoveCount(), 1);
    EXPECT_EQ(doc.GetBoard(), board);
    EXPECT_EQ(doc.GetMoves().GetSize(), 1u);
    EXPECT_EQ(doc.GetColourText(), "黑");
    // The labels still belong to (4, 4). On nine lines the centre is 5, and 5 - 4 = 1 gives a and
    // 1.
    EXPECT_EQ(doc.GetColLabel(), "a");
    EXPECT_EQ(doc.GetRowLabel(), '1');
    EXPECT_FALSE(doc.IsModified());
  }
}

TEST(PlaceStoneTest, AutomaticCaptureTakesTheChainOff) {
  CClientDoc doc;
  // The corner stone (1, 1) has two liberties, (2, 1) and (1, 2). White takes both, and black's
  // (9, 9) merely uses up the turn between.
  PlaceAll(doc, {{1, 1}, {2, 1}, {9, 9}, {1, 2}});
  EXPECT_EQ(DiagramOf(doc.GetBoard(), 2, 2), (Diagram{
                                                 ". O",
                                                 "O .",
                                             }));
  // The captured chain leaves the list and the others keep the order in which they were made.
  EXPECT_EQ(ChainsOf(doc.GetChainList()), (Chains{{{2, 1}}, {{9, 9}}, {{1, 2}}}));
  EXPECT_EQ(doc.GetCaptureText(), " ");
  EXPECT_EQ(doc.GetMoves().GetSize(), 4u);  // the record keeps the captured stone
  EXPECT_TRUE(ChainsConsistent(doc, doc.GetBoardSize()));
}

TEST(PlaceStoneTest, ManualCaptureLeavesDeadChainsUntilTheNextAutomaticMove) {
  CClientDoc doc;
  // Black stones in two corners, each with one liberty left after white's reply. (5, 5) passes the
  // turn to white.
  PlaceAll(doc, {{1, 1}, {2, 1}, {9, 1}, {8, 1}, {5, 5}});
  EditState(doc, [](DocumentState& state) { state.m_nCaptureMode = 1; });
  doc.PlaceStone({1, 2}, false);  // 6: black (1, 1) has no liberty
  EXPECT_EQ(doc.GetBoard().At({1, 1}), kBlack);
  EXPECT_EQ(doc.GetCaptureText(), "全局手动提吃");
  // (5, 6) is black's move 7 and joins (5, 5). White's (9, 2) then closes the second corner.
  PlaceAll(doc, {{5, 6}, {9, 2}});  // 8: black (9, 1) has none either
  EXPECT_EQ(DiagramOf(doc.GetBoard(), 9, 2), (Diagram{
                                                 "X O . . . . . O X",
                                                 "O . . . . . . . O",
                                             }));
  EXPECT_EQ(doc.GetCaptureText(), "全局手动提吃");
  EXPECT_TRUE(ChainsConsistent(doc, doc.GetBoardSize()));

  // Changing the mode alone takes nothing off; the next move does.
  EditState(doc, [](DocumentState& state) { state.m_nCaptureMode = 2; });
  doc.PlaceStone({7, 7}, false);  // 9: a flower stone far away takes both off
  EXPECT_EQ(DiagramOf(doc.GetBoard(), 9, 2), (Diagram{
                                                 ". O . . . . . O .",
                                                 "O . . . . . . . O",
                                             }));
  // (5, 5) and (5, 6) form one chain, and both corner chains are gone from the list.
  EXPECT_EQ(ChainsOf(doc.GetChainList()),
            (Chains{{{2, 1}}, {{8, 1}}, {{1, 2}}, {{5, 5}, {5, 6}}, {{9, 2}}, {{7, 7}}}));
  EXPECT_EQ(doc.GetCaptureText(), " ");
  EXPECT_EQ(doc.GetColourText(), "华");
  EXPECT_TRUE(ChainsConsistent(doc, doc.GetBoardSize()));
}

// A click far from a chain without a liberty takes it off however the chain came to be: the
// pass after a stone looks near the stone first only where every chain had a liberty.
TEST(PlaceStoneTest, AStoneFarAwayTakesOffAChainLeftWithoutALiberty) {
  // Each case leaves black (1, 1) without a liberty in its own way before the far stone is played.
  const struct {
    const char* how;
    void (*leave)(CClientDoc&);
  } cases[] = {
      {"manual capture, switched back by the command",
       [](CClientDoc& doc) {
         // While capture is manual, white's (1, 2) closes the corner and black stays. Switching
         // back does not remove it by itself.
         doc.ToggleCaptureMode();
         doc.PlaceStone({1, 2}, false);
         doc.ToggleCaptureMode();
       }},
      {"a state put back, as undo does",
       [](CClientDoc& doc) {
         // The white stone is written to the board without being a move, so no capture pass runs
         // after it.
         SetStone(doc, {1, 2}, kWhite);
       }},
  };
  for (const auto& c : cases) {
    CClientDoc doc;
    PlaceAll(doc, {{1, 1}, {2, 1}, {9, 9}});
    c.leave(doc);
    // The case must really have left the dead stone there, or the check after the move would prove
    // nothing.
    ASSERT_EQ(doc.GetBoard().At({1, 1}), kBlack) << c.how;
    doc.PlaceStone({6, 6}, false);
    EXPECT_EQ(doc.GetBoard().At({1, 1}), kEmpty) << c.how;
    EXPECT_TRUE(ChainsConsistent(doc, doc.GetBoardSize())) << c.how;
  }
}

// A replayed flower stone on the pass cell is a chain of its own there, never captured; a pass
// that writes a black stone over it leaves a black chain without a liberty, which the next
// stone's pass takes off, however far away.
TEST(PlaceStoneTest, APassOverAReplayedFlowerOnThePassCellLeavesAChainToTakeOff) {
  CClientDoc doc;
  const Point pass = PassPoint(BoardSize::Lines9);
  // The pass cell is the ninth entry, so the replay puts a flower stone there. The others lie on a
  // diagonal, where no two stones touch, so none is captured.
  AppendEntries(doc,
                {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, pass, {9, 9}});
  doc.RunToEnd();
  ASSERT_EQ(doc.GetBoard().At(pass), kFlower);
  // Move 11 is black and replaces the flower stone on the same cell.
  doc.RecordPass(pass);
  ASSERT_EQ(doc.GetBoard().At(pass), kBlack);
  doc.PlaceStone({1, 5}, false);
  EXPECT_EQ(doc.GetBoard().At(pass), kEmpty);
}

TEST(PlaceStoneTest, TheCapturePassLeavesTheLastSingleLibertyBehind) {
  CClientDoc doc;
  // Black (1, 1) in atari at (1, 2) when white plays far away.
  PlaceAll(doc, {{1, 1}, {2, 1}, {5, 5}, {7, 7}});
  // The other chains have more than one liberty, so (1, 2) is the single liberty that the pass met
  // last.
  EXPECT_EQ(doc.GetLiberty().x, 1);
  EXPECT_EQ(doc.GetLiberty().y, 2);
}

}  // namespace
