#include "script/frame_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "play/command_ids.h"
#include "play/command_table.h"
#include "play/file_commands.h"
#include "play/play_harness.h"
#include "support/temp_dir.h"

namespace {

// A frame with recent files and both bars shown, whose commands do nothing.
class ShownFrame : public CFrameCommands {
 public:
  void OnPrint() override {}
  void OnPrintPreview() override {}
  void OnPageSetup() override {}
  void OnAppExit() override {}
  void OnViewToolbar() override {}
  void OnViewStatusBar() override {}
  void OnAppAbout() override {}
  void OnHelpContents() override {}
  void OnHelpGuide() override {}
  void OnEngineSettings() override {}
  void OnGameInfo() override {}
  void OnViewCommentPane() override {}
  void OnEditCopy() override {}
  void OnEditPaste() override {}
  bool HasRecentFiles() const override { return true; }
  bool IsToolbarShown() const override { return true; }
  bool IsStatusBarShown() const override { return false; }
  bool IsCommentPaneShown() const override { return true; }
};

CommandState StateOf(const FrameState& state, int id) {
  const auto it = std::ranges::find(state.commands, id, &CommandState::id);
  EXPECT_NE(it, state.commands.end()) << id;
  return it == state.commands.end() ? CommandState{} : *it;
}

// The recent files and the bars are the frame's; without a frame they are off.
TEST(FrameStateTest, TheFramesOwnCommandsAskTheFrame) {
  PlayHarness h;
  const ShownFrame frame;
  const FrameState framed = FrameStateOf(h.play, &frame);
  EXPECT_TRUE(StateOf(framed, ID_FILE_MRU_FILE1).enabled);
  EXPECT_TRUE(StateOf(framed, ID_VIEW_TOOLBAR).checked);
  EXPECT_FALSE(StateOf(framed, ID_VIEW_STATUS_BAR).checked);
  EXPECT_TRUE(StateOf(framed, ID_VIEW_TOOLBAR).showsMode);

  const FrameState bare = FrameStateOf(h.play, nullptr);
  EXPECT_FALSE(StateOf(bare, ID_FILE_MRU_FILE1).enabled);
  EXPECT_FALSE(StateOf(bare, ID_VIEW_TOOLBAR).checked);
  EXPECT_EQ(bare.commands.size(), CommandTable().size());
}

// The modes kept with a game are the view's, not the game's board or capture mode.
TEST(FrameStateTest, KeepsTheViewsModesOnly) {
  PlayHarness h;
  EXPECT_EQ(FrameStateOf(h.play, nullptr).keptModes, std::vector<int>{ID_NUMBERS_NONE});
  for (const int id : {ID_NUMBERS_LAST_TEN, ID_DELETE_STONE_MODE, ID_TOGGLE_CAPTURE_MODE}) {
    ASSERT_TRUE(h.play.OnCommand(id));
  }
  std::vector<int> kept = FrameStateOf(h.play, nullptr).keptModes;
  std::ranges::sort(kept);
  std::vector<int> expected{ID_NUMBERS_LAST_TEN, ID_DELETE_STONE_MODE};
  std::ranges::sort(expected);
  EXPECT_EQ(kept, expected);
}

// Save asks for a name until the document has a file; then it writes under that file's name.
TEST(FrameStateTest, SaveAsksUntilTheDocumentHasAFile) {
  TempDir dir;
  PlayHarness h;
  h.Click({3, 3});
  FrameState state = FrameStateOf(h.play, nullptr);
  EXPECT_EQ(state.title, "Kavo");
  EXPECT_EQ(state.saveTo, "");
  EXPECT_EQ(state.saveName, "Kavo.kvo");
  EXPECT_EQ(state.exportName, "Kavo.sgf");
  ASSERT_TRUE(h.play.OnFileSaveAs((dir.Path() / "game.kvo").string()));
  state = FrameStateOf(h.play, nullptr);
  EXPECT_EQ(state.title, "game.kvo");
  EXPECT_EQ(state.saveTo, "game.kvo");
  EXPECT_EQ(state.saveName, "game.kvo");
  EXPECT_EQ(state.exportName, "game.sgf");
  EXPECT_EQ(state.saveQuestion, SaveQuestion("game.kvo"));
}

// A flower stone converted to black at 1,2 is listed for the page's badge, and only while it
// stands.
TEST(FrameStateTest, TheConvertedStonesAreListed) {
  PlayHarness h;
  for (const Point p : {Point{1, 1}, Point{9, 9}, Point{5, 5}, Point{9, 7}, Point{5, 6},
                        Point{9, 5}, Point{5, 7}, Point{2, 1}}) {
    ASSERT_EQ(h.Click(p), "");
  }
  const auto converted = [&] {
    return nlohmann::json::parse(FrameStateJson(h.play, false))["converted"];
  };
  EXPECT_EQ(converted(), nlohmann::json::array());
  h.play.OnFlowerConversion();
  ASSERT_EQ(h.Click({1, 2}), "");
  EXPECT_EQ(converted(), nlohmann::json::parse("[[1, 2]]"));
  h.play.OnStepBack();
  EXPECT_EQ(converted(), nlohmann::json::array());
}

}  // namespace
