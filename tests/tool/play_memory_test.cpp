// kavo-tool play holds a game in memory bounded by what the user gave it, however many changes
// follow: the undo steps share what an SGF file said of the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "tool_process.h"

namespace {

constexpr long kMegabyte = 1024;  // in kilobytes, as the peak is given

struct MemoryCase {
  const char* name;
  // The actions after the first import, before an undo; "import" imports the same file again.
  std::vector<std::string> actions;
  const char* moves;
  // How many copies of the name the game after them may take beyond the import alone.
  long copiesMore;
};

void PrintTo(const MemoryCase& c, std::ostream* os) {
  *os << c.name;
}

class PlayMemory : public testing::TestWithParam<MemoryCase> {};

TEST_P(PlayMemory, ChangesAfterAnImportShareItsLongGameInformation) {
  TempDir dir;
  const std::string path = dir.File("long-name.sgf");
  // A 60 MB player name, under the 64 MB that an SGF file may hold.
  WriteText(path, "(;SZ[9]PB[" + std::string(60 * kMegabyte * 1024, 'n') + "];B[ee])");
  // Freed blocks that the address sanitizer holds back (256 MB) are none of the tool's own.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  const ScopedEnvironmentVariable noQuarantine(
      "ASAN_OPTIONS", std::string(sanitizer == nullptr ? "" : sanitizer) + ":quarantine_size_mb=0");
  std::vector<std::string> args = {"play", "import:" + path};
  const ToolRun imported = RunTool(args);
  for (const std::string& action : GetParam().actions) {
    args.push_back(action == "import" ? "import:" + path : action);
  }
  args.push_back("undo");
  const ToolRun played = RunTool(args);
  ASSERT_EQ(imported.status, 0) << imported.err;
  ASSERT_EQ(played.status, 0) << played.err;
  EXPECT_NE(played.out.find(GetParam().moves), std::string::npos) << played.out;
  // A copy of the name for each undo step would come to gigabytes.
  EXPECT_LT(played.peakKilobytes, imported.peakKilobytes + GetParam().copiesMore * 60 * kMegabyte)
      << "import alone: " << imported.peakKilobytes << " KB, after the changes "
      << played.peakKilobytes << " KB";
}

std::vector<std::string> Times(int n, const std::vector<std::string>& actions) {
  std::vector<std::string> all;
  for (int i = 0; i < n; ++i) {
    all.insert(all.end(), actions.begin(), actions.end());
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PlayMemory,
    testing::Values(MemoryCase{"FortyPassesAndAnUndo", Times(40, {"pass"}), "moves: 39/39", 1},
                    MemoryCase{"TenImportsOfTheSameFileAndPassesAndAnUndo",
                               Times(10, {"import", "pass"}), "moves: 9/10", 2}),
    [](const testing::TestParamInfo<MemoryCase>& info) { return std::string(info.param.name); });

}  // namespace
