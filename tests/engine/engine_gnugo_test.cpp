// Real turns against GNU Go on the 9-line board: every stone the engine's turn puts on the board
// is legal under the three-colour rules, and the engine's own record of the game stays as the
// turn leaves it: the human's stones as black, the engine's accepted moves as white, and
// nothing of the stones that the program chose in place of illegal ones.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "engine/engine_command.h"
#include "engine/engine_moves.h"
#include "engine/genmove_reply.h"
#include "engine/gtp_process.h"
#include "engine/gtp_vertex.h"
#include "play/client_play.h"
#include "support/point_print.h"

namespace {

// The real channel, with every command of the game kept, and questions of the test's own put to
// the engine between turns without the game seeing their replies.
class RecordingChannel : public GtpChannel {
 public:
  explicit RecordingChannel(std::unique_ptr<GtpChannel> inner) : m_inner(std::move(inner)) {
    m_inner->m_onReply = [this](const std::string& reply, uint64_t commandsSent) {
      if (m_bAsking) {
        m_answer = reply;
        m_bAsking = false;
      } else {
        replies.push_back(reply);
        // The game counts its own commands, not the test's questions.
        m_onReply(reply, commandsSent - m_nAsked);
      }
    };
    m_inner->m_onLost = [this] { m_onLost(); };
  }

  std::vector<std::string> commands;
  std::vector<std::string> replies;

  bool SendGtpCommand(std::string_view command) override {
    commands.emplace_back(command);
    return m_inner->SendGtpCommand(command);
  }
  void WaitForEvent() override { m_inner->WaitForEvent(); }
  void Abandon() override { m_inner->Abandon(); }

  std::string Ask(const std::string& command) {
    m_bAsking = true;
    ++m_nAsked;
    EXPECT_TRUE(m_inner->SendGtpCommand(command + "\n"));
    while (m_bAsking) {
      m_inner->WaitForEvent();
    }
    return m_answer;
  }

