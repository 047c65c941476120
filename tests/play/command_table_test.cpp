#include "play/command_table.h"

#include <gtest/gtest.h>

#include "play/command_ids.h"
#include "play/play_harness.h"

namespace {

// Without dialogs or a frame, only the game's own commands run: a file or frame command is not
// one of them and leaves the game as it was.
TEST(CommandTableTest, WithoutAFrameOnlyTheGameCommandsRun) {
  for (const CommandInfo& command : CommandTable()) {
    PlayHarness h;
    h.Click({3, 3});
    h.doc.SetModifiedFlag(true);
    const GameState before(h.doc);
    const bool ran = RunCommand(CommandTarget{h.play}, command.id);
    EXPECT_EQ(ran, command.side == CommandSide::Game) << command.id;
    if (!ran) {
      EXPECT_EQ(GameState(h.doc), before) << command.id;
    }
  }
  PlayHarness h;
  EXPECT_FALSE(RunCommand(CommandTarget{h.play}, 12345));
}

// What the enabling, the check marks and the handler of a record do, seen through the table.
TEST(CommandTableTest, ARecordsFunctionsAnswerForItsCommand) {
  PlayHarness h;
  EXPECT_FALSE(IsCommandEnabled(h.play, nullptr, ID_STEP_BACK));
  EXPECT_FALSE(IsCommandEnabled(h.play, nullptr, ID_EDIT_UNDO));
  EXPECT_FALSE(IsCommandEnabled(h.play, nullptr, ID_FILE_MRU_FILE1));
  EXPECT_TRUE(IsCommandEnabled(h.play, nullptr, 12345));
  EXPECT_TRUE(IsCommandChecked(h.play, nullptr, ID_BOARD_SIZE_9));
  EXPECT_FALSE(IsCommandChecked(h.play, nullptr, ID_VIEW_TOOLBAR));

  ASSERT_TRUE(RunCommand(CommandTarget{h.play}, ID_BOARD_SIZE_13));
  EXPECT_EQ(h.doc.GetBoardSize(), BoardSize::Lines13);
  EXPECT_TRUE(IsCommandChecked(h.play, nullptr, ID_BOARD_SIZE_13));
  EXPECT_FALSE(IsCommandChecked(h.play, nullptr, ID_BOARD_SIZE_9));
  EXPECT_TRUE(IsCommandEnabled(h.play, nullptr, ID_EDIT_UNDO));

  ASSERT_TRUE(RunCommand(CommandTarget{h.play}, ID_NUMBERS_LAST_TEN));
  EXPECT_TRUE(IsCommandChecked(h.play, nullptr, ID_NUMBERS_LAST_TEN));
  EXPECT_FALSE(IsCommandChecked(h.play, nullptr, ID_NUMBERS_NONE));
  EXPECT_TRUE(ShowsItsMode(ID_NUMBERS_NONE));
  EXPECT_FALSE(ShowsItsMode(ID_PASS));
}

}  // namespace
