/*
 * Drives CEngineOpponent through its turns without a real engine. The fixture gives it a
 * ScriptedChannel, which keeps each command it accepts and delivers one scripted reply or loss for
 * each WaitForEvent. What the opponent does comes back through its hooks into the document and the
 * fixture's lists of messages, turn ends and unasked replies. A test scripts the events first and
 * then waits for them, either one by one or through FinishTurn. The start commands are sent on
 * construction and their replies are owed before those of a turn.
 */
#include "engine/engine_opponent.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "messages/message_texts.h"
#include "support/point_print.h"

namespace {

// A channel that keeps the commands and hands out scripted replies, one a wait; nothing
// (std::nullopt) stands for the loss of the engine.
class ScriptedChannel : public GtpChannel {
 public:
  std::vector<std::string> sent;
  std::deque<std::optional<std::string>> events;
  bool refuseCommands = false;
  // Points to a flag outside the channel, so that it can still be read after the opponent has
  // destroyed the channel. It must be set before Abandon writes through it.
  bool* abandoned = nullptr;

  bool SendGtpCommand(std::string_view command) override {
    // A refused command is not kept, so the count passed with the replies covers accepted commands
    // only.
    if (refuseCommands) {
      return false;
    }
    sent.emplace_back(command);
    return true;
  }

  void WaitForEvent() override {
    if (events.empty()) {
      ADD_FAILURE() << "waited with nothing to come";
      // Besides failing the test, this reports the engine as lost, so that a caller waiting in a
      // loop comes to an end.
      events.push_back(std::nullopt);
    }
    // Copied and taken off the queue before the callback runs, as pop_front destroys the element.
    const std::optional<std::string> event = events.front();
    events.pop_front();
    if (event) {
      m_onReply(*event, sent.size());
    } else {
      m_onLost();
    }
  }

  void Abandon() override { *abandoned = true; }

  // Delivers the replies of the two commands that start the engine.
  void AnswerStart() {
    // Has to run before the replies of a turn are delivered, since the first two replies belong to
    // the start commands.
    events.insert(events.end(), {"= ", "= "});
    WaitForEvent();
    WaitForEvent();
  }
};

class EngineOpponentTest : public ::testing::Test {
 protected:
  EngineOpponentTest() {
    auto channel = std::make_unique<ScriptedChannel>();
    // The opponent takes ownership of the channel, so this pointer is good only until the opponent
    // is reset.
    m_channel = channel.get();
    m_channel->abandoned = &m_bAbandoned;
    m_opponent.emplace(
        m_doc, std::move(channel), m_random,
        CEngineOpponent::Hooks{
            .placeStone = [this](Point p) { m_doc.PlaceStone(p, false); },
            .showMessage = [this](const UserMessage& message) { m_messages.push_back(message); },
            .turnEnded = [this](EngineTurnEnd end) { m_ends.push_back(end); },
            .unaskedReply = [this](const std::string& reply) { m_unasked.push_back(reply); },
        });
  }

  void HumanPlays(Point p) {
    // The stone has to be in the document before the turn starts: the engine's answer is judged
    // against the board with it.
    m_doc.PlaceStone(p, false);
    m_opponent->PlayTurn(p);
  }

  static UserMessage EngineError(std::string_view text) {
    return {MessageKind::EngineError, std::string(text)};
  }

