// kavo-tool play keeping games whole: the board of an imported or opened game, SGF files opened
// as games, the arrangement shown where the counter stands, and the actions undo, redo and
// paste:PATH.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "record_bytes.h"
#include "sample_games.h"
#include "support/temp_dir.h"
#include "tool_process.h"

namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

// The report without its messages: the game alone.
Json GameOf(Json report) {
  // The report is taken by value, so the caller's copy keeps its messages. They are dropped
  // because two runs can reach the same game by different actions and still differ in what they
  // said.
  report.erase("messages");
  return report;
}

// The left list is copied, so shared lists such as kOpening stay unchanged when a test builds
// longer runs from them.
Words Join(Words words, const Words& more) {
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

// googletest builds a new fixture object for each test, so files written under one name in two
// tests do not meet.
class PlayGames : public testing::Test {
 protected:
  TempDir m_dir;

  // Returns the path, so a call can stand inside an action word, as in "import:" + Text(...).
  std::string Text(const std::string& name, std::string_view text) {
    const std::string path = m_dir.File(name);
    WriteText(path, text);
    return path;
  }
};

TEST_F(PlayGames, AnImportOfAnotherBoardStartsANewGameOnIt) {
  // SGF letters count from a = 1, column first: pd is (16, 4) and dp is (4, 16). The empty W[] is
  // a pass, recorded off the board at (size + 2, size + 1), here (21, 20).
  const std::string big = Text("big.sgf", "(;SZ[19];B[pd];W[];B[dp])");
  const Json game = PlayJson({"5,5", "import:" + big});
  EXPECT_EQ(game["messages"], Json::array());
  EXPECT_EQ(game["size"], 19);
  EXPECT_EQ(game["record"], Json::parse("[[16,4],[21,20],[4,16]]"));
  // The click at 5,5 is gone with its board, and the imported moves wait in the record with the
  // counter at 0 until "end" steps through them.
  EXPECT_EQ(game["moveCount"], 0);
  EXPECT_EQ(game["modified"], true);
  EXPECT_EQ(PlayJson({"5,5", "import:" + big, "end"})["status"], "黑3.ff");

  // A game without SZ is a 19-line game; one of 13 lines goes on 13.
  EXPECT_EQ(PlayJson({"import:" + Text("plain.sgf", "(;B[aa])")})["size"], 19);
  // The pass point tells the board: (15, 14) belongs to 13 lines, whereas a game left on 19 would
  // have recorded (21, 20).
  EXPECT_EQ(PlayJson({"size19", "import:" + Text("mid.sgf", "(;SZ[13];B[])")})["record"],
            Json::parse("[[15,14]]"));

  // Undo brings back the game that was put aside.
  EXPECT_EQ(GameOf(PlayJson({"5,5", "import:" + big, "undo"})), GameOf(PlayJson({"5,5"})));
}

TEST_F(PlayGames, AnImportOfABoardWithoutAPlaceIsRefused) {
  for (const char* sz : {"7", "21", "9:13", ""}) {
    const std::string path = Text("odd.sgf", std::string("(;SZ[") + sz + "];B[aa])");
    // A refused import ends the tool with status 1. The whole report is compared, so the board,
    // the record and the modified flag must all be those of the lone click.
    const Json game = PlayJson({"5,5", "import:" + path}, 1);
    Json unchanged = PlayJson({"5,5"});
    unchanged["messages"] = Json::array({"只能导入19路、13路或9路棋盘的SGF棋谱。"});
    EXPECT_EQ(game, unchanged) << sz;
  }
}

TEST_F(PlayGames, OpenPutsTheRecordOnABoardThatHoldsIt) {
  // The move at 16,16 fits neither 9 nor 13 lines, so opening the file without --size has to
  // change the board.
  const std::string nineteen = m_dir.File("nineteen.kvo");
  const Json played = PlayJson({"--size", "19", "4,4", "16,16", "pass", "save:" + nineteen});
  const Json opened = PlayJson({"--open", nineteen, "end"});
  EXPECT_EQ(opened["size"], 19);
  EXPECT_EQ(opened["board"], played["board"]);
  EXPECT_EQ(opened["status"], played["status"]);
  EXPECT_EQ(PlayJson({"5,5", "open:" + nineteen})["size"], 19);

  // A record that the board in use holds keeps it; the smallest board that holds it otherwise.
  const std::string nine = m_dir.File("nine.kvo");
  // The record holds (3, 3) and the 9-line pass point (11, 10). Both lie within 13 lines, so a
  // 13-line board in use is kept.
  PlayJson({"3,3", "pass", "save:" + nine});
  EXPECT_EQ(PlayJson({"--size", "13", "--open", nine})["size"], 13);
  EXPECT_EQ(PlayJson({"size19", "size9", "open:" + nine})["size"], 9);
  const std::string thirteen = m_dir.File("thirteen.kvo");
  // Here (12, 12) is too far out for 9 lines, and (15, 14) is the pass point of 13, which makes 13
  // the smallest board that holds both.
  WriteBytes(thirteen, KvoBytes({{12, 12}, {15, 14}}));
  EXPECT_EQ(PlayJson({"--open", thirteen})["size"], 13);
}

TEST_F(PlayGames, SgfFilesOpenAsImportedGames) {
  const std::string sgf = Text("game.sgf", "(;FF[4]SZ[13];B[cc];W[kk])");
  const Json opened = PlayJson({"5,5", "open:" + sgf});
  EXPECT_EQ(opened["messages"], Json::array());
  EXPECT_EQ(opened["size"], 13);
  EXPECT_EQ(opened["record"], Json::parse("[[3,3],[11,11]]"));
  EXPECT_EQ(opened["moveCount"], 0);
  EXPECT_EQ(GameOf(PlayJson({"--open", sgf})), GameOf(PlayJson({"open:" + sgf})));

  // The name does not matter: a file that starts as SGF does is one.
  const std::string named = Text("named.kvo", "\xEF\xBB\xBF (;SZ[9];B[ee])");
  // The text starts with a UTF-8 byte order mark and a space, so both must be passed over before
  // "(;" is recognised, and the .kvo ending must not decide.
  EXPECT_EQ(PlayJson({"--open", named})["record"], Json::parse("[[5,5]]"));

  // A file named .sgf that holds no game cannot be opened.
  const std::string bad = Text("bad.sgf", "no game here");
  // As an action the failure is a message in the report, with status 1. Given to --open it ends
  // the tool with status 2 and the reason on standard error.
  EXPECT_EQ(PlayJson({"5,5", "open:" + bad}, 1)["messages"], Json::array({"非预期的文件格式。"}));
  const ToolRun run = RunTool({"play", "--open", bad});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("非预期的文件格式。"), std::string::npos) << run.err;
}

