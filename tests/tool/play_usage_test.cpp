// kavo-tool's command line: usage errors, the text report and the help.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "tool_process.h"

namespace {

// The args are all that follows the program's name, the subcommand included. The name ends up in
// the test's name and must be unique within its suite.
struct UsageCase {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const UsageCase& c, std::ostream* os) {
  *os << c.name;
}

// Two suites share this class; their prefixes, CommandLine and SgfCommandLine, keep the names of
// their cases apart.
class PlayUsage : public testing::TestWithParam<UsageCase> {};

// Status 2 stands for a command line that cannot be understood. A file that import or export
// cannot read or write gives status 1 instead, and a refused click in play gives 0.
TEST_P(PlayUsage, ExitsWithStatusTwoAndNoOutput) {
  const ToolRun run = RunTool(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err, "");
}

// The two large numbers would pass if they were cut to 32 bits: 4294967301 is 2^32 + 5 and would
// become the good click 5,5, and 4294967296 would become seed 0. They must be refused, not
// wrapped. Words are matched by case, so PASS and MODE are unknown although pass and mode exist.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, PlayUsage,
    testing::Values(UsageCase{"NoSubcommand", {}}, UsageCase{"UnknownSubcommand", {"paly"}},
                    UsageCase{"ClickWithoutRow", {"play", "5,"}},
                    UsageCase{"ClickWithoutComma", {"play", "55"}},
                    UsageCase{"ClickOfLetters", {"play", "x,y"}},
                    UsageCase{"ClickOfThreeNumbers", {"play", "5,5,5"}},
                    UsageCase{"ClickWithBlank", {"play", "5, 5"}},
                    UsageCase{"ClickBeyondThirtyTwoBits", {"play", "4294967301,5"}},
                    UsageCase{"RightClickWithoutPoint", {"play", "rclick:"}},
                    UsageCase{"RightClickOfOneNumber", {"play", "rclick:3"}},
                    UsageCase{"OpenWithoutPath", {"play", "open:"}},
                    UsageCase{"SaveWithoutPath", {"play", "save:"}},
                    UsageCase{"ImportWithoutPath", {"play", "import:"}},
                    UsageCase{"ExportWithoutPath", {"play", "export:"}},
                    UsageCase{"UnknownWord", {"play", "resign"}},
                    UsageCase{"WordInCapitals", {"play", "PASS"}},
                    UsageCase{"BadWordAfterGoodOnes", {"play", "--json", "5,5", "pass", "5,"}},
                    UsageCase{"SizeSeven", {"play", "--size", "7"}},
                    UsageCase{"SizeNotANumber", {"play", "--size", "nine"}},
                    UsageCase{"SizeMissing", {"play", "--size"}},
                    UsageCase{"UnknownOption", {"play", "--colour", "5,5"}},
                    UsageCase{"EngineWithoutCommand", {"play", "mode", "--engine"}},
                    UsageCase{"SeedNegative", {"play", "--seed", "-1", "mode"}},
                    UsageCase{"SeedNotANumber", {"play", "--seed", "x", "mode"}},
                    UsageCase{"SeedBeyondThirtyTwoBits", {"play", "--seed", "4294967296"}},
                    UsageCase{"ModeInCapitals", {"play", "MODE"}}),
    [](const testing::TestParamInfo<UsageCase>& info) { return info.param.name; });

// The tests create none of the files named here. Import and export of a missing file end with
// status 1, so status 2 shows that the arguments are judged before the files. For arrange, -o
// names one output file: it goes with neither --out-dir, nor a second input, nor a folder.
INSTANTIATE_TEST_SUITE_P(
    SgfCommandLine, PlayUsage,
    testing::Values(UsageCase{"ImportWithoutFile", {"import"}},
                    UsageCase{"ImportOfTwoFiles", {"import", "a.sgf", "b.sgf"}},
                    UsageCase{"ImportOnSevenLines", {"import", "a.sgf", "--size", "7"}},
                    UsageCase{"ExportWithoutFile", {"export"}},
                    UsageCase{"ExportWithoutOutput", {"export", "a.kvo", "-o"}},
                    UsageCase{"ShowWithoutFile", {"show"}},
                    UsageCase{"ShowBackwards", {"show", "a.sgf", "--move", "-1"}},
                    UsageCase{"ShowWithUnknownOption", {"show", "a.sgf", "--end"}},
                    UsageCase{"ArrangeWithoutInput", {"arrange"}},
                    UsageCase{"ArrangeWithNoJobs", {"arrange", "a.sgf", "-j", "0"}},
                    UsageCase{"ArrangeToFileAndFolder",
                              {"arrange", "a.sgf", "-o", "a.kvo", "--out-dir", "out"}},
                    UsageCase{"ArrangeTwoFilesToOneFile", {"arrange", "a.sgf", "b.sgf", "-o", "x"}},
                    UsageCase{"ArrangeFolderToOneFile", {"arrange", ".", "-o", "x"}}),
    [](const testing::TestParamInfo<UsageCase>& info) { return info.param.name; });

// Every action is checked before the first one runs, so nothing is saved either.
TEST(PlayUsageFiles, MalformedActionStopsBeforeAnySave) {
  TempDir dir;
  const std::string path = dir.File("game.kvo");
  // The save stands between a good click and the malformed word: if actions ran as they were read,
  // the file would exist by the time rclick:1 was refused.
  const ToolRun run = RunTool({"play", "5,5", "save:" + path, "rclick:1"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("rclick:1"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(PlayText, MessagesBoardStatusAndMoves) {
  const ToolRun run = RunTool({"play", "5,5", "3,3", "5,5"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // The third click falls on an occupied point. Its refusal is printed above the board, the exit
  // status stays 0 and the count stays at 2/2. Rows run from the top, so (3,3) is the third sign
  // of the third row. The status line ends in two blanks, which belong to the expected text.
  EXPECT_EQ(run.out,
            "禁手!有棋子!\n"
            ".........\n"
            ".........\n"
            "..O......\n"
            ".........\n"
            "....X....\n"
            ".........\n"
            ".........\n"
            ".........\n"
            ".........\n"
            "status: 白2.b2  \n"
            "moves: 2/2\n");

  const ToolRun manual = RunTool({"play", "--size", "13", "capture", "7,7", "1,1", "back"});
  EXPECT_EQ(manual.status, 0);
  const std::string tail = "status: 黑1.00 全局手动提吃\nmoves: 1/2\n";
  // The sizes are unsigned: with output shorter than the tail, the subtraction below would wrap
  // around and substr would throw.
  ASSERT_GE(manual.out.size(), tail.size());
  EXPECT_EQ(manual.out.substr(manual.out.size() - tail.size()), tail);
  // Output that begins with an empty row shows two things: no message was printed, and the stone
  // at (1,1) left the board when "back" took the counter to 1 of 2.
  EXPECT_EQ(manual.out.find(std::string(13, '.') + "\n"), 0u);
}

TEST(PlayText, HelpNamesTheActions) {
  const ToolRun run = RunTool({"play", "--help"});
  EXPECT_EQ(run.status, 0);
  // The words are searched for one by one, so the order and layout of the help may change as long
  // as each is still named.
  for (const char* word :
       {"rclick:X,Y", "open:PATH", "save:PATH", "import:PATH", "export:PATH", "arrange", "pass8",
        "forward10", "chainmode", "size13", "mode", "--json", "--open", "--size", "--engine",
        "--seed", "KAVO_ENGINE", "gnugo --mode gtp --never-resign --quiet"}) {
    EXPECT_NE(run.out.find(word), std::string::npos) << word;
  }
}

}  // namespace
