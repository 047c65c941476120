// Kavo's player and count through kavo-tool, driven as a process: the count action of play,
// play against Kavo's player in engine mode, and matches of Kavo's player against the random
// player, their records and their repeatability.
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "tool_process.h"

namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

struct CountCase {
  const char* what;
  Words args;
  int black;
  int white;
  double komi;
  const char* result;
};

void PrintTo(const CountCase& c, std::ostream* os) {
  *os << c.what;
}

class PlayCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(PlayCountTest, AddsTheCountOfTheBoardAsItStands) {
  const CountCase& c = GetParam();
  const Json game = PlayJson(c.args);
  const Json expected = {
      {"black", c.black}, {"white", c.white}, {"komi", c.komi}, {"result", c.result}};
  EXPECT_EQ(game["count"], expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, PlayCountTest,
    testing::Values(
        CountCase{"one_stone", {"5,5", "count"}, 81, 0, 7.5, "B+73.5"},
        CountCase{"shared_with_komi", {"--komi", "0.5", "5,5", "4,4", "count"}, 1, 1, 0.5, "W+0.5"},
        // A pass writes its colour off the board, where nothing is counted.
        CountCase{"after_a_pass", {"5,5", "pass", "count"}, 81, 0, 7.5, "B+73.5"},
        // A mode that leaves the board as it is keeps the count.
        CountCase{"kept_over_a_mode", {"5,5", "count", "chainmode"}, 81, 0, 7.5, "B+73.5"},
        // In manual capture the dead white stone stays and counts until it is taken off by
        // hand.
        CountCase{
            "dead_stone_left", {"capture", "2,1", "1,1", "1,2", "count"}, 80, 1, 7.5, "B+71.5"},
        CountCase{"dead_stone_taken",
                  {"capture", "2,1", "1,1", "1,2", "chainmode", "rclick:1,1", "count"},
                  81,
                  0,
                  7.5,
                  "B+73.5"}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.what); });

