// What an SGF file says, as kavo-tool reports it: names in the character sets of Chinese,
// Japanese and Korean collections, and a message for each thing the record leaves out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "tool_process.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string EncodedFile(const std::string& name) {
  return (fs::path(KAVO_TEST_DATA_DIR) / "sgf-encodings" / name).string();
}

struct NamesCase {
  const char* file;
  const char* black;
  const char* white;
  const char* result;
};

TEST(SgfText, ShowAndPlayReportTheNamesOfEachCharacterSet) {
  const NamesCase cases[] = {
      {"gb2312.sgf", "古力", "柯洁", "黑中盘胜"},
      {"gb2312-no-ca.sgf", "古力", "柯洁", "黑中盘胜"},
      {"gb2312-wrong-ca.sgf", "古力", "柯洁", "黑中盘胜"},
      {"big5-no-ca.sgf", "許皓鋐", "聶衛平", "黑中盤勝"},
      {"shift_jis-no-ca.sgf", "井山裕太", "張栩", "黒中押し勝ち"},
      {"euc-jp.sgf", "井山裕太", "張栩", "黒中押し勝ち"},
      {"euc-jp-no-ca.sgf", "井山裕太", "張栩", "黒中押し勝ち"},
      {"euc-kr.sgf", "이세돌", "박정환", "흑 불계승"},
      {"iso-8859-1-no-ca.sgf", "Müller", "Émile Çelik", "B+R"},
  };
  for (const NamesCase& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = EncodedFile(c.file);
    const ToolRun show = RunTool({"show", path, "--json"});
    ASSERT_EQ(show.status, 0) << show.err;
    const Json shown = Json::parse(show.out);
    EXPECT_EQ(shown["gameInfo"]["PB"], c.black);
    EXPECT_EQ(shown["gameInfo"]["PW"], c.white);
    EXPECT_EQ(shown["gameInfo"]["RE"], c.result);
    EXPECT_EQ(shown["messages"], Json::array());
    EXPECT_EQ(shown["record"].size(), 3u);

    EXPECT_EQ(PlayJson({"import:" + path})["gameInfo"], shown["gameInfo"]);
    EXPECT_EQ(PlayJson({"--open", path})["gameInfo"], shown["gameInfo"]);
  }
}

// Kavo writes UTF-8 and says so: a game read from GB2312 exports its names in UTF-8 under
// CA[UTF-8], and read back they are the same names.
TEST(SgfText, AnExportOfAGameReadFromGb2312IsUtf8WithItsCharacterSet) {
  TempDir dir;
  const std::string exported = dir.File("exported.sgf");
  PlayJson({"import:" + EncodedFile("gb2312.sgf"), "export:" + exported});
  const std::string expected =
      "(;C[19*19 Morlan three color Go/Kavo]SZ[19]\r\nCA[UTF-8]PB[古力]PW[柯洁]RE[黑中盘胜]"
      "EV[第一届百灵杯]\r\n;B[pd];W[dp];B[pp])";
  EXPECT_EQ(ReadBytes(exported), std::vector<uint8_t>(expected.begin(), expected.end()));
  EXPECT_EQ(PlayJson({"import:" + exported})["gameInfo"],
            PlayJson({"import:" + EncodedFile("gb2312.sgf")})["gameInfo"]);
}

// A name of megabytes never enters the program whole: what the game says keeps 4096 bytes of
// each value, cut before a character that would cross the limit.
TEST(SgfText, AValueOfMegabytesIsKeptToItsFirst4096Bytes) {
  TempDir dir;
  const std::string path = dir.File("long-name.sgf");
  WriteText(path, "(;SZ[9]PB[" + std::string(4095, 'a') + "柯" + std::string(20 << 20, 'b') +
                      "]PW[柯洁];B[cc])");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"show", path, "--json"},
        std::vector<std::string>{"play", "--json", "import:" + path}}) {
    SCOPED_TRACE(args[0]);
    const ToolRun run = RunTool(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const Json game = Json::parse(run.out);
    EXPECT_EQ(game["gameInfo"]["PB"], std::string(4095, 'a'));
    EXPECT_EQ(game["gameInfo"]["PW"], "柯洁");
    EXPECT_EQ(game["record"].size(), 1u);
  }
}

struct LeftOutCase {
  const char* name;
  const char* sgf;
  // The moves of the main line, which are kept whatever is left out.
  std::size_t moves;
  std::vector<std::string> messages;
};

const LeftOutCase kLeftOutCases[] = {
    {"a plain game", "(;SZ[9];B[cc];W[gg])", 2, {}},
    {"a handicap of two",
     "(;SZ[9]HA[2]AB[cc][gg];W[ec];B[eg])",
     2,
     {"此棋谱有让子/摆子 2 个，三色围棋棋谱不含摆子，已略去"}},
    {"a problem laid out in a compressed list",
     "(;SZ[9]AB[aa:bc]AW[dd];B[cc])",
     1,
     {"此棋谱有让子/摆子 7 个，三色围棋棋谱不含摆子，已略去"}},
    {"a reviewed game",
     "(;SZ[9];B[cc](;W[gg];B[cg])(;W[gc](;B[gg])(;B[cg]))(;W[ee]))",
     3,
     {"此棋谱有变化 4 个，只导入了主线，变化已略去"}},
    {"a file of three games",
     "(;SZ[9];B[cc])\n(;SZ[9];B[gg])\n(;SZ[9];B[ee])",
     1,
     {"此文件有棋谱 3 局，只导入了第一局"}},
    {"all three",
     "(;SZ[9]AB[cc];W[gg](;B[cg])(;B[gc]))(;SZ[9];B[ee])",
     2,
     {"此棋谱有让子/摆子 1 个，三色围棋棋谱不含摆子，已略去",
      "此棋谱有变化 1 个，只导入了主线，变化已略去", "此文件有棋谱 2 局，只导入了第一局"}},
};

TEST(SgfText, AnImportNamesWhatItLeavesOut) {
  TempDir dir;
  for (const LeftOutCase& c : kLeftOutCases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File("game.sgf");
    WriteText(path, c.sgf);
    const Json expected(c.messages);

    const ToolRun show = RunTool({"show", path, "--json"});
    ASSERT_EQ(show.status, 0) << show.err;
    EXPECT_EQ(Json::parse(show.out)["messages"], expected);
    // The window's ways in: Import, Open and Paste.
    EXPECT_EQ(PlayJson({"--size", "9", "import:" + path})["messages"], expected);
    EXPECT_EQ(PlayJson({"--size", "9", "open:" + path})["messages"], expected);
    EXPECT_EQ(PlayJson({"--size", "9", "paste:" + path})["messages"], expected);
    EXPECT_EQ(Json::parse(show.out)["record"].size(), c.moves);
  }
}

TEST(SgfText, ToolImportWarnsOfWhatItLeavesOut) {
  TempDir dir;
  for (const LeftOutCase& c : kLeftOutCases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File("game.sgf");
    WriteText(path, c.sgf);
    const ToolRun run = RunTool({"import", "--force", path});
    ASSERT_EQ(run.status, 0) << run.err;
    std::string expected;
    for (const std::string& message : c.messages) {
      // The setup stones keep the warning that the tool has always given.
      expected += message.starts_with("此棋谱有让子")
                      ? "kavo-tool import: warning: " + path +
                            ": setup stones (AB/AW) are left out of the record\n"
                      : "kavo-tool import: warning: " + path + ": " + message + '\n';
    }
    EXPECT_EQ(run.err, expected);
  }
}

}  // namespace