 private:
  std::unique_ptr<GtpChannel> m_inner;
  uint64_t m_nAsked = 0;
  bool m_bAsking = false;
  std::string m_answer;
};

class GnuGoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GNU Go as the program starts it, with a fixed seed: by default it varies its moves.
    const EngineCommand command =
        ParseEngineCommand(EngineCommandText(std::nullopt, std::nullopt) + " --seed 1");
    if (!QFileInfo(command.program).isExecutable()) {
      GTEST_SKIP() << "GNU Go is not installed";
    }
    m_doc.OnNewDocument();
    m_play.m_showMessage = [this](const UserMessage& message) { m_messages.push_back(message); };
    m_play.m_startEngine = [this, command]() -> std::unique_ptr<GtpChannel> {
      std::unique_ptr<GtpChannel> process = StartGtpProcess(command);
      if (!process) {
        return nullptr;
      }
      auto channel = std::make_unique<RecordingChannel>(std::move(process));
      m_channel = channel.get();
      return channel;
    };
    m_play.SeedFallback(11);
  }

  std::string Vertex(Point p) const { return GtpVertex(p, 9); }

  // A point the three-colour rules allow for the next move and, once the engine runs, GNU Go
  // allows for black, in a random order of the points.
  std::optional<Point> HumanMove() {
    std::vector<Point> points;
    for (int32_t x = 1; x <= 9; ++x) {
      for (int32_t y = 1; y <= 9; ++y) {
        points.push_back({x, y});
      }
    }
    std::shuffle(points.begin(), points.end(), m_humanRandom);
    for (const Point& p : points) {
      if (m_play.RefusalFor(p).empty() &&
          (m_channel == nullptr || m_channel->Ask("is_legal black " + Vertex(p)) == "= 1")) {
        return p;
      }
    }
    return std::nullopt;
  }

  // Engine turns with checks of the commands and the record after each; the number of engine
  // moves that the program replaced.
  int PlayTurns(int turns) {
    int fallbacks = 0;
    for (int turn = 0; turn < turns; ++turn) {
      SCOPED_TRACE("turn " + std::to_string(turn + 1));
      const std::optional<Point> human = HumanMove();
      EXPECT_TRUE(human.has_value());
      if (!human) {
        break;
      }
      const auto before = static_cast<std::size_t>(m_doc.GetMoveCount());
      const std::size_t sent = m_channel->commands.size();
      m_play.OnLButtonDown(*human);
      m_play.FinishEngineTurn();
      EXPECT_TRUE(m_play.m_bClickEnabled);
      EXPECT_EQ(m_doc.GetMoves()[before], *human);

      const std::vector<std::string> commands(m_channel->commands.begin() + sent,
                                              m_channel->commands.end());
      const std::string play = "play black " + Vertex(*human) + "\n";
      m_history.push_back("black " + Vertex(*human));
      const GenmoveReply reply = ParseGenmoveReply(m_channel->replies.back(), 9);
      if (reply.kind == GenmoveReply::Kind::Pass) {
        EXPECT_EQ(commands, (std::vector<std::string>{play, "genmove white\n"}));
        EXPECT_EQ(m_doc.GetMoves().GetSize(), before + 1);
        m_history.push_back("white PASS");
        continue;
      }
      EXPECT_EQ(m_doc.GetMoves().GetSize(), before + 2);
      const Point stone = m_doc.GetMoves()[before + 1];
      m_engineEntries.insert(before + 1);
      if (commands.size() == 2) {
        EXPECT_EQ(commands, (std::vector<std::string>{play, "genmove white\n"}));
        EXPECT_EQ(reply.point, stone);
        m_history.push_back("white " + Vertex(stone));
      } else {
        ++fallbacks;
        EXPECT_EQ(commands,
                  (std::vector<std::string>{play, "genmove white\n", "undo\n",
                                            "play white " + Vertex(stone) + "\n", "undo\n"}));
      }
    }
    return fallbacks;
  }

  // GNU Go's record of the game is the one the turns kept, and replaying the program's record
  // shows each engine stone allowed by the rules before it was placed.
  void ExpectInStepAndLegal() {
    std::istringstream listed(m_channel->Ask("move_history").substr(2));
    std::vector<std::string> engineHistory;
    for (std::string line; std::getline(listed, line);) {
      engineHistory.insert(engineHistory.begin(), line);  // GNU Go lists newest first
    }
    EXPECT_EQ(engineHistory, m_history);

    CClientDoc replay;
    replay.OnNewDocument();
    for (std::size_t i = 0; i < m_doc.GetMoves().GetSize(); ++i) {
      if (m_engineEntries.contains(i)) {
        EXPECT_FALSE(IsIllegalEngineMove(replay, m_doc.GetMoves()[i])) << "move " << i + 1;
      }
      replay.PlaceStone(m_doc.GetMoves()[i], false);
    }
    EXPECT_EQ(replay.GetBoard(), m_doc.GetBoard());
    EXPECT_TRUE(m_messages.empty());
  }

  CClientDoc m_doc;
  CClientPlay m_play{m_doc};
  RecordingChannel* m_channel = nullptr;
  std::vector<UserMessage> m_messages;
  std::mt19937 m_humanRandom{5};
  std::vector<std::string> m_history;  // what GNU Go should have played, oldest first
  std::set<std::size_t> m_engineEntries;
};

// Ten turns: twenty moves, the flower moves 9, 10, 19 and 20 among them.
TEST_F(GnuGoTest, EngineStonesAreLegalAndTheEngineStaysInStep) {
  m_play.OnTogglePlayMode();
  ASSERT_NE(m_channel, nullptr);
  PlayTurns(10);
  ExpectInStepAndLegal();
}

// Stones played before engine mode are never passed on, so GNU Go answers onto them sooner or
// later: such moves are taken back and replaced by the program's, which GNU Go never keeps.
TEST_F(GnuGoTest, RepliesOntoStonesTheEngineNeverSawAreReplaced) {
  for (int move = 0; move < 36; ++move) {
    const std::optional<Point> p = HumanMove();
    ASSERT_TRUE(p.has_value());
    m_play.OnLButtonDown(*p);
  }
  ASSERT_EQ(m_doc.GetMoveCount(), 36);
  m_play.OnTogglePlayMode();
  ASSERT_NE(m_channel, nullptr);
  int fallbacks = 0;
  for (int turn = 0; turn < 10 && fallbacks == 0; ++turn) {
    fallbacks += PlayTurns(1);
  }
  EXPECT_GT(fallbacks, 0);
  ExpectInStepAndLegal();
}

}  // namespace
