// kavo-tool as a process with the game information and the comments: set by play's actions,
// saved, shown, exported and imported again, each keeping them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_bytes.h"
#include "support/temp_dir.h"
#include "tool_process.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(ToolGameNotes, ActionsSetThemAndEveryFileKeepsThem) {
  TempDir dir;
  const std::string kvo = dir.File("noted.kvo");
  const std::string sgf = dir.File("noted.sgf");
  const Json played =
      PlayJson({"info:PB=秀策", "info:KM=0", "info:GC=耳赤]之局", "5,5", "comment:好手", "3,3",
                "back", "back", "comment:开局", "end", "save:" + kvo, "export:" + sgf});
  EXPECT_EQ(played["gameInfo"]["PB"], "秀策");
  EXPECT_EQ(played["gameInfo"]["KM"], "0");
  EXPECT_EQ(played["comments"], Json::parse(R"({"0": "开局", "1": "好手"})"));
  EXPECT_EQ(BytesText(ReadBytes(sgf)),
            "(;C[9*9 Morlan three color Go/Kavo\n开局]SZ[9]\r\nCA[UTF-8]PB[秀策]KM[0]"
            "GC[耳赤\\]之局]\r\n;B[ee]C[好手];W[cc])");

  // The record file opens with them, and exports the same SGF.
  const Json shown = Json::parse(RunTool({"show", kvo, "--json"}).out);
  EXPECT_EQ(shown["gameInfo"], played["gameInfo"]);
  EXPECT_EQ(shown["comments"], played["comments"]);
  const ToolRun exported = RunTool({"export", kvo, "-o", "-"});
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(exported.out, BytesText(ReadBytes(sgf)));

  // The SGF file imports to the same record file, byte for byte.
  const std::string again = dir.File("again.kvo");
  const ToolRun imported = RunTool({"import", sgf, "-o", again});
  EXPECT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(ReadBytes(again), ReadBytes(kvo));
  EXPECT_EQ(PlayJson({"open:" + again})["comments"], played["comments"]);
}

TEST(ToolGameNotes, EditsAreUndoneAndEmptyTextsTakeThemAway) {
  const Json game = PlayJson({"info:RE=B+R", "info:DT=1846-07-25", "info:RE=", "5,5", "comment:x",
                              "comment:", "comment:y", "undo"});
  EXPECT_EQ(game["gameInfo"]["RE"], "");
  EXPECT_EQ(game["gameInfo"]["DT"], "1846-07-25");
  EXPECT_EQ(game["comments"], Json::object());
  EXPECT_EQ(PlayJson({"info:PB=A", "undo"})["modified"], false);
}

TEST(ToolGameNotes, AWordOfNoFieldIsMalformed) {
  for (const std::string word : {"info:XX=1", "info:PB", "info:pw=x"}) {
    const ToolRun run = RunTool({"play", word});
    EXPECT_NE(run.status, 0) << word;
    EXPECT_NE(run.err.find("malformed action \"" + word + "\""), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("info:KEY=TEXT (KEY one of PB PW BR WR KM RE DT EV RO PC GN GC)"),
              std::string::npos)
        << run.err;
  }
}

}  // namespace
