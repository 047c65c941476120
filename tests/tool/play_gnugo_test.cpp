// kavo-tool play against real GNU Go on the 9-line board, driven as a process. GNU Go runs behind
// a shell pipeline that keeps what it hears and what it answers, so the test sees both sides:
// every stone of the engine's turns is legal under the three-colour rules, and GNU Go hears the
// human's stones as black, keeps only its own accepted answers as white, and is quit at the end.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine_command.h"
#include "engine/engine_moves.h"
#include "engine/genmove_reply.h"
#include "engine/gtp_reply_reader.h"
#include "engine/gtp_vertex.h"
#include "script/board_text.h"
#include "support/point_print.h"
#include "support/temp_dir.h"
#include "tool_process.h"

namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

std::string ReadText(const std::string& path) {
  const std::vector<uint8_t> bytes = ReadBytes(path);
  return {bytes.begin(), bytes.end()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

std::vector<std::string> Replies(const std::string& output) {
  CGtpReplyReader reader;
  reader.Feed(output);
  std::vector<std::string> replies;
  while (std::optional<std::string> reply = reader.TakeReply()) {
    replies.push_back(*reply);
  }
  return replies;
}

Point PointOf(const Json& entry) {
  return {entry[0].get<int32_t>(), entry[1].get<int32_t>()};
}

// The empty point nearest the centre whose neighbours are all empty: no rule refuses it, for a
// flower move either.
std::optional<Point> OpenPoint(const Json& board) {
  const auto empty = [&board](int32_t x, int32_t y) {
    return x < 1 || y < 1 || x > 9 || y > 9 ||
           board[y - 1].get<std::string>()[static_cast<std::size_t>(x - 1)] == '.';
  };
  std::vector<Point> points;
  for (int32_t y = 1; y <= 9; ++y) {
    for (int32_t x = 1; x <= 9; ++x) {
      points.push_back({x, y});
    }
  }
  std::stable_sort(points.begin(), points.end(), [](Point a, Point b) {
    return std::abs(a.x - 5) + std::abs(a.y - 5) < std::abs(b.x - 5) + std::abs(b.y - 5);
  });
  for (const Point& p : points) {
    if (empty(p.x, p.y) && empty(p.x - 1, p.y) && empty(p.x + 1, p.y) && empty(p.x, p.y - 1) &&
        empty(p.x, p.y + 1)) {
      return p;
    }
  }
  return std::nullopt;
}

class PlayGnuGo : public testing::Test {
 protected:
  void SetUp() override {
    const EngineCommand command = ParseEngineCommand(EngineCommandText(std::nullopt, std::nullopt));
    if (!QFileInfo(command.program).isExecutable()) {
      GTEST_SKIP() << "GNU Go is not installed";
    }
    m_gnugo = command.program.toStdString();
  }

  std::string m_gnugo;
  TempDir m_dir;
};

// Without --engine, and with KAVO_ENGINE unset or empty, the engine is GNU Go, found where
// Debian puts it.
TEST_F(PlayGnuGo, IsTheEngineByDefault) {
  for (const std::optional<std::string>& variable : {std::optional<std::string>(), {""}}) {
    SCOPED_TRACE(variable ? "KAVO_ENGINE empty" : "KAVO_ENGINE unset");
    const ScopedEnvironmentVariable unset("KAVO_ENGINE", variable);
    const Json game = PlayJson({"mode", "5,5"});
    EXPECT_EQ(game["moveCount"], 2);
    EXPECT_EQ(game["record"][0], Json::parse("[5,5]"));
    EXPECT_EQ(game["messages"], Json::array());
  }
}

// Five turns, the flower moves 9 and 10 among them. GNU Go's answers are repeatable with its
// fixed seed, so each run plays the clicks of the one before and one more, chosen on its board.
TEST_F(PlayGnuGo, EngineStonesAreLegalAndGnuGoStaysInStep) {
  const std::string heard = m_dir.File("heard.log");
  const std::string answered = m_dir.File("answered.log");
  const std::string engine = "/bin/sh -c \"tee '" + heard + "' | '" + m_gnugo +
                             "' --mode gtp --never-resign --quiet --seed 1 --level 1 | tee '" +
                             answered + "'\"";
  constexpr int kTurns = 5;
  std::vector<Point> clicks;
  Words clickWords;
  Json game = {{"board", Words(9, std::string(9, '.'))}};
  for (int turn = 1; turn <= kTurns; ++turn) {
    const std::optional<Point> click = OpenPoint(game["board"]);
    ASSERT_TRUE(click.has_value());
    clicks.push_back(*click);
    clickWords.push_back(std::to_string(click->x) + "," + std::to_string(click->y));
    Words args{"--engine", engine, "--seed", "1", "mode"};
    args.insert(args.end(), clickWords.begin(), clickWords.end());
    game = PlayJson(args);
    ASSERT_EQ(game["messages"], Json::array());
    ASSERT_EQ(game["moveCount"], 2 * turn);
  }

  // Replay the record; before each engine stone, judge GNU Go's answer and the stone.
  CClientDoc replay;
  replay.OnNewDocument();
  const std::vector<std::string> replies = Replies(ReadText(answered));
  Words expected{"boardsize 9", "clear_board"};
  for (int turn = 0; turn < kTurns; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn + 1));
    const Point human = PointOf(game["record"][2 * turn]);
    const Point stone = PointOf(game["record"][2 * turn + 1]);
    EXPECT_EQ(human, clicks[static_cast<std::size_t>(turn)]);
    replay.PlaceStone(human, false);
    expected.push_back("play black " + GtpVertex(human, 9));
    expected.push_back("genmove white");
    ASSERT_LT(expected.size() - 1, replies.size());
    const GenmoveReply reply = ParseGenmoveReply(replies[expected.size() - 1], 9);
    ASSERT_EQ(reply.kind, GenmoveReply::Kind::Move) << replies[expected.size() - 1];
    if (!reply.point || IsIllegalEngineMove(replay, *reply.point)) {
      expected.insert(expected.end(), {"undo", "play white " + GtpVertex(stone, 9), "undo"});
    } else {
      EXPECT_EQ(stone, *reply.point);
    }
    EXPECT_FALSE(IsIllegalEngineMove(replay, stone));
    replay.PlaceStone(stone, false);
  }
  expected.push_back("quit");
  EXPECT_EQ(Lines(ReadText(heard)), expected);
  EXPECT_EQ(Json(BoardRows(replay)), game["board"]);
}

}  // namespace
