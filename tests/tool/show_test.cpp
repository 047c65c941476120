// kavo-tool show, against kavo-tool play taking the same steps by its actions.
#include <gtest/gtest.h>

#include <algorithm>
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

Words Forward(int count) {
  return Words(static_cast<std::size_t>(count), "forward");
}

// Takes `words` by value, so the caller's list stays as it was; Joined({"arrange"}, Forward(9))
// gives ten words, "arrange" first.
Words Joined(Words words, const Words& more) {
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

// One request written twice: as options of `show` and as the actions that bring `play` to the same
// position. The name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct StepsCase {
  const char* name;
  Words showArgs;
  Words playActions;  // after the import
};

// googletest finds this overload by its argument's type and prints the case's name in a failure
// rather than its raw bytes.
void PrintTo(const StepsCase& c, std::ostream* os) {
  *os << c.name;
}

class ShowSgf : public testing::TestWithParam<StepsCase> {
 protected:
  void SetUp() override { WriteText(m_sgf, kCaptureGame); }

  TempDir m_dir;
  // Initialised from m_dir, so it must stay declared after it: members are constructed in the
  // order of their declaration.
  std::string m_sgf = m_dir.File("game.sgf");
};

// An SGF file is shown as `play` shows it after importing it into a new game of its size.
TEST_P(ShowSgf, ReportsWhatPlayReports) {
  const StepsCase& c = GetParam();
  // Without the word "play", since PlayJson puts "play --json" in front by itself and the text run
  // below adds its own "play".
  const Words play = Joined({"--size", "9", "import:" + m_sgf}, c.playActions);

  const ToolRun json = RunTool(Joined({"show", m_sgf, "--json"}, c.showArgs));
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.err, "");
  // Compares parsed values, so spacing does not count, but ordered_json keeps keys in their order
  // and a different order of keys fails too.
  EXPECT_EQ(Json::parse(json.out), PlayJson(play));

  const ToolRun text = RunTool(Joined({"show", m_sgf}, c.showArgs));
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out, RunTool(Joined({"play"}, play)).out);
}

// The sample has 11 moves, so `--move 40` lies past the last one and must stop where `end` does,
// while `--move 0` must equal the import with no step after it. For `play` the modes come before
// the steps, since its actions are taken in turn; ArrangedWithManualCapture gives the `show`
// options in another order, which must make no difference.
INSTANTIATE_TEST_SUITE_P(
    Steps, ShowSgf,
    testing::Values(StepsCase{"ToTheEnd", {}, {"end"}},
                    StepsCase{"ThreeMoves", {"--move", "3"}, Forward(3)},
                    StepsCase{"NoMove", {"--move", "0"}, {}},
                    StepsCase{"BeyondTheEnd", {"--move", "40"}, {"end"}},
                    StepsCase{"Arranged", {"--arrange"}, {"arrange", "end"}},
                    StepsCase{"ArrangedToMoveNine",
                              {"--arrange", "--move", "9"},
                              Joined({"arrange"}, Forward(9))},
                    StepsCase{"ManualCapture", {"--manual-capture"}, {"capture", "end"}},
                    StepsCase{"ArrangedWithManualCapture",
                              {"--move", "10", "--manual-capture", "--arrange"},
                              Joined({"arrange", "capture"}, Forward(10))}),
    [](const testing::TestParamInfo<StepsCase>& info) { return info.param.name; });

// The three ways of showing the game differ where the sample game says they do.
TEST(ShowSample, ArrangementAndManualCaptureChangeThePosition) {
  TempDir dir;
  const std::string sgf = dir.File("game.sgf");
  WriteText(sgf, kCaptureGame);
  // Checks with EXPECT because the ASSERT macros return without a value and so do not compile in a
  // function that returns one. Output that is no JSON makes parse throw, which fails the test.
  const auto board = [&sgf](const Words& args) {
    const ToolRun run = RunTool(Joined({"show", sgf, "--json"}, args));
    EXPECT_EQ(run.status, 0) << run.err;
    return Json::parse(run.out);
  };

  const Json asRecorded = board({});
  EXPECT_EQ(asRecorded["board"][0], ".X.....X.");
  EXPECT_EQ(asRecorded["board"][1], "X.......X");
  EXPECT_EQ(asRecorded["moveCount"], 11);

  // Against the board as recorded, the last point of row 0 gains an O and the last point of row 1
  // loses its X. Index 8 is the ninth entry of the record, counted from 0.
  const Json arranged = board({"--arrange"});
  EXPECT_EQ(arranged["record"][8], Json::parse("[11,10]"));
  EXPECT_EQ(arranged["board"][0], ".X.....XO");
  EXPECT_EQ(arranged["board"][1], "X........");
  EXPECT_EQ(arranged["modified"], true);

  // Only the first point of row 0 differs from the arranged board: its O stays here, beside the X
  // to its right and the X below it, because nothing is taken off automatically.
  const Json manual = board({"--arrange", "--manual-capture"});
  EXPECT_EQ(manual["board"][0], "OX.....XO");
  EXPECT_EQ(manual["captureText"], "全局手动提吃");
}