TEST_F(PlayGames, ShowAndExportReadARecordCutShortAfterItsMessage) {
  const std::string cut = m_dir.File("cut.kvo");
  std::vector<uint8_t> bytes = KvoBytes({{4, 4}, {5, 5}});
  // Dropping three bytes damages the second move and leaves the first whole, hence the one move in
  // the message and the record.
  bytes.resize(bytes.size() - 3);
  WriteBytes(cut, bytes);
  const ToolRun shown = RunTool({"show", cut, "--json"});
  EXPECT_EQ(shown.status, 0) << shown.err;
  const Json game = Json::parse(shown.out);
  EXPECT_EQ(game["messages"], Json::array({"棋谱文件不完整，只读入了1手。"}));
  EXPECT_EQ(game["record"], Json::parse("[[4,4]]"));

  // With "-" the SGF goes to standard output, so the message has to go to standard error or it
  // would mix with the game.
  const ToolRun exported = RunTool({"export", cut, "-o", "-"});
  EXPECT_EQ(exported.status, 0);
  EXPECT_NE(exported.err.find("棋谱文件不完整，只读入了1手。"), std::string::npos) << exported.err;
  // (4, 4) is dd, and the bracket closing right after it shows that no second move was written.
  EXPECT_NE(exported.out.find(";B[dd])"), std::string::npos) << exported.out;
}

