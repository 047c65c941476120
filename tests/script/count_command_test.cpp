// The count as a command of the table, on positions played by clicks: the points of each side,
// the komi and the result, the territory and the text of the scene, and how long the count is
// kept.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <ostream>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "play/command_ids.h"
#include "play/command_table.h"
#include "play/play_harness.h"
#include "script/frame_state.h"
#include "script/scene_description.h"

namespace {

struct CountCommandCase {
  const char* what;
  Diagram rows;
  double komi;
  int32_t black;
  int32_t white;
  // Whom each point counts for: 'X' black, 'O' white, '.' nobody; rows not given are nobody's.
  Diagram owners;
  const char* shown;
};

void PrintTo(const CountCommandCase& c, std::ostream* os) {
  *os << c.what;
}

class CountCommandTest : public testing::TestWithParam<CountCommandCase> {};

TEST_P(CountCommandTest, CountsTheBoardAndShowsItsTerritory) {
  const CountCommandCase& c = GetParam();
  PlayHarness h;
  ASSERT_TRUE(h.PlayStones(c.rows));
  h.play.m_dKomi = c.komi;
  ASSERT_EQ(DescribeScene(h.play).territory.size(), 0U);
  ASSERT_TRUE(RunCommand(CommandTarget{h.play}, ID_COUNT));

  const GameCount* count = h.play.KeptCount();
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->black, c.black);
  EXPECT_EQ(count->white, c.white);
  EXPECT_EQ(count->komi, c.komi);

  const SceneDescription scene = DescribeScene(h.play);
  EXPECT_EQ(scene.countText, c.shown);
  std::vector<PointState> owners(scene.points.size(), kEmpty);
  for (const DiagramStone& owned : StonesOf(c.owners)) {
    owners[scene.IndexOf(owned.point)] = owned.state;
  }
  EXPECT_EQ(scene.territory, owners);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, CountCommandTest,
    testing::Values(
        // Black closes the corner; the rest touches both colours and is nobody's.
        CountCommandCase{"corner",
                         {". X", "X . . . O"},
                         7.5,
                         3,
                         1,
                         {"X X", "X . . . O"},
                         "数子：黑 3，白 1，贴目 7.5，白胜 5.5"},
        // Each side walls off its own half of the board.
        CountCommandCase{"walls",
                         {". . . X O . . . .", ". . . X O . . . .", ". . . X O . . . .",
                          ". . . X O . . . .", ". . . X O . . . .", ". . . X O . . . .",
                          ". . . X O . . . .", ". . . X O . . . .", ". . . X O . . . ."},
                         0.5,
                         36,
                         45,
                         std::vector<std::string>(9, "X X X X O O O O O"),
                         "数子：黑 36，白 45，贴目 0.5，白胜 9.5"},
        // Flower stones decide nothing: the corner behind them touches no colour, and the
        // board beyond touches black alone.
        CountCommandCase{"flower corner",
                         {". * . . . . . . .", "* . . . . . . . .", ". . . . X"},
                         -10,
                         78,
                         0,
                         {". . X X X X X X X", ". X X X X X X X X", "X X X X X X X X X",
                          "X X X X X X X X X", "X X X X X X X X X", "X X X X X X X X X",
                          "X X X X X X X X X", "X X X X X X X X X", "X X X X X X X X X"},
                         "数子：黑 78，白 0，贴目 -10，黑胜 88"}),
    [](const testing::TestParamInfo<CountCommandCase>& info) {
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// The count keeps the game as it is: no undo step, nothing modified, the same record; it lasts
// over a change of how the board is shown and ends with the next change of the board.
TEST(CountCommand, KeepsTheGameAndLastsUntilTheBoardChanges) {
  PlayHarness h;
  h.Click({5, 5});
  h.doc.SetModifiedFlag(false);
  const GameState before(h.doc);
  const bool couldRedo = h.play.CanRedo();
  const int redraws = h.redraws;
  ASSERT_TRUE(RunCommand(CommandTarget{h.play}, ID_COUNT));
  EXPECT_EQ(GameState(h.doc), before);
  EXPECT_EQ(h.play.CanRedo(), couldRedo);
  EXPECT_EQ(h.redraws, redraws + 1);
  ASSERT_NE(h.play.KeptCount(), nullptr);

  ASSERT_TRUE(RunCommand(CommandTarget{h.play}, ID_NUMBERS_ALL));
  EXPECT_NE(h.play.KeptCount(), nullptr);
  EXPECT_FALSE(DescribeScene(h.play).countText.empty());

  h.play.OnEditUndo();
  EXPECT_EQ(h.doc.GetMoveCount(), 0);
  EXPECT_EQ(h.play.KeptCount(), nullptr);
  h.play.OnEditRedo();
  EXPECT_EQ(h.play.KeptCount(), nullptr);
  const SceneDescription scene = DescribeScene(h.play);
  EXPECT_TRUE(scene.territory.empty());
  EXPECT_TRUE(scene.countText.empty());

  // A right click that takes a stone off changes the board too.
  ASSERT_TRUE(RunCommand(CommandTarget{h.play}, ID_COUNT));
  h.play.OnDeleteStoneMode();
  h.play.OnRButtonDown({5, 5});
  EXPECT_EQ(h.play.KeptCount(), nullptr);
}

// The page reads the kept count from the frame's state: its text and whom each point counts for.
TEST(CountCommand, ThePagesStateCarriesTheKeptCount) {
  PlayHarness h;
  ASSERT_TRUE(h.PlayStones({". X", "X . . . O"}));
  const auto count = [&h] { return nlohmann::json::parse(FrameStateJson(h.play, false))["count"]; };
  EXPECT_TRUE(count().is_null());
  ASSERT_TRUE(RunCommand(CommandTarget{h.play}, ID_COUNT));
  EXPECT_EQ(count()["text"], "数子：黑 3，白 1，贴目 7.5，白胜 5.5");
  const nlohmann::json rows = count()["territory"];
  ASSERT_EQ(rows.size(), 9U);
  EXPECT_EQ(rows[0], "XX.......");
  EXPECT_EQ(rows[1], "X...O....");
  EXPECT_EQ(rows[8], ".........");
}

// The command is in the 功能 menu with its key, and the word "count" is a game command.
TEST(CountCommand, IsInTheFunctionMenuWithItsKeyAndWord) {
  const CommandInfo* command = FindGameCommand("count");
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->id, ID_COUNT);
  EXPECT_FALSE(command->changesGame);
  const auto menus = MenuBar();
  const auto function = std::ranges::find(menus, std::string_view("功能(&G)"), &MenuInfo::title);
  ASSERT_NE(function, menus.end());
  EXPECT_NE(std::ranges::find(function->items, ID_COUNT), function->items.end());
  const auto keys = KeyBindings();
  const auto key = std::ranges::find(keys, ID_COUNT, &KeyBinding::id);
  ASSERT_NE(key, keys.end());
  EXPECT_TRUE(command->menuText.ends_with(std::string("\t") + std::string(key->keys)));
  EXPECT_EQ(std::ranges::count(keys, key->keys, &KeyBinding::keys), 1);
}

}  // namespace