// What the file says of the game is reported, and kept after the moves of the record it makes.
TEST(ShowSample, ReportsTheGameInformationOfAnSgfFile) {
  TempDir dir;
  const std::string named = dir.File("named.sgf");
  const std::string plain = dir.File("plain.sgf");
  WriteText(named,
            "(;SZ[9]PB[吴清源]BR[9段]PW[木谷實]WR[7段]RE[W+R]DT[1939-09-28]EV[鎌倉十番棋]"
            "GN[第一局]C[一局];B[cc];W[gg])");
  WriteText(plain, "(;SZ[9];B[cc];W[gg])");
  const ToolRun run = RunTool({"show", named, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  // All twelve keys are expected, with "" for those the file lacks: KM, RO, PC and GC.
  EXPECT_EQ(Json::parse(run.out)["gameInfo"],
            Json::parse(R"({"PB":"吴清源","PW":"木谷實","BR":"9段","WR":"7段","KM":"","RE":"W+R",)"
                        R"("DT":"1939-09-28","EV":"鎌倉十番棋","RO":"","PC":"","GN":"第一局",)"
                        R"("GC":""})"));
  // The comment stands in the root node, ahead of B[cc], so it belongs to move 0, the position
  // before the first move.
  EXPECT_EQ(Json::parse(run.out)["comments"], Json::parse(R"({"0":"一局"})"));
  const Json none = Json::parse(RunTool({"show", plain, "--json"}).out)["gameInfo"];
  EXPECT_EQ(none.size(), 12u);
  for (const auto& [key, value] : none.items()) {
    EXPECT_EQ(value, "") << key;
  }

  // Each import writes a .kvo beside its .sgf, which is read back below; ASSERT stops the test
  // here if there is none to read.
  ASSERT_EQ(RunTool({"import", named}).status, 0);
  ASSERT_EQ(RunTool({"import", plain}).status, 0);
  const std::vector<uint8_t> withNotes = ReadBytes(dir.File("named.kvo"));
  const std::vector<uint8_t> plainRecord = ReadBytes(dir.File("plain.kvo"));
  // Has to come before std::equal, which is given no end for its second range and would read past
  // withNotes if that were the shorter one.
  ASSERT_GT(withNotes.size(), plainRecord.size());
  // Both files hold the same two moves, so the plain record must be the exact beginning of the
  // other, with the notes following it.
  EXPECT_TRUE(std::equal(plainRecord.begin(), plainRecord.end(), withNotes.begin()));
  const Json reopened = Json::parse(RunTool({"show", dir.File("named.kvo"), "--json"}).out);
  EXPECT_EQ(reopened["gameInfo"], Json::parse(run.out)["gameInfo"]);
  EXPECT_EQ(reopened["comments"], Json::parse(run.out)["comments"]);
}

TEST(ShowRecord, OpensTheRecordAsPlayDoes) {
  TempDir dir;
  const std::string kvo = dir.File("game.kvo");
  WriteBytes(kvo, KvoBytes({{4, 4}, {16, 16}, {21, 20}, {4, 5}}));
  // Stops after two of the four entries, hence two `forward`; the run without --move below goes to
  // the last one, hence `end`.
  const ToolRun run = RunTool({"show", kvo, "--json", "--move", "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Json::parse(run.out), PlayJson({"--size", "19", "--open", kvo, "forward", "forward"}));
  EXPECT_EQ(Json::parse(RunTool({"show", kvo, "--json"}).out),
            PlayJson({"--size", "19", "--open", kvo, "end"}));
}

// `message` is only the part after the path; the test puts the command and the file in front of
// it. `bytes` is a C string, so a case cannot contain a zero byte.
struct BadInputCase {
  const char* name;
  const char* file;
  const char* bytes;  // nullptr: the file does not exist
  std::string message;
};

void PrintTo(const BadInputCase& c, std::ostream* os) {
  *os << c.name;
}

class ShowBadInput : public testing::TestWithParam<BadInputCase> {};

TEST_P(ShowBadInput, NamesTheFileWithStatusOne) {
  const BadInputCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.File(c.file);
  // An empty file and a missing one are different cases: "" still writes a file, while a null
  // pointer must not reach WriteText, whose string_view cannot be made from it.
  if (c.bytes != nullptr) {
    WriteText(path, c.bytes);
  }
  const ToolRun run = RunTool({"show", path, "--json"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  // Compares standard error whole, with its final line end. The message for a missing file has a
  // line break of its own, so that error takes two lines.
  EXPECT_EQ(run.err, "kavo-tool show: " + path + ": " + c.message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, ShowBadInput,
    testing::Values(BadInputCase{"MissingSgf", "game.sgf", nullptr,
                                 "无法找到该文件。\n请验证给出的路径和文件名是否正确。"},
                    BadInputCase{"EmptySgf", "game.SGF", "", "非预期的文件格式。"},
                    BadInputCase{"MissingRecord", "game.kvo", nullptr,
                                 "无法找到该文件。\n请验证给出的路径和文件名是否正确。"},
                    // Anything not named .sgf is a record file: this one announces 65535
                    // entries and is cut.
                    BadInputCase{"MalformedRecord", "game.txt", "\xFF\xFF", "非预期的文件格式。"}),
    [](const testing::TestParamInfo<BadInputCase>& info) { return info.param.name; });

}  // namespace
