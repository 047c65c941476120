/*
 * Drives the play handlers through a harness that holds a document, its handlers, the messages
 * shown and a count of redraw requests, then checks the board, record, chains and command states
 * they leave. Some tests call a handler directly and others go through OnCommand, so the command
 * ids are exercised too. Points are {column, row} counted from 1, and the move number settles the
 * colour: numbers ending in 9 or 0 are flowers, other odd ones black and other even ones white.
 * Set-up moves also redraw and mark the document modified, so tests that check those effects of a
 * later command reset them first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play_harness.h"
#include "support/board_diagram.h"
#include "support/chain_check.h"
#include "support/document_edit.h"
#include "support/point_print.h"
#include "support/temp_dir.h"

namespace {

using Chains = std::vector<Chain>;

TEST(PassTest, OnePassOnTheNineteenLineBoard) {
  PlayHarness h(BoardSize::Lines19);
  h.play.OnPass();
  EXPECT_EQ(h.doc.GetMoveCount(), 1);
  ASSERT_EQ(h.doc.GetMoves().GetSize(), 1u);
  EXPECT_EQ(h.doc.GetMoves()[0], (Point{21, 20}));
  EXPECT_EQ(h.doc.GetBoard().At({21, 20}), kBlack);
  EXPECT_EQ(h.doc.GetColourText(), "黑");
  // The expected labels fit a count from the centre line, which is 10 here: 21 - 10 gives "11",
  // and 20 - 10 gives the tenth letter, 'j'. On nine lines the centre is 5, so the pass at {11,
  // 10} reads "6" and 'e'.
  EXPECT_EQ(h.doc.GetColLabel(), "11");
  EXPECT_EQ(h.doc.GetRowLabel(), 'j');
  EXPECT_EQ(h.doc.GetCaptureText(), "");  // a pass runs no capture step
  EXPECT_TRUE(h.doc.GetChainList().empty());
  EXPECT_TRUE(h.doc.IsModified());
  EXPECT_EQ(h.redraws, 1);
}

// After 28 moves the next two passes are moves 29 and 30, both flowers. They share one board state
// but have different colour texts, so the text tells the ninth move of a block from the tenth.
TEST(PassTest, PassesOnNinthAndTenthMovesAreFlowers) {
  PlayHarness h;
  h.PassUntil(28);
  h.play.m_bFlowerConvert = true;
  h.play.OnPass();
  EXPECT_EQ(h.doc.GetBoard().At({11, 10}), kFlower);
  EXPECT_EQ(h.doc.GetColourText(), "华");
  h.play.OnPass();
  EXPECT_EQ(h.doc.GetBoard().At({11, 10}), kFlower);
  EXPECT_EQ(h.doc.GetColourText(), "花");
  EXPECT_TRUE(h.play.m_bFlowerConvert);  // a pass does not spend the conversion
  EXPECT_EQ(h.doc.GetColLabel(), "6");
  EXPECT_EQ(h.doc.GetRowLabel(), 'e');
}

// Move counts before and after the command; equal values mean that it adds no pass.
struct PassToEightCase {
  int32_t from;
  int32_t to;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case with it instead
// of its raw bytes.
void PrintTo(const PassToEightCase& c, std::ostream* os) {
  *os << "from " << c.from;
}

class PassToEightTest : public ::testing::TestWithParam<PassToEightCase> {};

TEST_P(PassToEightTest, PassesUntilTheNextMoveIsTheFirstFlower) {
  PlayHarness h(BoardSize::Lines19);
  h.PassUntil(GetParam().from);
  h.redraws = 0;
  h.doc.SetModifiedFlag(false);
  h.play.OnPassToEight();
  EXPECT_EQ(h.doc.GetMoveCount(), GetParam().to);
  ASSERT_EQ(h.doc.GetMoves().GetSize(), static_cast<std::size_t>(GetParam().to));
  // Index i holds move i + 1. The loop starts at the old count because the set-up passes came from
  // OnPass, which records {21, 20}, while this command records {21, 21}.
  for (int32_t i = GetParam().from; i < GetParam().to; ++i) {
    EXPECT_EQ(h.doc.GetMoves()[static_cast<std::size_t>(i)], (Point{21, 21}));
  }
  // One redraw covers the whole run of passes, and it is requested even when none was added.
  EXPECT_EQ(h.redraws, 1);
  EXPECT_EQ(h.doc.IsModified(), GetParam().to != GetParam().from);
  if (GetParam().to != GetParam().from) {
    EXPECT_EQ(h.doc.GetBoard().At({21, 21}), kWhite);
    EXPECT_EQ(h.doc.GetColourText(), "白");
    EXPECT_EQ(h.doc.GetColLabel(), "11");
    EXPECT_EQ(h.doc.GetRowLabel(), 'k');
  }
}

// From 23 the command adds five passes and stops at 28, so that move 29 comes next. At 18 the next
// move is already the first flower, and at 19 it is the second one, so both counts stay.
INSTANTIATE_TEST_SUITE_P(Counts, PassToEightTest,
                         ::testing::Values(PassToEightCase{0, 8}, PassToEightCase{20, 28},
                                           PassToEightCase{17, 18}, PassToEightCase{18, 18},
                                           PassToEightCase{19, 19}, PassToEightCase{23, 28}));

TEST(PassTest, APassAfterSteppingBackCutsTheRecord) {
  PlayHarness h;
  for (const Point& p : {Point{1, 1}, Point{3, 1}, Point{5, 1}, Point{7, 1}, Point{9, 1}}) {
    ASSERT_EQ(h.Click(p), "");
  }
  // Five stones and 35 passes make 40 moves. The 35 steps back return to move 5 with the record
  // still whole; the new pass then drops moves 6 to 40 and takes place 6 itself.
  h.PassUntil(40);
  for (int i = 0; i < 35; ++i) {
    h.play.OnStepBack();
  }
  ASSERT_EQ(h.doc.GetMoveCount(), 5);
  h.play.OnPass();
  EXPECT_EQ(h.doc.GetMoveCount(), 6);
  ASSERT_EQ(h.doc.GetMoves().GetSize(), 6u);
  EXPECT_EQ(h.doc.GetMoves()[4], (Point{9, 1}));
  EXPECT_EQ(h.doc.GetMoves()[5], (Point{11, 10}));
  EXPECT_FALSE(h.play.IsCommandEnabled(ID_STEP_FORWARD));
}

// The picture takes eleven moves: black plays 1, 3, 5, 7 and 11, white plays 2, and 4, 6, 8, 9 and
// 10 are passes because no stone of their colour is left. The five black stones form one chain.
class RightClickTest : public ::testing::Test {
 protected:
  RightClickTest() {
    EXPECT_TRUE(h.PlayStones({
        ". X X X .",
        ". O . X .",
        ". . . X .",
    }));
    h.redraws = 0;
    h.doc.SetModifiedFlag(false);
  }

  PlayHarness h;
};

TEST_F(RightClickTest, WithoutAModeNothingIsDeletedButTheBoardIsRedrawn) {
  const BoardGrid board = h.doc.GetBoard();
  h.play.OnRButtonDown({2, 1});
  EXPECT_EQ(h.doc.GetBoard(), board);
  EXPECT_EQ(h.redraws, 1);
}

TEST_F(RightClickTest, ChainModeDeletesTheWholeChain) {
  h.play.OnCommand(ID_DELETE_CHAIN_MODE);
  h.play.OnRButtonDown({4, 2});
  EXPECT_EQ(DiagramOf(h.doc.GetBoard(), 5, 3), (Diagram{
                                                   ". . . . .",
                                                   ". O . . .",
                                                   ". . . . .",
                                               }));
  // Deleting by hand is not a move: the count and the record keep their eleven entries and the
  // document stays unmodified.
  EXPECT_EQ(h.doc.GetMoveCount(), 11);
  EXPECT_EQ(h.doc.GetMoves().GetSize(), 11u);
  EXPECT_FALSE(h.doc.IsModified());
  EXPECT_EQ(h.redraws, 1);
  EXPECT_TRUE(ChainsConsistent(h.doc, h.doc.GetBoardSize()));
  // The record knows nothing of the deletion, so going back and forward again rebuilds the
  // position with the deleted stones on it.
  h.play.OnStepBack();
  h.play.OnStepForward();
  EXPECT_EQ(h.doc.GetBoard().At({4, 2}), kBlack);
}

// The two delete modes exclude each other, so choosing the second clears the first. Without {4, 1}
// the chain falls into {2, 1}, {3, 1} and {4, 2}, {4, 3}, and the chain list has to be split to
// match.
TEST_F(RightClickTest, StoneModeDeletesOneStoneAndSplitsItsChain) {
  h.play.OnCommand(ID_DELETE_CHAIN_MODE);
  h.play.OnCommand(ID_DELETE_STONE_MODE);
  EXPECT_EQ(h.play.m_nDeleteChainOnRightClick, 0);
  EXPECT_EQ(h.play.m_nDeleteStoneOnRightClick, 1);
  h.play.OnRButtonDown({4, 1});
  EXPECT_EQ(DiagramOf(h.doc.GetBoard(), 5, 3), (Diagram{
                                                   ". X X . .",
                                                   ". O . X .",
                                                   ". . . X .",
                                               }));
  EXPECT_TRUE(ChainsConsistent(h.doc, h.doc.GetBoardSize()));
  EXPECT_FALSE(h.doc.IsModified());
}

TEST_F(RightClickTest, EmptyPointsAndPointsOffTheBoardAreLeftAlone) {
  h.play.OnDeleteStoneMode();
  h.play.m_bClickEnabled = false;  // the right click does not look at the gate
  const BoardGrid board = h.doc.GetBoard();
  // In order: an empty point, the column just past the ninth line, the grid corner, the pass cell,
  // and a negative column that lies outside the grid.
  for (const Point p : {Point{1, 1}, Point{10, 1}, Point{0, 0}, Point{11, 10}, Point{-4, 2}}) {
    h.play.OnRButtonDown(p);
  }
  EXPECT_EQ(h.doc.GetBoard(), board);
  EXPECT_EQ(h.redraws, 5);
  // With the click gate still closed, a real stone goes, which shows that the points above were
  // spared for what they are and not because of the gate.
  h.play.OnRButtonDown({2, 2});
  EXPECT_EQ(h.doc.GetBoard().At({2, 2}), kEmpty);
}

TEST(RightClickSizeTest, BeyondTheThirteenthLineNothingIsDeleted) {
  PlayHarness h(BoardSize::Lines13);
  h.play.OnDeleteChainMode();
  const BoardGrid board = h.doc.GetBoard();
  h.play.OnRButtonDown({14, 5});
  h.play.OnDeleteStoneMode();
  h.play.OnRButtonDown({14, 5});
  h.play.OnRButtonDown({5, 14});
  EXPECT_EQ(h.doc.GetBoard(), board);
}

TEST(CaptureModeTest, TogglingTwiceReturnsToAutomaticAndTheTextFollowsTheNextStone) {
  PlayHarness h;
  ASSERT_EQ(h.Click({1, 1}), "");
  ASSERT_EQ(h.Click({2, 1}), "");
  h.play.OnCommand(ID_TOGGLE_CAPTURE_MODE);
  EXPECT_EQ(h.doc.GetCaptureMode(), 1);
  EXPECT_EQ(h.doc.GetCaptureText(), " ");
  ASSERT_EQ(h.Click({5, 5}), "");
  EXPECT_EQ(h.doc.GetCaptureText(), "全局手动提吃");
  ASSERT_EQ(h.Click({1, 2}), "");  // black (1, 1) has no liberty and stays
  EXPECT_EQ(h.doc.GetBoard().At({1, 1}), kBlack);
  EXPECT_TRUE(ChainsConsistent(h.doc, h.doc.GetBoardSize()));
  h.redraws = 0;
  // The second toggle gives mode 2, not the initial 0, yet stones are captured automatically
  // again.
  h.play.OnToggleCaptureMode();
  EXPECT_EQ(h.redraws, 1);
  EXPECT_EQ(h.doc.GetCaptureMode(), 2);
  EXPECT_EQ(h.doc.GetBoard().At({1, 1}), kBlack);  // nothing happens at once
  EXPECT_EQ(h.doc.GetCaptureText(), "全局手动提吃");
  // Move 5 is black's own, yet it takes off the black stone at {1, 1} that had been without
  // liberties since move 4: the next stone clears what manual mode left standing.
  ASSERT_EQ(h.Click({9, 9}), "");
  EXPECT_EQ(h.doc.GetBoard().At({1, 1}), kEmpty);
  EXPECT_EQ(h.doc.GetCaptureText(), " ");
  EXPECT_TRUE(ChainsConsistent(h.doc, h.doc.GetBoardSize()));
}

TEST(CaptureModeTest, ADeadChainLeftByManualCaptureIsTakenOffByHand) {
  PlayHarness h;
  h.play.OnToggleCaptureMode();
  ASSERT_TRUE(h.PlayStones({
      "X O .",
      "O . .",
  }));
  ASSERT_EQ(h.doc.GetBoard().At({1, 1}), kBlack);
  h.play.OnDeleteChainMode();
  h.play.OnRButtonDown({1, 1});
  EXPECT_EQ(h.doc.GetBoard().At({1, 1}), kEmpty);
  // The two white stones touch only diagonally, so they stay separate chains. The pass that move 3
  // needed, black having no second stone, leaves no entry in the list.
  EXPECT_EQ(ChainsOf(h.doc.GetChainList()), (Chains{{{2, 1}}, {{1, 2}}}));
  EXPECT_TRUE(ChainsConsistent(h.doc, h.doc.GetBoardSize()));
}

class FlowerConversionCommandTest : public ::testing::TestWithParam<int32_t> {};

TEST_P(FlowerConversionCommandTest, AfterMovesNotEndingIn8Or9ItDoesNothing) {
  PlayHarness h;
  h.PassUntil(GetParam());
  // Conversion is forced to look available, so the last digit of the move count is the one thing
  // left that can stop the command.
  EditState(h.doc, [](DocumentState& state) { state.m_nFlowerConvertible = 1; });
  h.play.OnCommand(ID_FLOWER_CONVERSION);
  EXPECT_TRUE(h.messages.empty());
  EXPECT_FALSE(h.play.m_bFlowerConvert);
}

// 10, 17 and 20 show that the last digit counts and not the size of the number: after 10 or 20 the
// flower pair is already over.
INSTANTIATE_TEST_SUITE_P(Digits, FlowerConversionCommandTest,
                         ::testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 10, 17, 20));

TEST(FlowerConversionCommandTest, IsRefusedWhenTheLastMoveLeftNoChainInAtari) {
  PlayHarness h;
  h.PassUntil(7);
  // White's eighth move stands alone on the board, so it puts no black chain in atari and move 9
  // has to stay a flower.
  ASSERT_EQ(h.Click({5, 5}), "");  // 8
  EXPECT_EQ(h.doc.GetFlowerConvertible(), 0);
  h.play.OnFlowerConversion();
  ASSERT_EQ(h.messages.size(), 1u);
  EXPECT_EQ(h.messages[0], (UserMessage{MessageKind::RuleNotice,
                                        "*8手或*9手棋子非叫吃对方棋串状态，禁用花子条件变黑白!"}));
  EXPECT_FALSE(h.play.m_bFlowerConvert);
  ASSERT_EQ(h.Click({5, 6}), "");
  EXPECT_EQ(h.doc.GetBoard().At({5, 6}), kFlower);
}

TEST(NavigationCommandTest, TenStepsBackFromFourEndAtTheStartAndRedrawTenTimes) {
  PlayHarness h;
  for (const Point& p : {Point{1, 1}, Point{2, 2}, Point{3, 3}, Point{4, 4}}) {
    ASSERT_EQ(h.Click(p), "");
  }
  h.redraws = 0;
  h.play.OnCommand(ID_STEP_BACK_TEN);
  EXPECT_EQ(h.doc.GetMoveCount(), 0);
  // Four steps undo the stones and the other six find nothing to undo, but each of the ten
  // requests a redraw. Forward from move 2 it is the same: two steps replay stones and eight do
  // nothing.
  EXPECT_EQ(h.redraws, 10);
  EXPECT_FALSE(h.play.IsCommandEnabled(ID_STEP_BACK));
  EXPECT_FALSE(h.play.IsCommandEnabled(ID_STEP_BACK_TEN));
  EXPECT_FALSE(h.play.IsCommandEnabled(ID_REWIND_TO_START));
  EXPECT_TRUE(h.play.IsCommandEnabled(ID_RUN_TO_END));
  h.play.OnCommand(ID_STEP_FORWARD);
  h.play.OnCommand(ID_STEP_FORWARD);
  h.redraws = 0;
  h.play.OnCommand(ID_STEP_FORWARD_TEN);
  EXPECT_EQ(h.doc.GetMoveCount(), 4);
  EXPECT_EQ(h.redraws, 10);
  EXPECT_FALSE(h.play.IsCommandEnabled(ID_STEP_FORWARD));
  EXPECT_FALSE(h.play.IsCommandEnabled(ID_STEP_FORWARD_TEN));
  EXPECT_FALSE(h.play.IsCommandEnabled(ID_RUN_TO_END));
  EXPECT_TRUE(h.play.IsCommandEnabled(ID_STEP_BACK));
  h.play.OnCommand(ID_REWIND_TO_START);
  EXPECT_EQ(h.doc.GetMoveCount(), 0);
  h.play.OnCommand(ID_RUN_TO_END);
  EXPECT_EQ(h.doc.GetMoveCount(), 4);
  EXPECT_EQ(h.doc.GetBoard().At({4, 4}), kWhite);
}

TEST(NavigationCommandTest, SaveIsEnabledExactlyWhileTheDocumentIsModified) {
  PlayHarness h;
  EXPECT_FALSE(h.play.IsCommandEnabled(ID_FILE_SAVE));
  EXPECT_TRUE(h.play.IsCommandEnabled(ID_FILE_SAVE_AS));
  // None of these four calls changes the record: there is no move to step back over, two set
  // modes, and the right click meets an empty point.
  h.play.OnStepBack();
  h.play.OnToggleCaptureMode();
  h.play.OnDeleteChainMode();
  h.play.OnRButtonDown({5, 5});
  EXPECT_FALSE(h.play.IsCommandEnabled(ID_FILE_SAVE));
  ASSERT_EQ(h.Click({5, 5}), "");
  EXPECT_TRUE(h.play.IsCommandEnabled(ID_FILE_SAVE));
  h.doc.SetModifiedFlag(false);
  h.play.OnStepBack();
  h.play.OnStepForward();
  EXPECT_FALSE(h.play.IsCommandEnabled(ID_FILE_SAVE));
  h.play.OnPass();
  EXPECT_TRUE(h.play.IsCommandEnabled(ID_FILE_SAVE));
}

TEST(BoardSizeCommandTest, ASizeChangeStartsANewGameOnTheNewBoard) {
  PlayHarness h;
  ASSERT_EQ(h.Click({5, 5}), "");
  h.play.OnToggleCaptureMode();
  // A title other than the default is planted so that the check below can tell whether the new
  // game resets it.
  EditState(h.doc, [](DocumentState& state) { state.m_strTitle = "old.kvo"; });
  h.play.OnCommand(ID_BOARD_SIZE_13);
  EXPECT_EQ(h.doc.GetBoardSize(), BoardSize::Lines13);
  BoardGrid empty;
  ResetBoard(empty, BoardSize::Lines13);
  EXPECT_EQ(h.doc.GetBoard(), empty);
  EXPECT_EQ(h.doc.GetCaptureMode(), 0);
  EXPECT_EQ(h.doc.GetMoveCount(), 0);
  EXPECT_EQ(h.doc.GetMoves().GetSize(), 0u);
  EXPECT_EQ(h.doc.GetTitle(), "Kavo");
  EXPECT_FALSE(h.doc.IsModified());
  // {13, 13} lies off the nine-line board, so an accepted click shows that the limits follow the
  // new size.
  EXPECT_EQ(h.Click({13, 13}), "");
  EXPECT_EQ(h.doc.GetBoard().At({13, 13}), kBlack);
  h.play.OnCommand(ID_FILE_NEW);
  EXPECT_EQ(h.doc.GetBoardSize(), BoardSize::Lines13);  // New keeps the selected size
  EXPECT_EQ(h.doc.GetMoveCount(), 0);
}

TEST(FileCommandTest, FailuresAreShownAsFileMessages) {
  PlayHarness h;
  TempDir dir;
  ASSERT_EQ(h.Click({5, 5}), "");
  // The folder "none" does not exist, so the save fails. Neither this nor the failed open disturbs
  // the game, which keeps its one move.
  h.play.OnFileSaveAs(dir.File("none/x.kvo"));
  h.play.OnFileOpen(dir.File("missing.kvo"));
  ASSERT_EQ(h.messages.size(), 2u);
  EXPECT_EQ(h.messages[0], (UserMessage{MessageKind::FileError, "保存文档失败。"}));
  EXPECT_EQ(h.messages[1], (UserMessage{MessageKind::FileError,
                                        "无法找到该文件。\n请验证给出的路径和文件名是否正确。"}));
  EXPECT_EQ(h.doc.GetMoveCount(), 1);
  h.play.OnFileSaveAs(dir.File("x.kvo"));
  EXPECT_EQ(h.messages.size(), 2u);
  EXPECT_FALSE(h.play.IsCommandEnabled(ID_FILE_SAVE));
  h.play.OnFileOpen(dir.File("x.kvo"));
  // An opened game stands at its start with the record loaded: no move is on the board, one is
  // recorded, and stepping forward is possible.
  EXPECT_EQ(h.doc.GetMoveCount(), 0);
  EXPECT_EQ(h.doc.GetMoves().GetSize(), 1u);
  EXPECT_TRUE(h.play.IsCommandEnabled(ID_STEP_FORWARD));
}

}  // namespace
