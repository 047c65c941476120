// kavo-tool play holds a game in memory bounded by what the user gave it, however many changes
// follow: the undo steps share what an SGF file said of the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "tool_process.h"

namespace {

constexpr long kMegabyte = 1024;  // in kilobytes, as the peak is given

TEST(PlayMemory, ChangesAfterAnImportShareItsLongGameInformation) {
  TempDir dir;
  const std::string path = dir.File("long-name.sgf");
  // A 60 MB player name, under the 64 MB that an SGF file may hold.
  WriteText(path, "(;SZ[9]PB[" + std::string(60 * kMegabyte * 1024, 'n') + "];B[ee])");
  std::vector<std::string> passes = {"play", "import:" + path};
  const ToolRun imported = RunTool(passes);
  passes.insert(passes.end(), 40, "pass");
  passes.push_back("undo");
  const ToolRun played = RunTool(passes);
  ASSERT_EQ(imported.status, 0) << imported.err;
  ASSERT_EQ(played.status, 0) << played.err;
  EXPECT_NE(played.out.find("moves: 39/39"), std::string::npos) << played.out;
  // A copy of the name for each of the 40 undo steps would come to 2.4 GB; the game after
  // them takes less than one copy more than the import alone.
  EXPECT_LT(played.peakKilobytes, imported.peakKilobytes + 60 * kMegabyte)
      << "import alone: " << imported.peakKilobytes
      << " KB, with 40 passes and an undo: " << played.peakKilobytes << " KB";
}

}  // namespace
