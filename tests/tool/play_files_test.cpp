// kavo-tool play with record files: Save As and Open as actions, --open, and their failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "tool_process.h"

namespace {

using Json = nlohmann::ordered_json;
using Bytes = std::vector<uint8_t>;

// The record (4,4), (6,6), (5,3).
const Bytes kThreeMoves{0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00,
                        0x00, 0x06, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00,
                        0x05, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00};

class PlayFiles : public testing::Test {
 protected:
  TempDir m_dir;
  std::string m_record = m_dir.File("game.kvo");
};

TEST_F(PlayFiles, SaveAsWritesEveryEntryOfTheRecord) {
  const Json saved = PlayJson({"4,4", "6,6", "5,3", "save:" + m_record});
  EXPECT_EQ(saved["messages"], Json::array());
  EXPECT_EQ(saved["modified"], false);
  EXPECT_EQ(ReadBytes(m_record), kThreeMoves);

  // The moves ahead of the position are saved too, and --force replaces the file of an
  // earlier run.
  const Json back = PlayJson({"--force", "4,4", "6,6", "5,3", "back", "back", "save:" + m_record});
  EXPECT_EQ(back["moveCount"], 1);
  EXPECT_EQ(ReadBytes(m_record), kThreeMoves);

  PlayJson({"save:" + m_record, "--force"});
  EXPECT_EQ(ReadBytes(m_record), (Bytes{0x00, 0x00}));
}

// A file that this run did not write is not replaced without --force: the action is left out,
// err says so, the report follows and the status is 1. What the run wrote itself it may write
// again.
TEST_F(PlayFiles, SaveAndExportKeepAFileOfAnotherRunWithoutForce) {
  WriteBytes(m_record, kThreeMoves);
  const std::string sgf = m_dir.File("game.sgf");
  WriteBytes(sgf, {'(', ';', ')'});
  for (const std::string& action : {"save:" + m_record, "export:" + sgf}) {
    const ToolRun run = RunTool({"play", "--json", "5,5", action, "6,6"});
    EXPECT_EQ(run.status, 1) << action;
    const std::string path = action.substr(action.find(':') + 1);
    EXPECT_EQ(run.err, "kavo-tool play: " + action + ": " + path +
                           " exists and is not replaced; give --force to replace it\n");
    const Json game = Json::parse(run.out);
    EXPECT_EQ(game["moveCount"], 2) << "the actions after it were applied";
    EXPECT_EQ(game["modified"], true);
  }
  EXPECT_EQ(ReadBytes(m_record), kThreeMoves);
  EXPECT_EQ(ReadBytes(sgf), (Bytes{'(', ';', ')'}));

  const std::string fresh = m_dir.File("fresh.kvo");
  const Json twice = PlayJson({"5,5", "save:" + fresh, "6,6", "save:" + fresh});
  EXPECT_EQ(twice["modified"], false);
  EXPECT_EQ(ReadBytes(fresh).size(), 2u + 2 * 8);
}

TEST_F(PlayFiles, OpenLeavesTheMovesAhead) {
  WriteBytes(m_record, kThreeMoves);
  const Json opened = PlayJson({"--open", m_record});
  EXPECT_EQ(opened["moveCount"], 0);
  EXPECT_EQ(opened["record"], Json::parse("[[4,4],[6,6],[5,3]]"));
  EXPECT_EQ(opened["board"], PlayJson({})["board"]);
  EXPECT_EQ(opened["modified"], false);
  EXPECT_EQ(opened["messages"], Json::array());

  const Json played = PlayJson({"4,4", "6,6", "5,3"});
  const Json toEnd = PlayJson({"--open", m_record, "end"});
  EXPECT_EQ(toEnd["board"], played["board"]);
  EXPECT_EQ(toEnd["status"], "黑3.02");
  EXPECT_EQ(toEnd["modified"], false);

  // Open as an action does the same; the texts of the last move stay, unseen at move 0.
  const Json action = PlayJson({"9,9", "pass", "open:" + m_record});
  EXPECT_EQ(action["record"], opened["record"]);
  EXPECT_EQ(action["moveCount"], 0);
  EXPECT_EQ(action["modified"], false);
  EXPECT_EQ(action["status"], "");
  EXPECT_EQ(action["colour"], "白");
}

TEST_F(PlayFiles, SavedGameOpensAgain) {
  const Json played = PlayJson(
      {"--size", "13", "5,5", "3,3", "pass", "7,7", "pass8", "1,1", "13,13", "save:" + m_record});
  const Json reopened = PlayJson({"--size", "13", "--open", m_record, "end"});
  EXPECT_EQ(reopened["record"], played["record"]);
  EXPECT_EQ(reopened["board"], played["board"]);
  EXPECT_EQ(reopened["status"], played["status"]);
  EXPECT_EQ(ReadBytes(m_record).size(), 2u + 8u * played["record"].size());
}

struct BrokenFile {
  const char* name;
  Bytes bytes;
};

void PrintTo(const BrokenFile& c, std::ostream* os) {
  *os << c.name;
}

class PlayBrokenFile : public testing::TestWithParam<BrokenFile> {
 protected:
  TempDir m_dir;
};

// A malformed record empties the document and leaves it unmodified.
TEST_P(PlayBrokenFile, OpenShowsTheFormatMessage) {
  const std::string path = m_dir.File("broken.kvo");
  WriteBytes(path, GetParam().bytes);
  const Json game = PlayJson({"5,5", "open:" + path}, 1);
  EXPECT_EQ(game["messages"], Json::parse(R"(["非预期的文件格式。"])"));
  EXPECT_EQ(game["moveCount"], 0);
  EXPECT_EQ(game["record"], Json::array());
  EXPECT_EQ(game["board"], PlayJson({})["board"]);
  EXPECT_EQ(game["modified"], false);
}

// A record that cannot be opened ends kavo-tool at once, as the program ends when the record
// named on its command line cannot be opened.
TEST_P(PlayBrokenFile, OpenOptionIsAUsageError) {
  const std::string path = m_dir.File("broken.kvo");
  WriteBytes(path, GetParam().bytes);
  const ToolRun run = RunTool({"play", "--json", "--open", path, "5,5"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Records, PlayBrokenFile,
    testing::Values(BrokenFile{"OneByte", {0x01}},
                    BrokenFile{"LongCountCut", {0xFF, 0xFF, 0x00, 0x00}},
                    // FF FF, then 1,000,001 entries announced.
                    BrokenFile{"CountAboveAMillion", {0xFF, 0xFF, 0x41, 0x42, 0x0F, 0x00}}),
    [](const testing::TestParamInfo<BrokenFile>& info) { return info.param.name; });

TEST_F(PlayFiles, OpenOfAMissingFileKeepsTheGame) {
  const std::string missing = m_dir.File("missing.kvo");
  const Json game = PlayJson({"5,5", "open:" + missing}, 1);
  EXPECT_EQ(game["messages"],
            Json::parse(R"(["无法找到该文件。\n请验证给出的路径和文件名是否正确。"])"));
  Json unchanged = PlayJson({"5,5"});
  unchanged["messages"] = game["messages"];
  EXPECT_EQ(game, unchanged);

  const ToolRun run = RunTool({"play", "--open", missing});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(missing), std::string::npos) << run.err;
}

TEST_F(PlayFiles, AnEmptyFileOpensWithoutAMessage) {
  WriteBytes(m_record, {});
  const Json empty = PlayJson({"--open", m_record});
  EXPECT_EQ(empty["record"], Json::array());
  EXPECT_EQ(empty["messages"], Json::array());
}

TEST_F(PlayFiles, ARecordCutShortOpensWithWhatItHoldsAndSaysSo) {
  // Three entries announced, one and a half present: no entry is made up for the rest.
  WriteBytes(m_record, {0x03, 0x00, 0x05, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x06, 0x00});
  const Json shorter = PlayJson({"9,9", "open:" + m_record});
  EXPECT_EQ(shorter["record"], Json::parse("[[5,5]]"));
  EXPECT_EQ(shorter["messages"], Json::parse(R"(["棋谱文件不完整，只读入了1手。"])"));
  EXPECT_EQ(shorter["modified"], true);
  EXPECT_EQ(shorter["moveCount"], 0);

  // Named on the command line it opens too, and saving makes the file whole.
  const std::string whole = m_dir.File("whole.kvo");
  const Json saved = PlayJson({"--open", m_record, "end", "save:" + whole});
  EXPECT_EQ(saved["messages"], shorter["messages"]);
  EXPECT_EQ(saved["status"], "黑1.00");
  EXPECT_EQ(ReadBytes(whole), (Bytes{0x01, 0x00, 0x05, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00}));
  EXPECT_EQ(PlayJson({"--open", whole})["messages"], Json::array());
}

// The report shows the window's message, standard error the system's reason.
TEST_F(PlayFiles, SaveIntoAMissingFolderFails) {
  const std::string path = m_dir.File("no-such-folder/game.kvo");
  const ToolRun run = RunTool({"play", "--json", "5,5", "save:" + path});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "kavo-tool play: save:" + path + ": no such file or folder\n");
  const Json game = Json::parse(run.out);
  EXPECT_EQ(game["messages"], Json::parse(R"(["保存文档失败。"])"));
  EXPECT_EQ(game["modified"], true);
  EXPECT_FALSE(std::filesystem::exists(path));
}

// Any file action that fails fails the run, whatever came after it: the status is 1 and the
// report is printed whole, with the actions after the failure applied.
TEST_F(PlayFiles, AFailedFileActionFailsTheRunAndTheReportIsStillPrinted) {
  const std::string missing = m_dir.File("missing.kvo");
  const std::string words = m_dir.File("words.txt");
  WriteBytes(words, {'n', 'o', ' ', 'g', 'a', 'm', 'e'});
  const std::string noFolder = m_dir.File("no-such-folder/out");
  for (const std::string& action :
       {"open:" + missing, "import:" + missing, "import:" + words, "paste:" + words,
        "open:" + m_dir.Path().string(), "save:" + noFolder, "export:" + noFolder}) {
    const ToolRun run = RunTool({"play", "--json", "5,5", action, "6,6"});
    EXPECT_EQ(run.status, 1) << action;
    const Json game = Json::parse(run.out, nullptr, false);
    ASSERT_FALSE(game.is_discarded()) << action << ": " << run.out;
    EXPECT_EQ(game["moveCount"], 2) << action;
    EXPECT_EQ(game["messages"].size(), 1u) << action;
  }

  // A record cut short is opened with what it holds: that file action worked.
  WriteBytes(m_record, {0x02, 0x00, 0x05, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00});
  const ToolRun cut =
      RunTool({"play", "--json", "open:" + m_record, "save:" + m_dir.File("a.kvo")});
  EXPECT_EQ(cut.status, 0) << cut.err;
}

// The sample game of the README: `kavo-tool play --open examples/opening.kvo end`.
TEST(PlayExample, OpeningRecordPlaysToTheEnd) {
  const std::string path = std::string(KAVO_EXAMPLES_DIR) + "/opening.kvo";
  const Json game = PlayJson({"--open", path, "end"});
  EXPECT_EQ(game["messages"], Json::array());
  EXPECT_EQ(game["moveCount"], 26);
  EXPECT_EQ(game["record"].size(), 26u);
  EXPECT_EQ(game["modified"], false);
  EXPECT_EQ(game["status"], "白26.30");
  // Moves 9, 10, 19 and 20 stand on the board as flower stones.
  int flowers = 0;
  for (const auto& row : game["board"]) {
    const auto text = row.get<std::string>();
    flowers += static_cast<int>(std::count(text.begin(), text.end(), '*'));
  }
  EXPECT_EQ(flowers, 4);
}

}  // namespace