  CClientDoc m_doc;
  std::mt19937 m_random{5};
  ScriptedChannel* m_channel = nullptr;
  std::optional<CEngineOpponent> m_opponent;
  std::vector<UserMessage> m_messages;
  std::vector<EngineTurnEnd> m_ends;
  std::vector<std::string> m_unasked;
  bool m_bAbandoned = false;
};

TEST_F(EngineOpponentTest, StartsWithTheBoardSizeAndAnEmptyBoard) {
  EXPECT_EQ(m_channel->sent, (std::vector<std::string>{"boardsize 9\n", "clear_board\n"}));
  EXPECT_EQ(m_opponent->m_nEngineBoardSize, 9);
}

TEST_F(EngineOpponentTest, RepliesMoveTheTurnOnOneByOne) {
  HumanPlays({3, 3});
  EXPECT_TRUE(m_opponent->IsTurnRunning());
  // The start is still unanswered when the human plays, so the first two replies belong to it and
  // the third to the human's stone; only then is genmove sent.
  m_channel->events = {"= ", "= ", "= "};
  m_channel->WaitForEvent();
  m_channel->WaitForEvent();
  EXPECT_EQ(m_channel->sent.size(), 3u);
  m_channel->WaitForEvent();
  EXPECT_EQ(m_channel->sent.back(), "genmove white\n");
  m_channel->events = {"= G3"};
  m_opponent->FinishTurn();
  EXPECT_EQ(m_ends, std::vector<EngineTurnEnd>{EngineTurnEnd::Played});
  // G is the seventh column, and rows count from the bottom in GTP but from the top here: row 3 of
  // 9 is 10 - 3 = 7.
  EXPECT_EQ(m_doc.GetMoves().Entries().back(), (Point{7, 7}));
  EXPECT_TRUE(m_messages.empty());
}

TEST_F(EngineOpponentTest, ACommandTheEngineCannotTakeEndsTheTurnAsLost) {
  m_channel->AnswerStart();
  m_channel->refuseCommands = true;
  HumanPlays({3, 3});
  EXPECT_FALSE(m_opponent->IsTurnRunning());
  EXPECT_EQ(m_ends, std::vector<EngineTurnEnd>{EngineTurnEnd::Lost});
  EXPECT_EQ(m_messages, std::vector<UserMessage>{EngineError(texts::kEngineWriteFailed)});
}

TEST_F(EngineOpponentTest, LosingTheEngineWhileItOwesRepliesIsAFailedRead) {
  m_channel->events = {"= ", std::nullopt};
  m_channel->WaitForEvent();
  m_channel->WaitForEvent();
  EXPECT_EQ(m_messages, std::vector<UserMessage>{EngineError(texts::kEngineReadFailed)});
  // No turn was running, so the loss gives a message but no end of a turn.
  EXPECT_TRUE(m_ends.empty());
}

TEST_F(EngineOpponentTest, LosingAnIdleEngineShowsNothingAndAStrayReplyIsPassedOver) {
  m_channel->AnswerStart();
  // The stray reply looks like a legal move, yet no genmove is open, so it must not place a stone.
  m_channel->events = {"= C3", std::nullopt};
  m_channel->WaitForEvent();
  m_channel->WaitForEvent();
  EXPECT_TRUE(m_messages.empty());
  EXPECT_EQ(m_doc.GetMoveCount(), 0);
}

// The engine's answer is in: a loss while its illegal move is replaced ends the turn as played,
// so that the human plays on.
TEST_F(EngineOpponentTest, AnEngineLostInTheMiddleOfTheFallbackStillEndsWithTheProgramsStone) {
  m_channel->AnswerStart();
  HumanPlays({3, 3});
  // These answer the human's stone, genmove and undo, and then the engine is lost with the
  // fallback stone unanswered. C7 is (3, 3), the point just taken by the human, hence the undo.
  m_channel->events = {"= ", "= C7", "= ", std::nullopt};
  m_opponent->FinishTurn();
  EXPECT_EQ(m_ends, std::vector<EngineTurnEnd>{EngineTurnEnd::Played});
  EXPECT_EQ(m_messages, std::vector<UserMessage>{EngineError(texts::kEngineReadFailed)});
  // The fallback stone stands: it was placed before the engine was told.
  EXPECT_EQ(m_doc.GetMoveCount(), 2);
  EXPECT_EQ(m_channel->sent[4], "undo\n");
  EXPECT_TRUE(m_channel->sent[5].starts_with("play white "));
}

TEST_F(EngineOpponentTest, AnEngineStillThinkingIsAbandonedAndAnIdleOneIsNot) {
  m_channel->AnswerStart();
  HumanPlays({3, 3});
  m_channel->events = {"= ", "= G3"};
  m_opponent->FinishTurn();
  m_opponent.reset();
  EXPECT_FALSE(m_bAbandoned);

  auto channel = std::make_unique<ScriptedChannel>();
  channel->abandoned = &m_bAbandoned;
  m_opponent.emplace(m_doc, std::move(channel), m_random,
                     CEngineOpponent::Hooks{.placeStone = [](Point) {},
                                            .showMessage = [](const UserMessage&) {},
                                            .turnEnded = [](EngineTurnEnd) {}});
  // Nothing scripted answers this channel, not even its start commands, so replies are still owed
  // when the opponent is destroyed.
  m_opponent->PlayTurn({5, 5});
  m_opponent.reset();
  EXPECT_TRUE(m_bAbandoned);
}

// Replies that answer no command are passed over; the first few are noted. Without end, they
// would keep the program busy for ever: past 64 KB of them the engine counts as failed.
TEST_F(EngineOpponentTest, RepliesToNoCommandAreNotedAndWithoutEndFailTheEngine) {
  m_channel->AnswerStart();
  for (int i = 0; i < 8; ++i) {
    m_channel->events = {"= " + std::to_string(i)};
    m_channel->WaitForEvent();
  }
  // Eight replies came, and only the first five are passed to the hook.
  EXPECT_EQ(m_unasked, (std::vector<std::string>{"= 0", "= 1", "= 2", "= 3", "= 4"}));
  EXPECT_TRUE(m_messages.empty());
  EXPECT_FALSE(m_bAbandoned);

  std::size_t delivered = 0;
  // The limit of 100,000 ends the loop if the opponent never gives up.
  while (!m_bAbandoned && delivered < 100000) {
    m_channel->events = {"= "};
    m_channel->WaitForEvent();
    ++delivered;
  }
  EXPECT_TRUE(m_bAbandoned);
  // The engine must not be given up too early. Each reply has two characters and may count as up
  // to four bytes; the 100 leaves room for the eight replies before the loop.
  EXPECT_GT(delivered * 4, CEngineOpponent::kMaxUnaskedBytes - 100);
  EXPECT_EQ(m_messages, std::vector<UserMessage>{EngineError(texts::kEngineReadFailed)});
}

// An answer resets the count: an engine that now and then says too much goes on.
TEST_F(EngineOpponentTest, AnAnswerStartsTheCountOfRepliesToNoCommandAfresh) {
  m_channel->AnswerStart();
  // One such reply is 40,002 characters and stays below 64 KB, but two make 80,004 and would fail
  // the engine if the answers between them did not reset the count.
  const std::string long_reply = "= " + std::string(40000, 'x');
  for (const auto& [human, engine] : {std::pair{Point{3, 3}, "= A1"}, {Point{5, 5}, "= B1"}}) {
    m_channel->events = {long_reply};
    m_channel->WaitForEvent();
    HumanPlays(human);
    m_channel->events = {"= ", engine};
    m_opponent->FinishTurn();
  }
  EXPECT_FALSE(m_bAbandoned);
  EXPECT_EQ(m_doc.GetMoveCount(), 4);
  EXPECT_TRUE(m_messages.empty());
}

}  // namespace
