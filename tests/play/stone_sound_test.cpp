#include <gtest/gtest.h>

#include <vector>

#include "play/command_ids.h"
#include "play_harness.h"

namespace {

// The sounds the controller announced, in order.
struct SoundLog {
  std::vector<StoneSound> sounds;
  explicit SoundLog(CClientPlay& play) {
    play.m_stoneSound = [this](StoneSound sound) { sounds.push_back(sound); };
  }
};

using enum StoneSound;

TEST(StoneSound, EachClickedStoneSoundsAndACaptureSoundsOtherwise) {
  PlayHarness h;
  SoundLog log(h.play);
  // White's corner stone at (1, 1) is taken by black's third stone.
  ASSERT_EQ(h.Click({2, 1}), "");
  ASSERT_EQ(h.Click({1, 1}), "");
  ASSERT_EQ(h.Click({1, 2}), "");
  ASSERT_EQ(h.doc.GetBoard().At({1, 1}), kEmpty);
  EXPECT_EQ(log.sounds, (std::vector{Placed, Placed, Captured}));
}

// Nothing that puts stones back on the board sounds: stepping through the record, undo and
// redo, a pass; nor a refused click; nor anything once the sound is off.
TEST(StoneSound, ReplayUndoPassesRefusalsAndTheOptionOffAreSilent) {
  PlayHarness h;
  SoundLog log(h.play);
  ASSERT_EQ(h.Click({2, 1}), "");
  ASSERT_EQ(h.Click({1, 1}), "");
  ASSERT_EQ(h.Click({1, 2}), "");
  log.sounds.clear();
  for (const int id :
       {ID_REWIND_TO_START, ID_RUN_TO_END, ID_STEP_BACK, ID_STEP_FORWARD, ID_STEP_BACK_TEN,
        ID_STEP_FORWARD_TEN, ID_EDIT_UNDO, ID_EDIT_REDO, ID_PASS}) {
    h.play.OnCommand(id);
    EXPECT_TRUE(log.sounds.empty()) << "command " << id;
  }
  EXPECT_NE(h.Click({2, 1}), "");
  EXPECT_TRUE(log.sounds.empty());

  h.play.OnCommand(ID_SOUND);
  EXPECT_FALSE(h.play.IsCommandChecked(ID_SOUND));
  ASSERT_EQ(h.Click({5, 5}), "");
  EXPECT_TRUE(log.sounds.empty());
  h.play.OnCommand(ID_SOUND);
  ASSERT_EQ(h.Click({6, 6}), "");
  EXPECT_EQ(log.sounds, (std::vector{Placed}));
}

// The options change how the game is shown and heard, never the game: no undo step, no unsaved
// change, and a redraw.
TEST(ViewOptionCommands, TurnOverWithoutChangingTheGame) {
  for (const int id : kViewOptionCommands) {
    PlayHarness h;
    ASSERT_EQ(h.Click({3, 3}), "");
    h.doc.SetModifiedFlag(false);
    const bool was = h.play.IsCommandChecked(id);
    const int redraws = h.redraws;
    h.play.OnCommand(id);
    EXPECT_NE(h.play.IsCommandChecked(id), was) << id;
    EXPECT_GT(h.redraws, redraws) << id;
    EXPECT_FALSE(h.doc.IsModified()) << id;
    h.play.OnCommand(ID_EDIT_UNDO);
    EXPECT_NE(h.play.IsCommandChecked(id), was) << "undo took back option " << id;
  }
}

}  // namespace
