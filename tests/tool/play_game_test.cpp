// kavo-tool play, driven as a process: moves, refusals, captures, passes, the flower-stone
// conversion, navigation, hand edits and board sizes, read back from its JSON report.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "script/game_json.h"
#include "tool_process.h"

namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

Json Messages(const Words& texts) {
  return Json(texts);
}

TEST(PlayJson, ExampleGameWithAnOccupiedPoint) {
  const Json game = PlayJson({"5,5", "3,3", "5,5"});
  const Json expected = Json::parse(R"({"size": 9, "moveCount": 2, "record": [[5,5],[3,3]],
    "board": [".........", ".........", "..O......", ".........", "....X....",
              ".........", ".........", ".........", "........."],
    "colour": "白", "colLabel": "b", "rowLabel": "2", "status": "白2.b2",
    "captureText": " ", "captureMode": 0, "modified": true,
    "flowerConvertible": 0, "flowerConvert": 0,
    "gameInfo": {"PB": "", "PW": "", "BR": "", "WR": "", "KM": "", "RE": "", "DT": "", "EV": "",
                 "RO": "", "PC": "", "GN": "", "GC": ""},
    "comments": {},
    "messages": ["禁手!有棋子!"],
    "next": {"move": 3, "colour": "black", "convertible": false},
    "forbidden": [], "taken": {"black": 0, "white": 0}})");
  EXPECT_EQ(game, expected);
  // ordered_json compares keys in order too; say so plainly for the reader of a failure.
  std::vector<std::string> keys;
  for (const auto& item : game.items()) {
    keys.push_back(item.key());
  }
  // The last key, arranged, comes only after an arrangement.
  EXPECT_EQ(keys, Words(kGameJsonKeys.begin(), kGameJsonKeys.end() - 1));
}

TEST(PlayJson, FreshDocumentHasEmptyTexts) {
  const Json game = PlayJson({});
  EXPECT_EQ(game["size"], 9);
  EXPECT_EQ(game["moveCount"], 0);
  EXPECT_EQ(game["record"], Json::array());
  EXPECT_EQ(game["board"].size(), 9u);
  for (const char* key : {"colour", "colLabel", "rowLabel", "status", "captureText"}) {
    EXPECT_EQ(game[key], "") << key;
  }
  EXPECT_EQ(game["modified"], false);
  EXPECT_EQ(game["messages"], Json::array());
}

