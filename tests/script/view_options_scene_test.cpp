/*
 * Checks how the view options reach what the user sees: labels beside the board, the status line,
 * move numbers, and the JSON given to the page. Most tests drive a PlayHarness with clicks and
 * commands, then take a fresh scene or frame state, since one taken earlier does not follow later
 * commands. The harness's play and document are read side by side, so expected texts come from the
 * same game. The kept modes are also replayed on a second harness to show that they rebuild the
 * options.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "play/command_ids.h"
#include "play/play_harness.h"
#include "script/board_labels.h"
#include "script/frame_state.h"
#include "script/scene_description.h"

namespace {

// One line number k is tried both as a column and as a row, so each case pins two labels.
struct UsualLabelCase {
  BoardSize size;
  int32_t k;
  const char* column;
  const char* row;
};

// Columns skip I; rows count up from the bottom line.
TEST(UsualLabels, ColumnsSkipIAndRowsCountFromTheBottom) {
  const UsualLabelCase cases[] = {
      {BoardSize::Lines19, 1, "A", "19"}, {BoardSize::Lines19, 8, "H", "12"},
      {BoardSize::Lines19, 9, "J", "11"}, {BoardSize::Lines19, 19, "T", "1"},
      {BoardSize::Lines13, 13, "N", "1"}, {BoardSize::Lines9, 9, "J", "1"},
      {BoardSize::Lines9, 1, "A", "9"},
  };
  for (const UsualLabelCase& c : cases) {
    SCOPED_TRACE(testing::Message() << LineCount(c.size) << " lines, line " << c.k);
    EXPECT_EQ(ColumnLabel(c.k, c.size, LabelStyle::Usual), c.column);
    EXPECT_EQ(RowLabel(c.k, c.size, LabelStyle::Usual), c.row);
    EXPECT_FALSE(IsBoldLabel(c.k, c.size, LabelStyle::Usual));
    // Leaving out the style must mean FromCentre, so callers that name none keep those labels.
    EXPECT_EQ(ColumnLabel(c.k, c.size, LabelStyle::FromCentre), ColumnLabel(c.k, c.size));
    EXPECT_EQ(RowLabel(c.k, c.size, LabelStyle::FromCentre), RowLabel(c.k, c.size));
  }
  // Column 4 is D, and row 16 of 19 counts as 19 - 16 + 1 = 4 from the bottom.
  EXPECT_EQ(UsualPointLabel({4, 16}, BoardSize::Lines19), "D4");
  EXPECT_EQ(UsualPointLabel({10, 10}, BoardSize::Lines19), "K10");
  EXPECT_EQ(UsualPointLabel(PassPoint(BoardSize::Lines9), BoardSize::Lines9), "");
}

// The status line names the last point in the usual way while the option is on; a pass keeps
// the program's own name, and off the option everything is as it always was.
TEST(UsualCoordinates, TheStatusLineNamesTheLastStoneAsGoPlayersDo) {
  PlayHarness h;
  ASSERT_EQ(h.Click({4, 4}), "");
  const SceneDescription before = DescribeScene(h.play);
  EXPECT_EQ(before.statusText, StatusText(h.doc));
  EXPECT_EQ(before.labels, LabelStyle::FromCentre);
  h.play.OnCommand(ID_USUAL_COORDINATES);
  const SceneDescription usual = DescribeScene(h.play);
  // Row 4 reads as 6 because the harness's board has 9 lines: 9 - 4 + 1 = 6.
  EXPECT_EQ(usual.statusText, h.doc.GetColourText() + "1.D6");
  EXPECT_EQ(usual.labels, LabelStyle::Usual);
  h.play.OnPass();
  EXPECT_EQ(DescribeScene(h.play).statusText, StatusText(h.doc));
}

TEST(CentredNumbers, EachNumberKnowsTheStoneItStandsOn) {
  PlayHarness h;
  ASSERT_EQ(h.Click({3, 3}), "");
  ASSERT_EQ(h.Click({5, 5}), "");
  h.play.OnCommand(ID_NUMBERS_ALL);
  EXPECT_FALSE(DescribeScene(h.play).centredNumbers);
  h.play.OnCommand(ID_CENTRED_NUMBERS);
  const SceneDescription scene = DescribeScene(h.play);
  EXPECT_TRUE(scene.centredNumbers);
  // Without this size check an empty list would pass the loop below unnoticed.
  ASSERT_EQ(scene.numbers.size(), 2U);
  for (const SceneDescription::Number& number : scene.numbers) {
    EXPECT_EQ(number.onBlack, h.doc.GetBoard().At(number.point) == kBlack);
  }
}

// A frame brings the options back by running the kept ones on a new game: only those that
// stand otherwise than in a new window are kept, since running one turns it over.
TEST(KeptOptions, RunningTheKeptModesOnANewGameGivesTheSameOptions) {
  // The empty list covers a game whose options were never touched; the last one mixes an option
  // with a numbers mode.
  const std::vector<std::vector<int>> changes = {
      {}, {ID_SOUND}, {ID_CENTRED_NUMBERS, ID_USUAL_COORDINATES}, {ID_SOUND, ID_NUMBERS_LAST}};
  for (const std::vector<int>& ids : changes) {
    PlayHarness h;
    for (const int id : ids) {
      h.play.OnCommand(id);
    }
    PlayHarness again;
    for (const int id : FrameStateOf(h.play, nullptr).keptModes) {
      again.play.OnCommand(id);
    }
    EXPECT_EQ(again.play.m_viewOptions, h.play.m_viewOptions) << ids.size();
    // The kept list carries the numbers mode too, so comparing it covers more than the options.
    EXPECT_EQ(FrameStateOf(again.play, nullptr).keptModes, FrameStateOf(h.play, nullptr).keptModes);
  }
  PlayHarness fresh;
  // The list itself need not be empty here, as a numbers mode is kept even for a new game.
  for (const int id : kViewOptionCommands) {
    EXPECT_EQ(std::ranges::count(FrameStateOf(fresh.play, nullptr).keptModes, id), 0) << id;
  }
}

TEST(FrameStateJson, TellsThePageTheOptionsAndTheStatusLine) {
  PlayHarness h;
  ASSERT_EQ(h.Click({4, 4}), "");
  auto view = nlohmann::json::parse(FrameStateJson(h.play, false));
  EXPECT_EQ(view["status"], StatusText(h.doc));
  EXPECT_EQ(view["centredNumbers"], false);
  EXPECT_EQ(view["usualCoordinates"], false);
  h.play.OnCommand(ID_USUAL_COORDINATES);
  h.play.OnCommand(ID_CENTRED_NUMBERS);
  // The parsed view is a copy, so it must be built again after the commands.
  view = nlohmann::json::parse(FrameStateJson(h.play, false));
  EXPECT_EQ(view["status"], h.doc.GetColourText() + "1.D6");
  EXPECT_EQ(view["centredNumbers"], true);
  EXPECT_EQ(view["usualCoordinates"], true);
}

}  // namespace
