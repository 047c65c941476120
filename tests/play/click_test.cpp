/*
 * Plays clicks through the harness and checks what each does to the document, the redraw count and
 * the messages. Click returns the refusal text, which is empty both for a move played and for a
 * click ignored, so the tests also look at the move count or the board. The move number decides
 * the stone: numbers ending in 9 or 0 are flower stones, the others alternate from black at 1.
 * Tests therefore pass up to a chosen number before the click that matters. The conversion tests
 * go on to arm a flower move so that it is played as black or white.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play_harness.h"
#include "support/board_diagram.h"
#include "support/chain_check.h"
#include "support/document_edit.h"
#include "support/ko_record.h"
#include "support/point_print.h"

namespace {

using Chains = std::vector<Chain>;

// Each gate is closed alone in turn, so either one is enough to stop a click. Nothing is recorded,
// redrawn or reported until both are open.
TEST(ClickTest, ClosedGatesIgnoreTheClick) {
  PlayHarness h;
  h.play.m_bClickEnabled = false;
  EXPECT_EQ(h.Click({5, 5}), "");
  h.play.m_bClickEnabled = true;
  h.play.m_bEngineLinkOk = false;
  EXPECT_EQ(h.Click({5, 5}), "");
  EXPECT_EQ(h.doc.GetMoveCount(), 0);
  EXPECT_EQ(h.doc.GetBoard().At({5, 5}), kEmpty);
  EXPECT_EQ(h.redraws, 0);
  EXPECT_TRUE(h.messages.empty());
  h.play.m_bEngineLinkOk = true;
  EXPECT_EQ(h.Click({5, 5}), "");
  EXPECT_EQ(h.doc.GetMoveCount(), 1);
  EXPECT_EQ(h.redraws, 1);
}

// Coordinates run from 1 to the number of lines, 9 by default here, so 0 and 10 are just outside.
// On the larger board 19 is the last playable line and 20 is ignored.
TEST(ClickTest, PointsOffThePlayingAreaAreIgnored) {
  PlayHarness h;
  for (const Point p :
       {Point{0, 5}, Point{10, 1}, Point{5, 10}, Point{-1, -1}, Point{11, 10}, Point{11, 11}}) {
    EXPECT_EQ(h.Click(p), "");
  }
  EXPECT_EQ(h.doc.GetMoveCount(), 0);
  EXPECT_EQ(h.redraws, 0);
  PlayHarness big(BoardSize::Lines19);
  EXPECT_EQ(big.Click({20, 1}), "");
  EXPECT_EQ(big.doc.GetMoveCount(), 0);
  EXPECT_EQ(big.Click({19, 19}), "");
  EXPECT_EQ(big.doc.GetBoard().At({19, 19}), kBlack);
}

// Moves 9 and 10 are both flower stones but have different names, and move 11 is black again. No
// two of the points are adjacent, so no capture or refusal disturbs the sequence.
TEST(ClickTest, MovesTakeTheColourOfTheirNumber) {
  PlayHarness h;
  const std::vector<Point> points = {{1, 1}, {3, 1}, {5, 1}, {7, 1}, {9, 1}, {1, 3},
                                     {3, 3}, {5, 3}, {7, 3}, {9, 3}, {1, 5}};
  const std::vector<std::string> names = {"黑", "白", "黑", "白", "黑", "白",
                                          "黑", "白", "华", "花", "黑"};
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(h.Click(points[i]), "");
    EXPECT_EQ(h.doc.GetColourText(), names[i]);
    EXPECT_EQ(h.doc.GetBoard().At(points[i]), StateByNumber(static_cast<int64_t>(i) + 1));
  }
  EXPECT_TRUE(h.doc.IsModified());
  EXPECT_TRUE(ChainsConsistent(h.doc, h.doc.GetBoardSize()));
}

TEST(ClickTest, AnOccupiedPointIsRefusedAndTheMoveNumberStays) {
  PlayHarness h;
  ASSERT_EQ(h.Click({5, 5}), "");
  // The state is taken before the refused click and compared after it. The number is not used up,
  // so the next accepted click is move 2 and white.
  const GameState before(h.doc);
  EXPECT_EQ(h.Click({5, 5}), "禁手!有棋子!");
  EXPECT_EQ(GameState(h.doc), before);
  EXPECT_EQ(h.redraws, 1);
  EXPECT_EQ(h.Click({6, 6}), "");
  EXPECT_EQ(h.doc.GetMoveCount(), 2);
  EXPECT_EQ(h.doc.GetBoard().At({6, 6}), kWhite);
}

TEST(ClickTest, SuicideIsRefused) {
  PlayHarness h;
  ASSERT_TRUE(h.PlayStones({
      ". O",
      "O .",
  }));
  // The two white stones took moves 2 and 4, so the next click is move 5, black, with both
  // neighbours of the corner white.
  ASSERT_EQ(h.doc.GetMoveCount(), 4);
  const GameState before(h.doc);
  EXPECT_EQ(h.Click({1, 1}), "禁手!自提!");
  EXPECT_EQ(GameState(h.doc), before);
}

TEST(ClickTest, APointWithAnEmptyNeighbourIsNeverTestedForSuicide) {
  PlayHarness h;
  ASSERT_TRUE(h.PlayStones({". *"}));
  h.PassUntil(10);
  // With the flower at (2, 1) the suicide test answers 1 for the corner although (1, 2) is empty.
  // The click has to look for an empty neighbour first; asking the test directly would refuse a
  // legal move.
  EXPECT_EQ(h.doc.IsSuicide(kBlack, {1, 1}), 1);  // what the test would say
  EXPECT_EQ(h.Click({1, 1}), "");
  EXPECT_EQ(h.doc.GetBoard().At({1, 1}), kBlack);
}

// The ko shape of moves 1 to 11; black (3, 2) has just taken the white stone at (2, 2).
void PlayKo(PlayHarness& h) {
  // ASSERT macros need a function returning void, and a failure leaves only this helper, not the
  // test that called it.
  for (const Point& p : KoRecord()) {
    ASSERT_EQ(h.Click(p), "") << p.x << ", " << p.y;
  }
  ASSERT_EQ(DiagramOf(h.doc.GetBoard(), 4, 3), (Diagram{
                                                   ". X O .",
                                                   "X . X O",
                                                   ". X O .",
                                               }));
}

TEST(ClickTest, RetakingAKoAtOnceIsRefused) {
  PlayHarness h;
  PlayKo(h);
  const GameState before(h.doc);
  EXPECT_EQ(h.Click({2, 2}), "禁手!打劫!");
  EXPECT_EQ(GameState(h.doc), before);
  // Moves 12 and 13 are played elsewhere, which ends the ban: white's move 14 at (2, 2) is
  // accepted and captures (3, 2).
  EXPECT_EQ(h.Click({7, 3}), "");
  EXPECT_EQ(h.Click({7, 4}), "");
  EXPECT_EQ(h.Click({2, 2}), "");
  EXPECT_EQ(DiagramOf(h.doc.GetBoard(), 4, 3), (Diagram{
                                                   ". X O .",
                                                   "X O . O",
                                                   ". X O .",
                                               }));
  EXPECT_TRUE(ChainsConsistent(h.doc, h.doc.GetBoardSize()));
}

TEST(ClickTest, KoIsTestedOnTheRecordEvenWithAnEmptyNeighbour) {
  PlayHarness h;
  PlayKo(h);
  // Removing black (1, 2) gives the point a liberty, which is enough to skip the suicide test. The
  // ko refusal must not be skipped along with it.
  h.play.OnDeleteStoneMode();
  h.play.OnRButtonDown({1, 2});  // the retaking point now has an empty neighbour
  EXPECT_EQ(h.Click({2, 2}), "禁手!打劫!");
}

TEST(ClickTest, TheEyeTestComesBeforeTheLibertyFillingTest) {
  PlayHarness h;
  ASSERT_TRUE(h.PlayStones({
      ". O X",
      "O X .",
  }));
  // The next move is 9, a flower. The corner is an eye of the white stones and also the last
  // liberty of (2, 1), so both tests would refuse it, and the message shows which one ran first.
  h.PassUntil(8);
  EXPECT_EQ(h.doc.FillsLastLiberty({1, 1}), 1);  // white (2, 1) is in atari there
  EXPECT_EQ(h.Click({1, 1}), "花子禁手!彼方一气眼!");
}

TEST(ClickTest, TheTigersMouthTestComesBeforeTheLibertyFillingTest) {
  PlayHarness h;
  ASSERT_TRUE(h.PlayStones({
      "X . *",
      "O . .",
  }));
  // The next move is 20, again a flower, and again two tests would refuse the point. The pass
  // below uses up number 20, which makes the second click on the same point move 21.
  h.PassUntil(19);
  EXPECT_EQ(h.doc.FillsLastLiberty({2, 1}), 1);  // black (1, 1) is in atari there
  EXPECT_EQ(h.Click({2, 1}), "花子禁手!彼方虎口!");
  h.play.OnPass();
  EXPECT_EQ(h.Click({2, 1}), "");  // move 21 is black and meets no flower test
  EXPECT_EQ(h.doc.GetBoard().At({2, 1}), kBlack);
}

TEST(ClickTest, AFlowerMoveIsNeverTestedForSuicide) {
  PlayHarness h;
  ASSERT_TRUE(h.PlayStones({
      ". X",
      "X .",
  }));
  // Move 9 again, but now the stones around the corner are black, and the eye test that refused
  // the white corner lets it through.
  h.PassUntil(8);
  EXPECT_EQ(h.Click({1, 1}), "");
  EXPECT_EQ(h.doc.GetBoard().At({1, 1}), kFlower);  // without a liberty, and never captured
  EXPECT_TRUE(ChainsConsistent(h.doc, h.doc.GetBoardSize()));
}

// White (2, 1) and (1, 2) around the corner, white (9, 1) with two liberties; the white
// move ending in 8 at (6, 5) leaves the black stone (5, 5) with the one liberty (5, 6).
void PlayAtariAt(PlayHarness& h, int32_t moveNumber) {
  // The five white stones reach at least move 12, since 10 is a flower, so moveNumber has to lie
  // beyond that; the callers use 18 and 28.
  ASSERT_TRUE(h.PlayStones({
      ". O . . . . . . O",
      "O . . . . . . . .",
      ". . . . . . . . .",
      ". . . . O . . . .",
      ". . . O X . . . .",
  }));
  h.PassUntil(moveNumber - 1);
  ASSERT_EQ(h.Click({6, 5}), "");
  ASSERT_EQ(h.doc.GetMoveCount(), moveNumber);
}

TEST(ConversionClickTest, AWhiteEighteenthThatPutsBlackInAtariOpensTheConversion) {
  PlayHarness h;
  PlayAtariAt(h, 18);
  EXPECT_EQ(h.doc.GetFlowerConvertible(), 1);
  // Not armed: a flower stone may not fill the black stone's last liberty.
  const GameState before(h.doc);
  // Move 19 would be a flower at the last liberty of black (5, 5), which is refused while the
  // conversion is open but not armed.
  EXPECT_EQ(h.Click({5, 6}), "花子禁手!花子紧气式提吃!");
  EXPECT_EQ(GameState(h.doc), before);
  EXPECT_EQ(h.doc.GetLiberty().x, 5);
  EXPECT_EQ(h.doc.GetLiberty().y, 6);

  h.play.OnFlowerConversion();
  EXPECT_TRUE(h.play.m_bFlowerConvert);
  EXPECT_EQ(h.messages.back().text, "花子条件变黑白，请另下黑子或白子!");
  // Armed, the eye test still applies and a refusal leaves the conversion armed.
  EXPECT_EQ(h.Click({1, 1}), "花子禁手!彼方一气眼!");
  EXPECT_TRUE(h.play.m_bFlowerConvert);
  // Armed, move 19 is played as black, so it extends the threatened chain to two stones instead of
  // filling its last liberty. The accepted move also disarms the conversion, so each conversion
  // has to be asked for again.
  EXPECT_EQ(h.Click({5, 6}), "");
  EXPECT_EQ(h.doc.GetMoveCount(), 19);
  EXPECT_EQ(h.doc.GetBoard().At({5, 6}), kBlack);
  EXPECT_EQ(h.doc.GetColourText(), "黑");
  EXPECT_FALSE(h.play.m_bFlowerConvert);
  // The joined chain is expected at the end of the list.
  EXPECT_EQ(h.doc.GetChainList()[h.doc.GetChainList().size() - 1], (Chain{{5, 5}, {5, 6}}));
  EXPECT_EQ(h.doc.GetFlowerConvertible(), 0);  // it put no white chain in atari
  EXPECT_TRUE(ChainsConsistent(h.doc, h.doc.GetBoardSize()));
}

TEST(ConversionClickTest, AConvertedNineteenthThatPutsWhiteInAtariOpensTheTwentieth) {
  PlayHarness h;
  PlayAtariAt(h, 18);
  h.play.OnFlowerConversion();
  // The converted stone takes one of the two liberties of white (9, 1), which opens the conversion
  // again for move 20. That one becomes white: the converted colour follows the number, 19 for
  // black and 20 for white.
  ASSERT_EQ(h.Click({8, 1}), "");  // white (9, 1) keeps only (9, 2)
  EXPECT_EQ(h.doc.GetBoard().At({8, 1}), kBlack);
  EXPECT_EQ(h.doc.GetFlowerConvertible(), 1);
  h.play.OnFlowerConversion();
  EXPECT_TRUE(h.play.m_bFlowerConvert);
  EXPECT_EQ(h.Click({9, 2}), "");  // extends the white chain in atari
  EXPECT_EQ(h.doc.GetBoard().At({9, 2}), kWhite);
  EXPECT_EQ(h.doc.GetColourText(), "白");
  EXPECT_EQ(h.doc.GetChainList()[h.doc.GetChainList().size() - 1], (Chain{{9, 1}, {9, 2}}));
  EXPECT_FALSE(h.play.m_bFlowerConvert);
  EXPECT_TRUE(ChainsConsistent(h.doc, h.doc.GetBoardSize()));
}

TEST(ConversionClickTest, AFlowerNineteenthThatPutsWhiteInAtariOpensTheTwentieth) {
  PlayHarness h;
  ASSERT_TRUE(h.PlayStones({
      ". . . . . .",
      ". . . . . .",
      ". . . . . .",
      ". . . . . .",
      ". . . X O X",
  }));
  h.PassUntil(18);
  // This flower is not converted, yet it takes a liberty like any stone, so it opens the
  // conversion for move 20 just as a black stone does.
  EXPECT_EQ(h.Click({5, 4}), "");  // 19, a flower: white (5, 5) keeps only (5, 6)
  EXPECT_EQ(h.doc.GetBoard().At({5, 4}), kFlower);
  EXPECT_EQ(h.doc.GetFlowerConvertible(), 1);
  EXPECT_EQ(h.Click({5, 6}), "花子禁手!花子紧气式提吃!");
  h.play.OnFlowerConversion();
  EXPECT_EQ(h.Click({5, 6}), "");
  EXPECT_EQ(h.doc.GetBoard().At({5, 6}), kWhite);
  EXPECT_EQ(h.doc.GetChainList()[h.doc.GetChainList().size() - 1], (Chain{{5, 5}, {5, 6}}));
}

TEST(ConversionClickTest, AConvertedMoveThatFillsNoLastLibertyReplaysAsAFlower) {
  PlayHarness h;
  PlayAtariAt(h, 28);
  h.play.OnFlowerConversion();
  // Move 29 goes far from the stone in atari, whose liberty (5, 6) stays open. Stepping back and
  // forward then brings it back as a flower, so the board after a replay can differ from the one
  // that was played.
  ASSERT_EQ(h.Click({1, 9}), "");
  EXPECT_EQ(h.doc.GetBoard().At({1, 9}), kBlack);
  EXPECT_EQ(h.doc.GetColourText(), "黑");
  h.play.OnStepBack();
  h.play.OnStepForward();
  EXPECT_EQ(h.doc.GetBoard().At({1, 9}), kFlower);
  EXPECT_EQ(h.doc.GetColourText(), "华");
}

TEST(ConversionClickTest, TheEligibilityChangesOnlyAfterMovesEndingIn8Or9) {
  PlayHarness h;
  h.PassUntil(16);
  // The flag is set by hand so that a move that leaves it alone can be told from one that works it
  // out again. Moves 17 and 20 leave the 1 standing; 18 and 19 find no chain in atari and clear
  // it.
  EditState(h.doc, [](DocumentState& state) { state.m_nFlowerConvertible = 1; });
  EXPECT_EQ(h.Click({5, 5}), "");  // 17
  EXPECT_EQ(h.doc.GetFlowerConvertible(), 1);
  EXPECT_EQ(h.Click({9, 9}), "");  // 18, no black chain in atari
  EXPECT_EQ(h.doc.GetFlowerConvertible(), 0);
  EditState(h.doc, [](DocumentState& state) { state.m_nFlowerConvertible = 1; });
  EXPECT_EQ(h.Click({1, 1}), "");  // 19, no white chain in atari
  EXPECT_EQ(h.doc.GetFlowerConvertible(), 0);
  EditState(h.doc, [](DocumentState& state) { state.m_nFlowerConvertible = 1; });
  EXPECT_EQ(h.Click({1, 9}), "");  // 20
  EXPECT_EQ(h.doc.GetFlowerConvertible(), 1);
}

}  // namespace