struct RefusalCase {
  const char* name;
  Words actions;  // the last click is the refused one
  std::string_view message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class PlayRefusal : public testing::TestWithParam<RefusalCase> {};

// Each refused click leaves the game exactly as the moves before it left it.
TEST_P(PlayRefusal, ShowsTheTextAndChangesNothing) {
  const RefusalCase& c = GetParam();
  Words before = c.actions;
  before.pop_back();
  Json unchanged = PlayJson(before);
  const Json game = PlayJson(c.actions);
  unchanged["messages"] = Messages({std::string(c.message)});
  EXPECT_EQ(game, unchanged);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PlayRefusal,
    testing::Values(RefusalCase{"Occupied", {"5,5", "5,5"}, "禁手!有棋子!"},
                    // Black in the corner between two white stones that keep two liberties each.
                    RefusalCase{"Suicide", {"5,5", "2,1", "5,6", "1,2", "1,1"}, "禁手!自提!"},
                    // White (4,5) is taken by black 11 at (5,5); white retaking at once is ko.
                    RefusalCase{"Ko",
                                {"4,4", "5,4", "3,5", "6,5", "4,6", "4,5", "1,1", "5,6", "9,9",
                                 "9,1", "5,5", "4,5"},
                                "禁手!打劫!"},
                    // Flower move 9 into a corner closed by two white stones.
                    RefusalCase{"OpponentEye",
                                {"5,5", "2,1", "5,6", "1,2", "5,7", "9,9", "5,8", "9,8", "1,1"},
                                "花子禁手!彼方一气眼!"},
                    // Flower move 9 into a corner beside one white stone, one side still empty.
                    RefusalCase{"OpponentTigersMouth",
                                {"5,5", "2,1", "5,6", "9,9", "5,7", "9,8", "5,8", "9,7", "1,1"},
                                "花子禁手!彼方虎口!"},
                    // Flower move 9 on the last liberty of the black corner stone.
                    RefusalCase{"FillsLastLiberty",
                                {"1,1", "2,1", "5,5", "9,9", "5,6", "9,8", "5,7", "9,7", "1,2"},
                                "花子禁手!花子紧气式提吃!"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST(PlayJson, KoRetakeIsAllowedAfterPlayElsewhere) {
  const Json game = PlayJson({"4,4", "5,4", "3,5", "6,5", "4,6", "4,5", "1,1", "5,6", "9,9", "9,1",
                              "5,5", "8,8", "2,2", "4,5"});
  EXPECT_EQ(game["messages"], Json::array());
  EXPECT_EQ(game["moveCount"], 14);
  EXPECT_EQ(game["board"][4], "..XO.O...");  // white back on (4,5), black (5,5) taken
}

TEST(PlayJson, CaptureTakesTheStoneOffTheBoard) {
  const Json game = PlayJson({"2,1", "1,1", "1,2"});
  EXPECT_EQ(game["board"][0], ".X.......");
  EXPECT_EQ(game["board"][1], "X........");
  EXPECT_EQ(game["moveCount"], 3);
  EXPECT_EQ(game["record"], Json::parse("[[2,1],[1,1],[1,2]]"));
  EXPECT_EQ(game["status"], "黑3.d3");
  EXPECT_EQ(game["captureText"], " ");
}

TEST(PlayJson, FlowerStonesAreTheNinthAndTenthMoves) {
  const Json game =
      PlayJson({"1,1", "2,1", "3,1", "4,1", "5,1", "6,1", "7,1", "8,1", "1,9", "9,9", "5,5"});
  EXPECT_EQ(game["board"][0], "XOXOXOXO.");
  EXPECT_EQ(game["board"][8], "*.......*");
  EXPECT_EQ(game["status"], "黑11.00");
  const Json ninth = PlayJson({"1,1", "2,1", "3,1", "4,1", "5,1", "6,1", "7,1", "8,1", "1,9"});
  EXPECT_EQ(ninth["status"], "华9.dd");
  const Json tenth =
      PlayJson({"1,1", "2,1", "3,1", "4,1", "5,1", "6,1", "7,1", "8,1", "1,9", "9,9"});
  EXPECT_EQ(tenth["status"], "花10.4d");
}

TEST(PlayJson, PassesUseTheirPointsAndLabels) {
  const Json one = PlayJson({"pass"});
  EXPECT_EQ(one["record"], Json::parse("[[11,10]]"));
  EXPECT_EQ(one["status"], "黑1.6e");
  EXPECT_EQ(one["colLabel"], "6");
  EXPECT_EQ(one["rowLabel"], "e");
  EXPECT_EQ(one["modified"], true);
  EXPECT_EQ(one["board"], PlayJson({})["board"]);

  const Json toEight = PlayJson({"5,5", "pass8"});
  EXPECT_EQ(toEight["moveCount"], 8);
  EXPECT_EQ(toEight["record"], Json::parse("[[5,5],[11,11],[11,11],[11,11],[11,11],[11,11],"
                                           "[11,11],[11,11]]"));
  EXPECT_EQ(toEight["status"], "白8.6f");

  // At move 8 or 9 the pass to eight records nothing.
  EXPECT_EQ(PlayJson({"5,5", "pass8", "pass8"})["moveCount"], 8);
  EXPECT_EQ(PlayJson({"5,5", "pass8", "1,1", "pass8"})["moveCount"], 9);

  const Json big = PlayJson({"--size", "19", "pass", "pass8"});
  EXPECT_EQ(big["record"][0], Json::parse("[21,20]"));
  EXPECT_EQ(big["record"][1], Json::parse("[21,21]"));
  EXPECT_EQ(big["status"], "白8.11k");

  // Passes on the ninth and tenth moves are flowers.
  EXPECT_EQ(PlayJson({"pass8", "pass"})["status"], "华9.6e");
  EXPECT_EQ(PlayJson({"pass8", "pass", "pass"})["status"], "花10.6e");
}

// Moves 1..17: black in the corner at (1,1), then passes and two flowers far away; white 18 at
// (2,1) leaves the black stone one liberty, (1,2).
const Words kAtariAtEighteen{"1,1",  "pass8", "9,9",  "9,1",  "pass", "pass",
                             "pass", "pass",  "pass", "pass", "pass", "2,1"};

Words With(Words actions, const Words& more) {
  actions.insert(actions.end(), more.begin(), more.end());
  return actions;
}

TEST(PlayJson, ConversionTurnsMoveNineteenIntoABlackStone) {
  const Json armed = PlayJson(With(kAtariAtEighteen, {"1,2", "convert"}));
  EXPECT_EQ(armed["moveCount"], 18);
  EXPECT_EQ(armed["flowerConvertible"], 1);
  EXPECT_EQ(armed["flowerConvert"], 1);
  EXPECT_EQ(armed["messages"],
            Messages({"花子禁手!花子紧气式提吃!", "花子条件变黑白，请另下黑子或白子!"}));

  const Json game = PlayJson(With(kAtariAtEighteen, {"convert", "1,2"}));
  EXPECT_EQ(game["moveCount"], 19);
  EXPECT_EQ(game["board"][0], "XO......*");
  EXPECT_EQ(game["board"][1], "X........");
  EXPECT_EQ(game["status"], "黑19.d3");
  EXPECT_EQ(game["flowerConvert"], 0);
  EXPECT_EQ(game["flowerConvertible"], 0);

  // The record keeps no mark of the conversion: the replay takes it from the position, and
  // (1,2) fills the black stone's last liberty, so it comes back black.
  const Json replayed = PlayJson(With(kAtariAtEighteen, {"convert", "1,2", "back", "forward"}));
  EXPECT_EQ(replayed["board"], game["board"]);
  EXPECT_EQ(replayed["colour"], "黑");
}

TEST(PlayJson, ConversionIsRefusedWithoutAtari) {
  // Move 8 (a pass) put nothing in atari.
  const Json refused = PlayJson({"5,5", "pass8", "convert"});
  EXPECT_EQ(refused["messages"],
            Messages({"*8手或*9手棋子非叫吃对方棋串状态，禁用花子条件变黑白!"}));
  EXPECT_EQ(refused["flowerConvert"], 0);
  // After a move ending in 0 (here the flower 20) the command does nothing and shows nothing.
  const Json silent = PlayJson(With(kAtariAtEighteen, {"convert", "1,2", "5,5", "convert"}));
  EXPECT_EQ(silent["messages"], Messages({"花子条件变黑白，请另下黑子或白子!"}));
  EXPECT_EQ(silent["flowerConvert"], 0);
}

TEST(PlayJson, NavigationKeepsTheRecordAhead) {
  const Words game{"5,5", "3,3", "7,7", "4,4"};
  const Json back = PlayJson(With(game, {"back"}));
  EXPECT_EQ(back["moveCount"], 3);
  EXPECT_EQ(back["record"].size(), 4u);
  EXPECT_EQ(back["board"][3], ".........");
  EXPECT_EQ(back["status"], "黑3.2b");
  EXPECT_EQ(back["modified"], true);

  // Rewinding keeps the texts of the last stone replayed; only the status line goes.
  const Json start = PlayJson(With(game, {"back", "start"}));
  EXPECT_EQ(start["moveCount"], 0);
  EXPECT_EQ(start["record"].size(), 4u);
  EXPECT_EQ(start["board"], PlayJson({})["board"]);
  EXPECT_EQ(start["status"], "");
  EXPECT_EQ(start["colour"], "黑");
  EXPECT_EQ(start["colLabel"], "2");
  EXPECT_EQ(start["rowLabel"], "b");

  EXPECT_EQ(PlayJson(With(game, {"start", "forward"}))["moveCount"], 1);
  EXPECT_EQ(PlayJson(With(game, {"start", "end"})), PlayJson(game));
  EXPECT_EQ(PlayJson(With(game, {"back10"}))["moveCount"], 0);
  EXPECT_EQ(PlayJson(With(game, {"back10", "forward10"})), PlayJson(game));
  // At either end the commands are disabled and nothing happens.
  EXPECT_EQ(PlayJson(With(game, {"forward", "end", "forward10"})), PlayJson(game));

  // A move after stepping back cuts the record there.
  const Json cut = PlayJson(With(game, {"back", "back", "9,9"}));
  EXPECT_EQ(cut["record"], Json::parse("[[5,5],[3,3],[9,9]]"));
  EXPECT_EQ(cut["status"], "黑3.4d");
}

TEST(PlayJson, ManualCaptureAndRightClickDeletions) {
  const Json manual = PlayJson({"capture", "2,1", "1,1", "1,2"});
  EXPECT_EQ(manual["captureMode"], 1);
  EXPECT_EQ(manual["captureText"], "全局手动提吃");
  EXPECT_EQ(manual["board"][0], "OX.......");

  // Without a mode the right click deletes nothing.
  EXPECT_EQ(PlayJson({"capture", "2,1", "1,1", "1,2", "rclick:1,1"}), manual);

  const Json taken = PlayJson({"capture", "2,1", "1,1", "1,2", "chainmode", "rclick:1,1"});
  EXPECT_EQ(taken["board"][0], ".X.......");
  EXPECT_EQ(taken["moveCount"], 3);
  EXPECT_EQ(taken["record"], manual["record"]);

  // The chain mode takes the whole chain, the stone mode one stone.
  const Words chain{"1,1", "9,1", "2,1", "9,2", "3,1", "9,3"};
  EXPECT_EQ(PlayJson(With(chain, {"chainmode", "rclick:2,1"}))["board"][0], "........O");
  EXPECT_EQ(PlayJson(With(chain, {"stonemode", "rclick:2,1"}))["board"][0], "X.X.....O");

  // A replay brings the deleted stones back; the manual mode still keeps the dead one.
  const Json replayed =
      PlayJson({"capture", "2,1", "1,1", "1,2", "chainmode", "rclick:1,1", "back", "forward"});
  EXPECT_EQ(replayed["board"], manual["board"]);

  // Toggling twice returns to automatic capture; the text changes with the next stone only.
  const Json twice = PlayJson({"capture", "5,5", "capture"});
  EXPECT_EQ(twice["captureMode"], 2);
  EXPECT_EQ(twice["captureText"], "全局手动提吃");
  EXPECT_EQ(PlayJson({"capture", "5,5", "capture", "2,1", "1,1", "1,2"})["board"][0], ".O.......");
}

TEST(PlayJson, BoardSizeSwitchesStartANewGame) {
  const Json thirteen = PlayJson({"5,5", "size13"});
  EXPECT_EQ(thirteen["size"], 13);
  EXPECT_EQ(thirteen["moveCount"], 0);
  EXPECT_EQ(thirteen["record"], Json::array());
  EXPECT_EQ(thirteen["modified"], false);
  ASSERT_EQ(thirteen["board"].size(), 13u);
  EXPECT_EQ(thirteen["board"][0], std::string(13, '.'));

  const Json nineteen = PlayJson({"size19", "10,10", "19,19"});
  EXPECT_EQ(nineteen["board"].size(), 19u);
  EXPECT_EQ(nineteen["status"], "白2.9i");

  // A point beyond the board is ignored like a click beside it.
  const Json small = PlayJson({"size19", "size9", "10,10", "0,5", "-1,3", "5,5"});
  EXPECT_EQ(small["size"], 9);
  EXPECT_EQ(small["record"], Json::parse("[[5,5]]"));
  EXPECT_EQ(small["messages"], Json::array());
  EXPECT_EQ(PlayJson({"--size", "13", "7,7"})["status"], "黑1.00");

  // New keeps the board size and forgets the game, without asking about saving it.
  const Json renewed = PlayJson({"size13", "7,7", "new"});
  EXPECT_EQ(renewed["size"], 13);
  EXPECT_EQ(renewed["moveCount"], 0);
  EXPECT_EQ(renewed["modified"], false);
  EXPECT_EQ(renewed["messages"], Json::array());
}

}  // namespace