TEST_F(PlayGames, TheArrangementShowsItsRecordAtTheCounter) {
  const std::string sgf = Text("capture.sgf", kCaptureGame);
  // Arranging at the end must replay the rewritten record up to the counter, giving the same
  // position as arranging at move 0 and stepping forward.
  const Json arranged = PlayJson({"import:" + sgf, "end", "arrange"});
  const Json stepped = PlayJson({"import:" + sgf, "arrange", "end"});
  EXPECT_EQ(arranged["moveCount"], 11);
  EXPECT_EQ(arranged["board"], stepped["board"]);
  EXPECT_EQ(arranged["status"], stepped["status"]);
  // Index 8 is move 9, and [11,10] is the pass point of 9 lines.
  EXPECT_EQ(arranged["record"][8], Json::parse("[11,10]"));
  // White 6 at (9, 1) stays: move 9 became a pass.
  EXPECT_EQ(arranged["board"][0], ".X.....XO");
}

TEST_F(PlayGames, AClickAfterSteppingBackCutsTheRecordAndUndoBringsItBack) {
  // Two steps back from move 3 leave the counter at 1, so the click at 7,7 becomes move 2 and
  // drops 4,4 and 5,5.
  const Words played = {"3,3", "4,4", "5,5", "back", "back"};
  const Json cut = PlayJson(Join(played, {"7,7"}));
  EXPECT_EQ(cut["record"], Json::parse("[[3,3],[7,7]]"));
  const Json undone = PlayJson(Join(played, {"7,7", "undo"}));
  EXPECT_EQ(GameOf(undone), GameOf(PlayJson(played)));
  EXPECT_EQ(undone["record"], Json::parse("[[3,3],[4,4],[5,5]]"));
  EXPECT_EQ(GameOf(PlayJson(Join(played, {"7,7", "undo", "redo"}))), GameOf(cut));
}

// A change has to be one step of the undo history, because the test sends a single "undo" for it.
// Preparation such as "chainmode" belongs in before.
struct UndoCase {
  const char* name;
  Words before;
  Words change;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// UndoCase. Without it a failure would print the raw bytes of the case.
void PrintTo(const UndoCase& c, std::ostream* os) {
  *os << c.name;
}

class PlayUndo : public testing::TestWithParam<UndoCase> {};

// The game after "undo" is the one before the change; after "undo redo" the one after it.
TEST_P(PlayUndo, UndoAndRedoGoBetweenTheGamesBeforeAndAfterTheChange) {
  const UndoCase& c = GetParam();
  const Json before = GameOf(PlayJson(c.before));
  const Json after = GameOf(PlayJson(Join(c.before, c.change)));
  // A change that does not show in the report would let the comparisons below prove nothing, so
  // the case stops here.
  ASSERT_NE(before, after);
  EXPECT_EQ(GameOf(PlayJson(Join(Join(c.before, c.change), {"undo"}))), before);
  EXPECT_EQ(GameOf(PlayJson(Join(Join(c.before, c.change), {"undo", "redo"}))), after);
  // The second undo checks that redo puts the change back into the history.
  EXPECT_EQ(GameOf(PlayJson(Join(Join(c.before, c.change), {"undo", "redo", "undo"}))), before);
}

const Words kOpening = {"3,3", "4,4", "5,5"};
// Eight moves are played, so the conversion is asked for ahead of move 9. ConvertedStone then
// plays that move at 1,2.
const Words kConversion = {"1,1", "9,9", "5,5", "8,9", "6,6", "9,8", "7,7", "2,1"};

// In Capture, black at 1,2 and 2,1 fills both liberties of white at 1,1, so undo must also put
// back the taken stone. The lambda turns each name into part of a test name, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Changes, PlayUndo,
    testing::Values(
        UndoCase{"Click", kOpening, {"6,6"}}, UndoCase{"Capture", {"1,2", "1,1"}, {"2,1"}},
        UndoCase{"Pass", kOpening, {"pass"}}, UndoCase{"PassToEight", kOpening, {"pass8"}},
        UndoCase{"Conversion", kConversion, {"convert"}},
        UndoCase{"ConvertedStone", Join(kConversion, {"convert"}), {"1,2"}},
        UndoCase{"ChainDeleted", Join(kOpening, {"chainmode"}), {"rclick:4,4"}},
        UndoCase{"StoneDeleted", Join(kOpening, {"stonemode"}), {"rclick:5,5"}},
        UndoCase{"CaptureMode", kOpening, {"capture"}}, UndoCase{"BoardSize", kOpening, {"size13"}},
        UndoCase{"New", kOpening, {"new"}}),
    [](const testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });

// These changes need paths in the fixture's temporary folder, which the cases of PlayUndo cannot
// name. One undo must take back a whole file, however many moves it brought.
TEST_F(PlayGames, UndoAndRedoOfFileChanges) {
  const std::string sgf = Text("capture.sgf", kCaptureGame);
  const std::string record = m_dir.File("game.kvo");
  PlayJson({"6,6", "save:" + record});
  for (const Words& change : {Words{"import:" + sgf}, Words{"paste:" + sgf},
                              Words{"open:" + record}, Words{"open:" + sgf}}) {
    const Json before = GameOf(PlayJson(kOpening));
    const Json after = GameOf(PlayJson(Join(kOpening, change)));
    ASSERT_NE(before, after) << change[0];
    EXPECT_EQ(GameOf(PlayJson(Join(Join(kOpening, change), {"undo"}))), before) << change[0];
    EXPECT_EQ(GameOf(PlayJson(Join(Join(kOpening, change), {"undo", "redo"}))), after) << change[0];
  }
  // The import and the step to the end come first, so the undo must take back the arrangement
  // alone and leave both standing.
  const Words arranged = {"import:" + sgf, "end"};
  EXPECT_EQ(GameOf(PlayJson(Join(arranged, {"arrange", "undo"}))), GameOf(PlayJson(arranged)));
}

TEST_F(PlayGames, UndoAndRedoWithNothingToDoChangeNothing) {
  // Full reports are compared here, messages included, so an undo or redo with an empty history
  // must also say nothing.
  EXPECT_EQ(PlayJson({"undo", "redo"}), PlayJson({}));
  // Stepping is no change: undo takes back the click before it.
  EXPECT_EQ(GameOf(PlayJson(Join(kOpening, {"start", "undo"}))), GameOf(PlayJson({"3,3", "4,4"})));
  // A record opened at the start cannot be undone.
  const std::string record = m_dir.File("game.kvo");
  PlayJson(Join(kOpening, {"save:" + record}));
  EXPECT_EQ(PlayJson({"--open", record, "undo"}), PlayJson({"--open", record}));
}

TEST_F(PlayGames, PasteImportsTheSgfTextOfAFile) {
  const std::string sgf = Text("capture.sgf", kCaptureGame);
  const Json pasted = PlayJson({"5,5", "paste:" + sgf});
  const Json imported = PlayJson({"5,5", "import:" + sgf});
  EXPECT_EQ(pasted, imported);
  // The 11 moves of the game are appended to the click at 5,5, which makes 12.
  EXPECT_EQ(pasted["record"].size(), 12u);

  // What is no SGF game is said to be none.
  const Json words = PlayJson({"5,5", "paste:" + Text("words.txt", "just words")}, 1);
  // Text that is no game gets a message of its own here, unlike import, while a missing file gets
  // the same message as import.
  EXPECT_EQ(words["messages"], Json::array({"剪贴板中没有SGF棋谱。"}));
  EXPECT_EQ(GameOf(words), GameOf(PlayJson({"5,5"})));
  EXPECT_EQ(PlayJson({"paste:" + m_dir.File("missing.sgf")}, 1)["messages"],
            Json::array({"无法找到该文件。\n请验证给出的路径和文件名是否正确。"}));

  // An action without its path is a usage error with status 2, not the 1 of a paste that failed,
  // and standard error shows the expected form.
  const ToolRun run = RunTool({"play", "paste:"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("paste:PATH"), std::string::npos) << run.err;
}

}  // namespace
