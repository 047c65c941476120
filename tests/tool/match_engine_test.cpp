// kavo-tool match with a GTP engine as a player, driven as a process against the scripted fake
// engine: the engine hears every move of the other side with the colour of its side, is asked
// for its own side's colour, and a move of its own that the rules refuse is taken back and the
// program's replacement told instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gtp_vertex.h"
#include "fake_engine.h"
#include "support/temp_dir.h"
#include "tool_process.h"

namespace {

using Json = nlohmann::ordered_json;

std::string Vertex(const Json& point) {
  return GtpVertex({point[0].get<int32_t>(), point[1].get<int32_t>()}, 9);
}

TEST(MatchEngine, TellsTheEngineEveryMoveAndReplacesItsIllegalOnes) {
  const TempDir dir;
  const FakeEngine engine(dir.Path());
  // The engine's first two answers are the same point: the second is occupied.
  engine.Script({Reply("genmove", "= A1\n\n"), Reply("genmove", "= A1\n\n")});
  const ToolRun run = RunTool({"match", "random", engine.Command().toStdString(), "--games", "1",
                               "--seed", "2", "--json", "--out-dir", dir.File("games")});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json match = Json::parse(run.out);
  const Json& game = match["games"][0];
  EXPECT_GE(game["replaced"].get<int>(), 1);
  const Json record = PlayJson({"--open", game["record"].get<std::string>()})["record"];
  ASSERT_GE(record.size(), 4u);

  // The first four moves: black's stones are told as black; white's answers are its own, or
  // taken back and replaced.
  std::string expected = "boardsize 9\nclear_board\n";
  expected += "play black " + Vertex(record[0]) + "\n";
  expected += "genmove white\n";
  if (Vertex(record[1]) != "A1") {
    expected += "undo\nplay white " + Vertex(record[1]) + "\n";
  }
  expected += "play black " + Vertex(record[2]) + "\n";
  expected += "genmove white\nundo\nplay white " + Vertex(record[3]) + "\n";
  const std::string log = engine.Log();
  EXPECT_EQ(log.substr(0, expected.size()), expected);

  // The 9th and 10th moves are asked of their sides' colours, flower moves as they are.
  if (record.size() >= 10) {
    EXPECT_NE(log.find("genmove white\n"), std::string::npos);
    EXPECT_EQ(log.find("genmove black\n"), std::string::npos);
  }
  EXPECT_TRUE(log.ends_with("quit\n")) << log.substr(log.size() > 200 ? log.size() - 200 : 0);
}

// An engine that cannot be started plays passes; the match still ends with its summary.
TEST(MatchEngine, AnEngineThatCannotStartPassesAndIsNamed) {
  const ToolRun run = RunTool({"match", "kavo", "/nonexistent/engine --mode gtp", "--games", "1",
                               "--playouts", "50", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("cannot be started"), std::string::npos) << run.err;
  const Json match = Json::parse(run.out);
  EXPECT_EQ(match["wins"], Json::parse("[1.0, 0.0]"));
}

}  // namespace