TEST(PlayCount, TextReportEndsWithTheCountAndOnlyTheActionAddsIt) {
  const ToolRun run = RunTool({"play", "--komi", "9", "5,5", "count"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.ends_with("count: black 81, white 0, komi 9: B+72 (黑胜 72)\n")) << run.out;
  EXPECT_FALSE(PlayJson({"5,5"}).contains("count"));
  // The count lasts until the board changes, also when it changes back; the count is no step
  // of the undo history.
  for (const Words& args : {Words{"5,5", "count", "4,4"}, Words{"5,5", "count", "back", "forward"},
                            Words{"5,5", "count", "undo", "redo"}}) {
    EXPECT_FALSE(PlayJson(args).contains("count")) << args.back();
  }
  const Json undone = PlayJson({"5,5", "4,4", "count", "undo"});
  EXPECT_EQ(undone["moveCount"], 1);
  EXPECT_FALSE(undone.contains("count"));
  EXPECT_EQ(RunTool({"play", "--komi", "x", "count"}).status, 2);
}

// Each click in engine mode is a turn: the human's stone, then Kavo's player's, of whatever
// colour the sequence gives, flower stones included, all allowed by the rules.
TEST(PlayAgainstKavo, AnswersEveryClickWithAMoveOfTheSequence) {
  const Json game = PlayJson(
      {"--engine", "kavo:1", "--seed", "3", "mode", "5,5", "3,3", "7,7", "3,7", "7,3", "mode"});
  EXPECT_EQ(game["messages"], Json::array());
  ASSERT_EQ(game["moveCount"], 10);
  int black = 0;
  int white = 0;
  int flower = 0;
  for (const auto& row : game["board"]) {
    for (const char c : row.get<std::string>()) {
      black += c == 'X';
      white += c == 'O';
      flower += c == '*';
    }
  }
  EXPECT_EQ(black + white + flower, 10);
  EXPECT_EQ(flower, 2);
  // The same seed gives the same answers.
  EXPECT_EQ(PlayJson({"--engine", "kavo:1", "--seed", "3", "mode", "5,5", "3,3", "7,7", "3,7",
                      "7,3", "mode"})["record"],
            game["record"]);
  EXPECT_EQ(RunTool({"play", "--engine", "kavo:0", "mode", "5,5"}).status, 0);
}

// The human's pass is answered by the player's move; the player's own pass is recorded, and a
// second pass in a row ends the game with the count in the report. A GTP engine's turn knows
// none of this: a pass there is the human's alone.
TEST(PlayAgainstKavo, AnswersAPassAndTwoPassesCountTheGame) {
  // One stone each, white's move passed: black, losing by komi as it stands, plays a stone.
  const Words before{"pass", "5,5", "4,4"};
  Words args{"--engine", "kavo:1", "--seed", "3"};
  args.insert(args.end(), before.begin(), before.end());
  args.insert(args.end(), {"mode", "pass"});
  const Json answered = PlayJson(args);
  EXPECT_EQ(answered["messages"], Json::array());
  ASSERT_EQ(answered["moveCount"], 5);
  EXPECT_NE(answered["board"], PlayJson(before)["board"]);
  EXPECT_FALSE(answered.contains("count"));

  // White alone on the board: after black's pass white, which wins as it stands, passes too.
  const Json ended = PlayJson({"--engine", "kavo:1", "--seed", "3", "pass", "5,5", "mode", "pass"});
  ASSERT_EQ(ended["moveCount"], 4);
  EXPECT_EQ(ended["messages"], Json::array({"Kavo棋手虚着一手"}));
  const Json count = {{"black", 0}, {"white", 81}, {"komi", 7.5}, {"result", "W+88.5"}};
  EXPECT_EQ(ended["count"], count);
  EXPECT_EQ(ended["board"], PlayJson({"pass", "5,5"})["board"]);
  // Undo takes back the player's pass with the human's, and the count with them.
  const Json undone =
      PlayJson({"--engine", "kavo:1", "--seed", "3", "pass", "5,5", "mode", "pass", "undo"});
  EXPECT_EQ(undone["moveCount"], 2);
  EXPECT_FALSE(undone.contains("count"));
}

Json MatchJson(const Words& args) {
  Words all{"match", "--json"};
  all.insert(all.end(), args.begin(), args.end());
  const ToolRun run = RunTool(all);
  EXPECT_EQ(run.status, 0) << run.err;
  return Json::parse(run.out, nullptr, false);
}

// Kavo's player at a small budget beats the random player in every game, with either colour;
// each game's record opens and counts as the summary says.
TEST(Match, KavoBeatsRandomInEveryGame) {
  const TempDir dir;
  const Json match = MatchJson({"kavo", "random", "--games", "4", "--playouts", "300", "-j", "2",
                                "--out-dir", dir.Path().string()});
  ASSERT_EQ(match["games"].size(), 4u);
  EXPECT_EQ(match["wins"], Json::parse("[4.0, 0.0]"));
  EXPECT_GT(match["mean_result"].get<double>(), 0);
  for (std::size_t i = 0; i < 4; ++i) {
    const Json& game = match["games"][i];
    EXPECT_EQ(game["black"], i % 2 == 0 ? "kavo" : "random");
    EXPECT_EQ(game["count"]["result"].get<std::string>()[0], i % 2 == 0 ? 'B' : 'W');
    EXPECT_LE(game["moves"].get<int>(), 4 * 81);
    const std::string record = game["record"];
    EXPECT_TRUE(std::filesystem::exists(record));
    const Json replayed = PlayJson({"--open", record, "end", "count"});
    EXPECT_EQ(replayed["moveCount"], game["moves"]);
    EXPECT_EQ(replayed["count"], game["count"]);
  }
}

TEST(Match, KavoOnTwoThreadsBeatsRandom) {
  const Json match =
      MatchJson({"random", "kavo", "--games", "1", "--playouts", "300", "--threads", "2"});
  EXPECT_EQ(match["wins"], Json::parse("[0.0, 1.0]"));
}

TEST(Match, RepeatsItsGamesFromASeedWithAPlayoutBudget) {
  const Words args{"kavo:2", "kavo", "--games", "2", "--playouts", "60", "--seed", "9", "-j", "2"};
  const Json first = MatchJson(args);
  const Json second = MatchJson(args);
  ASSERT_TRUE(first.contains("games"));
  EXPECT_EQ(first["games"], second["games"]);
}

TEST(Match, RefusesPlayersAndBudgetsItCannotUse) {
  for (const Words& args :
       {Words{"match", "kavo:11", "random"}, Words{"match", "kavo:x", "random"},
        Words{"match", "kavo", "random", "--seconds", "1", "--playouts", "5"},
        Words{"match", "kavo"}, Words{"match", "kavo", "random", "--size", "10"},
        Words{"match", "kavo", "random", "--games", "0"}}) {
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, 2) << args[1] << " " << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(Match, TextSummaryNamesWinsShareAndSpeed) {
  const ToolRun run =
      RunTool({"match", "random", "random", "--games", "3", "--size", "13", "--seed", "4"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("game 3: black random, white random: "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(" of 3 games\n"), std::string::npos);
  EXPECT_NE(run.out.find("(95 % interval "), std::string::npos);
  EXPECT_NE(run.out.find(" games/s, "), std::string::npos);
}

}  // namespace
