// kavo-tool import and export, driven as processes: the bytes they write on each board, the
// round trip between them, the board each chooses, and their failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "record_bytes.h"
#include "support/temp_dir.h"
#include "tool_process.h"

namespace {

using Json = nlohmann::ordered_json;
using Bytes = std::vector<uint8_t>;

struct BoardCase {
  const char* name;
  int lines;
  std::string header;
};

void PrintTo(const BoardCase& c, std::ostream* os) {
  *os << c.name;
}

class ImportExportBoard : public testing::TestWithParam<BoardCase> {
 protected:
  TempDir m_dir;
};

// A main line with an empty value (a pass), "tt", a comment that holds a move's shape and a
// variation that is not followed.
std::string GameOn(int lines) {
  return "(;GM[1]FF[4]SZ[" + std::to_string(lines) +
         "]\n;B[dd];W[]\n;B[tt]C[comment ;W[ab\\]]]\n(;W[cc])(;W[ee]))";
}

TEST_P(ImportExportBoard, ImportWritesTheRecordAndExportWritesItBack) {
  const BoardCase& c = GetParam();
  const std::string sgf = m_dir.File("game.sgf");
  WriteText(sgf, GameOn(c.lines));

  const ToolRun imported = RunTool({"import", sgf});
  EXPECT_EQ(imported.status, 0) << imported.err;
  // The variation is named, not lost in silence.
  EXPECT_EQ(imported.err, "kavo-tool import: warning: " + sgf +
                              ": 此棋谱有变化 1 个，只导入了主线，变化已略去\n");
  const std::string kvo = m_dir.File("game.kvo");
  EXPECT_EQ(imported.out, kvo + ": 4 moves on the " + std::to_string(c.lines) + "-line board\n");
  // The record's bytes, then the block that keeps the comment on move 3.
  const Bytes record = KvoBytes({{4, 4}, {c.lines + 2, c.lines + 1}, {20, 20}, {3, 3}});
  const Bytes written = ReadBytes(kvo);
  ASSERT_GT(written.size(), record.size());
  EXPECT_EQ(Bytes(written.begin(), written.begin() + record.size()), record);

  // A record file carries no board: export is told the board. Beside the record is the SGF
  // file imported, with all that a record leaves out: export keeps it unless told otherwise.
  const ToolRun kept = RunTool({"export", kvo, "--size", std::to_string(c.lines)});
  EXPECT_EQ(kept.status, 1);
  EXPECT_EQ(kept.out, "");
  EXPECT_EQ(kept.err, "kavo-tool export: " + sgf +
                          " exists and is not replaced; name it with -o or give --force to "
                          "replace it\n");
  EXPECT_EQ(BytesText(ReadBytes(sgf)), GameOn(c.lines));
  const ToolRun exported = RunTool({"export", kvo, "--size", std::to_string(c.lines), "--force"});
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(exported.out, sgf + ": 4 moves on the " + std::to_string(c.lines) + "-line board\n");
  // The pass and "tt", which lies off every board, are SGF's empty pass.
  EXPECT_EQ(BytesText(ReadBytes(sgf)),
            c.header + "CA[UTF-8]\r\n;B[dd];W[];B[]C[comment ;W[ab\\]];W[cc])");

  // The exported file names its board, so importing it needs no --size.
  const std::string again = m_dir.File("again.kvo");
  ASSERT_EQ(RunTool({"import", sgf, "-o", again}).status, 0);
  const Entry pass{c.lines + 2, c.lines + 1};
  const Bytes moves = KvoBytes({{4, 4}, pass, pass, {3, 3}});
  const Bytes againBytes = ReadBytes(again);
  EXPECT_EQ(Bytes(againBytes.begin(), againBytes.begin() + moves.size()), moves);
  EXPECT_EQ(Bytes(againBytes.begin() + moves.size(), againBytes.end()),
            Bytes(written.begin() + record.size(), written.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ImportExportBoard,
    testing::Values(BoardCase{"Nineteen", 19, "(;C[19*19 Morlan three color Go/Kavo]SZ[19]\r\n"},
                    BoardCase{"Thirteen", 13, "(;C[13*13 Morlan three color Go/Kavo]SZ[13]\r\n"},
                    BoardCase{"Nine", 9, "(;C[9*9 Morlan three color Go/Kavo]SZ[9]\r\n"}),
    [](const testing::TestParamInfo<BoardCase>& info) { return info.param.name; });

class SgfFiles : public testing::Test {
 protected:
  TempDir m_dir;
};

TEST_F(SgfFiles, ExportBreaksTheLineAfterEveryTenthMove) {
  const std::string kvo = m_dir.File("eleven.kvo");
  WriteBytes(kvo, KvoBytes({{1, 1},
                            {2, 2},
                            {3, 3},
                            {4, 4},
                            {5, 5},
                            {6, 6},
                            {7, 7},
                            {8, 8},
                            {9, 9},
                            {10, 10},
                            {21, 21}}));
  const ToolRun run = RunTool({"export", kvo});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string sgf = m_dir.File("eleven.sgf");
  EXPECT_EQ(run.out, sgf + ": 11 moves on the 19-line board\n");
  const std::string expected =
      "(;C[19*19 Morlan three color Go/Kavo]SZ[19]\r\n"
      ";B[aa];W[bb];B[cc];W[dd];B[ee];W[ff];B[gg];W[hh];B[ii];W[jj]\r\n"
      ";B[])";
  EXPECT_EQ(BytesText(ReadBytes(sgf)), expected);

  // "-o -" writes the same bytes to standard output, and nothing else.
  const ToolRun piped = RunTool({"export", kvo, "-o", "-"});
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.out, expected);
  EXPECT_EQ(piped.err, "");

  // An empty record gives the header and the closing parenthesis; --force replaces the old
  // file.
  WriteBytes(kvo, KvoBytes({}));
  ASSERT_EQ(RunTool({"export", kvo, "--size", "9", "--force"}).status, 0);
  EXPECT_EQ(BytesText(ReadBytes(sgf)), "(;C[9*9 Morlan three color Go/Kavo]SZ[9]\r\n)");
}

struct SizeCase {
  const char* name;
  std::string sgf;
  std::vector<std::string> sizeArgs;
  int lines;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
  *os << c.name;
}

class SgfBoardChoice : public testing::TestWithParam<SizeCase> {
 protected:
  TempDir m_dir;
};

// The board decides the pass entry of the record; show reports it as the size.
TEST_P(SgfBoardChoice, ImportAndShowTakeTheSameBoard) {
  const SizeCase& c = GetParam();
  const std::string sgf = m_dir.File("game.sgf");
  WriteText(sgf, c.sgf);

  std::vector<std::string> args{"import", sgf};
  args.insert(args.end(), c.sizeArgs.begin(), c.sizeArgs.end());
  const ToolRun run = RunTool(args);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(m_dir.File("game.kvo")), KvoBytes({{5, 5}, {c.lines + 2, c.lines + 1}}));
  EXPECT_NE(run.out.find("on the " + std::to_string(c.lines) + "-line board"), std::string::npos)
      << run.out;

  std::vector<std::string> show{"show", sgf, "--json"};
  show.insert(show.end(), c.sizeArgs.begin(), c.sizeArgs.end());
  const ToolRun shown = RunTool(show);
  ASSERT_EQ(shown.status, 0) << shown.err;
  const Json game = Json::parse(shown.out);
  EXPECT_EQ(game["size"], c.lines);
  EXPECT_EQ(game["board"].size(), static_cast<std::size_t>(c.lines));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SgfBoardChoice,
    testing::Values(SizeCase{"SzThirteen", "(;SZ[13];B[ee];W[])", {}, 13},
                    SizeCase{"SzNine", "(;FF[4]GM[1]SZ[9];B[ee];W[])", {}, 9},
                    SizeCase{"NoSz", "(;B[ee];W[])", {}, 19},
                    SizeCase{"OddSz", "(;SZ[7];B[ee];W[])", {}, 19},
                    SizeCase{"RectangularSz", "(;SZ[9:13];B[ee];W[])", {}, 19},
                    SizeCase{"SizeOverridesSz", "(;SZ[13];B[ee];W[])", {"--size", "9"}, 9},
                    SizeCase{"SizeWithoutSz", "(;B[ee];W[])", {"--size", "13"}, 13}),
    [](const testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

// A record holds no board size: it opens as in a window that has just started, on the smallest
// board that holds every entry, where (11, 10) is the 9-line board's pass and (12, 12) needs 13.
TEST_F(SgfFiles, RecordFilesOpenOnTheSmallestBoardThatHoldsThemUnlessTold) {
  const std::string kvo = m_dir.File("game.kvo");
  WriteBytes(kvo, KvoBytes({{5, 5}, {11, 10}}));
  const ToolRun shown = RunTool({"show", kvo, "--json"});
  ASSERT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(Json::parse(shown.out)["size"], 9);
  const ToolRun thirteen = RunTool({"show", kvo, "--json", "--size", "13"});
  ASSERT_EQ(thirteen.status, 0) << thirteen.err;
  EXPECT_EQ(Json::parse(thirteen.out)["size"], 13);

  EXPECT_EQ(RunTool({"export", kvo, "-o", "-"}).out,
            "(;C[9*9 Morlan three color Go/Kavo]SZ[9]\r\n;B[ee];W[])");
  EXPECT_EQ(RunTool({"export", kvo, "-o", "-", "--size", "19"}).out,
            "(;C[19*19 Morlan three color Go/Kavo]SZ[19]\r\n;B[ee];W[kj])");

  const std::string larger = m_dir.File("larger.kvo");
  WriteBytes(larger, KvoBytes({{5, 5}, {12, 12}}));
  const ToolRun opened = RunTool({"show", larger, "--json"});
  ASSERT_EQ(opened.status, 0) << opened.err;
  EXPECT_EQ(Json::parse(opened.out)["size"], 13);
}

struct FailureCase {
  const char* name;
  // "{input}" stands for the input, "{missing}" for a path in a folder that does not exist.
  std::vector<std::string> args;
  const char* inputBytes;  // nullptr: the input does not exist
  std::string expected;    // a text that the complaint holds
  std::string named;       // the path that the complaint names: "{input}" or "{missing}"
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

class ConversionFailure : public testing::TestWithParam<FailureCase> {
 protected:
  std::string Path(const std::string& arg) const {
    if (arg == "{input}") {
      return m_dir.File(GetParam().args[0] == "import" ? "in.sgf" : "in.kvo");
    }
    return arg == "{missing}" ? m_dir.File("no/x") : arg;
  }

  TempDir m_dir;
};

// A failure ends with status 1, names the file, writes nothing and leaves the input alone.
TEST_P(ConversionFailure, NamesTheFileAndWritesNothing) {
  const FailureCase& c = GetParam();
  const std::string input = Path("{input}");
  if (c.inputBytes != nullptr) {
    WriteText(input, c.inputBytes);
  }
  std::vector<std::string> args;
  for (const std::string& arg : c.args) {
    args.push_back(Path(arg));
  }
  const ToolRun run = RunTool(args);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(Path(c.named)), std::string::npos) << run.err;
  if (c.inputBytes != nullptr) {
    EXPECT_EQ(BytesText(ReadBytes(input)), c.inputBytes);
  }
  // Only the input is left in the folder.
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path())) {
    EXPECT_EQ(entry.path().string(), input);
    ++files;
  }
  EXPECT_EQ(files, c.inputBytes != nullptr ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ConversionFailure,
    testing::Values(
        FailureCase{"ImportOfAMissingFile",
                    {"import", "{input}"},
                    nullptr,
                    "无法找到该文件。\n请验证给出的路径和文件名是否正确。",
                    "{input}"},
        FailureCase{
            "ImportOfAnEmptyFile", {"import", "{input}"}, "", "非预期的文件格式。", "{input}"},
        FailureCase{
            "ImportOfText", {"import", "{input}"}, "no game here", "非预期的文件格式。", "{input}"},
        FailureCase{"ImportOntoItsInput",
                    {"import", "{input}", "-o", "{input}"},
                    "(;B[aa])",
                    "never overwritten",
                    "{input}"},
        FailureCase{"ImportIntoAMissingFolder",
                    {"import", "{input}", "-o", "{missing}"},
                    "(;B[aa])",
                    "保存文档失败。",
                    "{missing}"},
        FailureCase{"ExportOfAMissingFile",
                    {"export", "{input}"},
                    nullptr,
                    "无法找到该文件。\n请验证给出的路径和文件名是否正确。",
                    "{input}"},
        FailureCase{"ExportOfAMalformedRecord",
                    {"export", "{input}"},
                    "\x01",
                    "非预期的文件格式。",
                    "{input}"},
        FailureCase{"ExportOntoItsInput",
                    {"export", "{input}", "-o", "{input}"},
                    "",
                    "never overwritten",
                    "{input}"},
        FailureCase{"ExportIntoAMissingFolder",
                    {"export", "{input}", "-o", "{missing}"},
                    "",
                    "保存文档失败。",
                    "{missing}"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

}  // namespace
