// kavo-tool play with the SGF commands: import:PATH, arrange and export:PATH, and their
// failures, which become messages of the report.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "record_bytes.h"
#include "sample_games.h"
#include "support/temp_dir.h"
#include "tool_process.h"

namespace {

using Json = nlohmann::ordered_json;

class PlaySgf : public testing::Test {
 protected:
  TempDir m_dir;
  std::string m_sgf = m_dir.File("game.sgf");
};

TEST_F(PlaySgf, ImportAppendsTheMovesAndPlacesNothing) {
  // A game of the board in use: the pass takes its pass point, the points stay as they are.
  WriteText(m_sgf, "(;SZ[9];B[fd];W[];B[dg])");
  const Json game = PlayJson({"5,5", "import:" + m_sgf});
  EXPECT_EQ(game["messages"], Json::array());
  EXPECT_EQ(game["record"], Json::parse("[[5,5],[6,4],[11,10],[4,7]]"));
  EXPECT_EQ(game["moveCount"], 1);
  EXPECT_EQ(game["board"], PlayJson({"5,5"})["board"]);
  EXPECT_EQ(game["modified"], true);

  // Twice appends twice.
  EXPECT_EQ(PlayJson({"import:" + m_sgf, "import:" + m_sgf})["record"].size(), 6u);
}

TEST_F(PlaySgf, ArrangeRewritesTheRecordOnly) {
  WriteText(m_sgf, kCaptureGame);
  const Json imported = PlayJson({"import:" + m_sgf});
  const Json arranged = PlayJson({"import:" + m_sgf, "arrange"});
  Json expected = imported;
  expected["record"][8] = Json::parse("[11,10]");
  expected["arranged"] =
      Json::parse(R"({"passes": 1, "byRule": {"花子禁手!花子紧气式提吃!": 1}, "moves": [9]})");
  EXPECT_EQ(arranged, expected);

  // Arranging again changes nothing more; the modified flag stays as it was.
  expected["arranged"] = Json::parse(R"({"passes": 0, "byRule": {}, "moves": []})");
  EXPECT_EQ(PlayJson({"import:" + m_sgf, "arrange", "arrange"}), expected);
  // What the arrangement did is forgotten once the game changes.
  EXPECT_FALSE(PlayJson({"import:" + m_sgf, "arrange", "5,5"}).contains("arranged"));
  EXPECT_FALSE(PlayJson({"import:" + m_sgf, "arrange", "undo"}).contains("arranged"));
  const std::string kvo = m_dir.File("game.kvo");
  PlayJson({"import:" + m_sgf, "save:" + kvo});
  const Json opened = PlayJson({"--open", kvo, "arrange"});
  EXPECT_EQ(opened["modified"], false);
  EXPECT_EQ(opened["record"], expected["record"]);
}

TEST_F(PlaySgf, ExportWritesTheWholeRecord) {
  const std::string out = m_dir.File("out.sgf");
  const Json game = PlayJson({"5,5", "pass", "3,3", "back", "export:" + out});
  EXPECT_EQ(game["messages"], Json::array());
  EXPECT_EQ(game["moveCount"], 2);
  EXPECT_EQ(game["modified"], true);
  EXPECT_EQ(BytesText(ReadBytes(out)),
            "(;C[9*9 Morlan three color Go/Kavo]SZ[9]\r\n;B[ee];W[];B[cc])");

  // What export writes, import reads back.
  EXPECT_EQ(PlayJson({"import:" + out})["record"], Json::parse("[[5,5],[11,10],[3,3]]"));
}

TEST_F(PlaySgf, FailuresAreMessagesAndChangeNothing) {
  // The report shows the window's message; standard error names the reason, where the system
  // gave one.
  const auto failing = [](const std::string& action, const char* message,
                          const std::string& reason = "") {
    const ToolRun run = RunTool({"play", "--json", "5,5", action});
    EXPECT_EQ(run.status, 1) << action;
    EXPECT_EQ(run.err, reason.empty() ? "" : "kavo-tool play: " + action + ": " + reason + "\n");
    Json unchanged = PlayJson({"5,5"});
    unchanged["messages"] = Json::array({message});
    EXPECT_EQ(Json::parse(run.out), unchanged) << action;
  };
  failing("import:" + m_dir.File("missing.sgf"),
          "无法找到该文件。\n请验证给出的路径和文件名是否正确。");
  WriteText(m_sgf, "");
  failing("import:" + m_sgf, "非预期的文件格式。");
  WriteText(m_sgf, "B[aa];W[bb]");
  failing("import:" + m_sgf, "非预期的文件格式。");
  failing("export:" + m_dir.File("no-such-folder/out.sgf"), "保存文档失败。",
          "no such file or folder");
  EXPECT_FALSE(std::filesystem::exists(m_dir.File("no-such-folder")));

  // Nor does a failed import set the modified flag of an unmodified game.
  EXPECT_EQ(PlayJson({"import:" + m_sgf}, 1)["modified"], false);
}

}  // namespace
