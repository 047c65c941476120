// kavo-tool play with a record at the most entries a record file holds: every move that would
// grow the record past them is refused with a message, whether a click, a pass, the passes to
// the 8th move or the engine's answer, and what is saved or exported there opens again.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "fake_engine.h"
#include "support/temp_dir.h"
#include "tool_process.h"

namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

constexpr int32_t kMostEntries = 1'000'000;
const std::string kRecordFull = "棋谱已有1000000手，无法再落子或PASS。";

// A record file of `count` passes of the 9-line board, in the long form of the count.
std::vector<uint8_t> PassRecord(int32_t count) {
  std::vector<uint8_t> bytes{0xFF, 0xFF};
  for (int shift = 0; shift < 32; shift += 8) {
    bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(count) >> shift));
  }
  bytes.reserve(bytes.size() + 8 * static_cast<std::size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    bytes.insert(bytes.end(), {11, 0, 0, 0, 10, 0, 0, 0});
  }
  return bytes;
}

struct LimitCase {
  const char* name;
  int32_t entries;  // of the record opened
  Words actions;    // after the run to its end
  int32_t moveCount;
  Json lastEntry;
  Json messages;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
  *os << c.name;
}

class RecordLimit : public testing::TestWithParam<LimitCase> {
 protected:
  TempDir m_dir;
  std::string m_record = m_dir.File("long.kvo");
};

TEST_P(RecordLimit, NoMoveTakesTheRecordPastWhatAFileHolds) {
  const LimitCase& c = GetParam();
  WriteBytes(m_record, PassRecord(c.entries));
  Words args{"--open", m_record, "end"};
  args.insert(args.end(), c.actions.begin(), c.actions.end());
  const Json game = PlayJson(args);
  ASSERT_TRUE(game.is_object());
  EXPECT_EQ(game["moveCount"], c.moveCount);
  EXPECT_EQ(game["record"].size(), static_cast<std::size_t>(c.moveCount));
  EXPECT_EQ(game["record"].back(), c.lastEntry);
  EXPECT_EQ(game["messages"], c.messages);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RecordLimit,
    testing::Values(LimitCase{"the last stone fits, the next is refused",
                              kMostEntries - 1,
                              {"5,5", "6,6"},
                              kMostEntries,
                              Json::parse("[5,5]"),
                              Json::array({kRecordFull})},
                    LimitCase{"a pass",
                              kMostEntries,
                              {"pass"},
                              kMostEntries,
                              Json::parse("[11,10]"),
                              Json::array({kRecordFull})},
                    LimitCase{"the passes to the 8th move",
                              kMostEntries,
                              {"pass8"},
                              kMostEntries,
                              Json::parse("[11,10]"),
                              Json::array({kRecordFull})},
                    LimitCase{"a click on a stone at the limit",
                              kMostEntries - 1,
                              {"5,5", "5,5"},
                              kMostEntries,
                              Json::parse("[5,5]"),
                              Json::array({kRecordFull})},
                    // A move behind the end of the record replaces the entries after it.
                    LimitCase{"a move after a step back",
                              kMostEntries,
                              {"back", "5,5"},
                              kMostEntries,
                              Json::parse("[5,5]"),
                              Json::array()}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name) {
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      }
      return name;
    });

// The engine is not asked for a move the record has no room for: the human's stone is the last,
// and clicks go on (to be refused in turn).
TEST(RecordLimitEngine, TheEngineIsNotAskedForAMovePastTheLimit) {
  TempDir dir;
  const std::string record = dir.File("long.kvo");
  FakeEngine engine(dir.Path());
  WriteBytes(record, PassRecord(kMostEntries - 2));
  const Json answered = PlayJson(
      {"--engine", engine.Command().toStdString(), "--open", record, "end", "mode", "5,5"});
  EXPECT_EQ(answered["moveCount"], kMostEntries);
  EXPECT_EQ(answered["messages"], Json::array());

  WriteBytes(record, PassRecord(kMostEntries - 1));
  const std::string before = engine.Log();
  const Json refused = PlayJson(
      {"--engine", engine.Command().toStdString(), "--open", record, "end", "mode", "5,5", "6,6"});
  EXPECT_EQ(refused["moveCount"], kMostEntries);
  EXPECT_EQ(refused["record"].back(), Json::parse("[5,5]"));
  EXPECT_EQ(refused["messages"], Json::array({kRecordFull, kRecordFull}));
  EXPECT_EQ(engine.Log().substr(before.size()), "boardsize 9\nclear_board\nquit\n");
}

// The record at the limit, saved and exported, opens again whole.
TEST(RecordLimitFiles, WhatIsWrittenAtTheLimitOpensAgain) {
  TempDir dir;
  const std::string record = dir.File("long.kvo");
  const std::string saved = dir.File("saved.kvo");
  const std::string exported = dir.File("saved.sgf");
  WriteBytes(record, PassRecord(kMostEntries - 1));
  PlayJson({"--open", record, "end", "5,5", "pass", "save:" + saved, "export:" + exported});
  for (const std::string& path : {saved, exported}) {
    const ToolRun shown = RunTool({"show", path, "--json"});
    EXPECT_EQ(shown.status, 0) << path << ": " << shown.err;
    const Json game = Json::parse(shown.out, nullptr, false);
    EXPECT_EQ(game["record"].size(), static_cast<std::size_t>(kMostEntries)) << path;
    EXPECT_EQ(game["record"].back(), Json::parse("[5,5]")) << path;
  }
}

}  // namespace
