// The game information and the comments as the user edits them: each edit one step of undo,
// a move that cuts the record takes the comments of the moves it cuts off, and no click copies
// them.
#include <gtest/gtest.h>

#include "play_harness.h"

namespace {

TEST(GameNotes, EditsAreUndoneAndRedoneAndMarkTheGameModified) {
  PlayHarness h;
  EXPECT_EQ(h.Click({3, 3}), "");
  h.doc.SetModifiedFlag(false);
  GameInfo info;
  info.blackPlayer = "秀策";
  info.komi = "0";
  h.play.OnEditGameInfo(info);
  h.play.OnEditComment("a quiet move");
  h.play.OnStepBack();
  h.play.OnEditComment("before the game");
  EXPECT_EQ(h.doc.GetGameInfo(), info);
  EXPECT_EQ(h.doc.GetComments(), (MoveComments{{0, "before the game"}, {1, "a quiet move"}}));
  EXPECT_TRUE(h.doc.IsModified());

  h.play.OnEditComment("");  // takes the comment away
  EXPECT_EQ(h.doc.GetComments(), (MoveComments{{1, "a quiet move"}}));
  h.play.OnEditUndo();
  EXPECT_EQ(h.doc.CommentAt(0), "before the game");
  h.play.OnEditUndo();  // the comment before the first move
  h.play.OnEditUndo();  // the comment on move 1: the step back was no step
  EXPECT_TRUE(h.doc.GetComments().empty());
  h.play.OnEditUndo();
  EXPECT_TRUE(h.doc.GetGameInfo().Empty());
  EXPECT_FALSE(h.doc.IsModified());
  h.play.OnEditRedo();
  h.play.OnEditRedo();
  EXPECT_EQ(h.doc.GetGameInfo(), info);
  EXPECT_EQ(h.doc.CommentAt(1), "a quiet move");

  // The same information again is no change, and no step.
  h.play.OnEditUndo();
  h.play.OnEditRedo();
  h.play.OnEditGameInfo(info);
  h.play.OnEditUndo();
  EXPECT_EQ(h.doc.CommentAt(1), "");
}

TEST(GameNotes, AMoveThatCutsTheRecordTakesTheCommentsOfTheMovesCutOff) {
  PlayHarness h;
  for (const Point p : {Point{3, 3}, Point{7, 7}, Point{3, 7}}) {
    EXPECT_EQ(h.Click(p), "");
    h.play.OnEditComment("move " + std::to_string(h.doc.GetMoveCount()));
  }
  h.play.OnStepBack();
  h.play.OnStepBack();
  EXPECT_EQ(h.Click({5, 5}), "");
  EXPECT_EQ(h.doc.GetComments(), (MoveComments{{1, "move 1"}}));
  h.play.OnEditUndo();
  EXPECT_EQ(h.doc.GetComments(), (MoveComments{{1, "move 1"}, {2, "move 2"}, {3, "move 3"}}));
}

// The comments are held once: a click, its undo and its redo share them with the states kept.
TEST(GameNotes, ClicksShareTheCommentsInsteadOfCopyingThem) {
  PlayHarness h;
  h.play.OnEditComment(std::string(100'000, 'x'));
  GameInfo named;
  named.gameComment = std::string(100'000, 'y');
  h.play.OnEditGameInfo(named);
  const MoveComments* held = &h.doc.GetComments();
  const GameInfo* info = &h.doc.GetGameInfo();
  for (const Point p : {Point{3, 3}, Point{7, 7}, Point{3, 7}}) {
    EXPECT_EQ(h.Click(p), "");
  }
  h.play.OnEditUndo();
  h.play.OnEditRedo();
  EXPECT_EQ(&h.doc.GetComments(), held);
  EXPECT_EQ(&h.doc.GetGameInfo(), info);
}

}  // namespace
