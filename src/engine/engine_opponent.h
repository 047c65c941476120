#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "document/client_doc.h"
#include "engine/gtp_channel.h"
#include "messages/message_texts.h"
#include "messages/user_message.h"

// How an engine turn ended.
enum class EngineTurnEnd {
  Played,      // the engine's stone, or the program's own in place of an illegal one, is placed
  Passed,      // the engine passed or resigned, or no point was left for a stone of its own
  Unanswered,  // the engine's reply held no "="
  Lost,        // the engine could not be written to or read from
};

// The engine as the opponent: the channel to it, the board size it was told, and the turn as a
// state machine that each reply moves on. Nothing here waits: a command is sent and the turn
// goes on when its reply arrives.
//
// Replies are matched to the commands in the order these were sent: a reply that arrived before
// the command at the head of the queue was sent answers no command and is dropped. A reply that
// begins with "?" is the engine's error, shown as such. Replies to no command that come without
// end (more than kMaxUnaskedBytes between two answers) count as a failed engine.
class CEngineOpponent {
 public:
  static constexpr std::size_t kMaxUnaskedBytes = 64 * 1024;
  // Replies to no command that the hook hears of; later ones are dropped without a word.
  static constexpr int kMaxUnaskedNoted = 5;

  struct Hooks {
    // Places the next stone of the colour sequence, as a click would.
    std::function<void(Point)> placeStone;
    std::function<void(const UserMessage&)> showMessage;
    std::function<void(EngineTurnEnd)> turnEnded;
    // A reply that answers no command is dropped; this hears of it (kavo-tool names it on
    // standard error, the window on its own). May be empty.
    std::function<void(const std::string& reply)> unaskedReply = nullptr;
    // What the engine's own pass is told as.
    std::string_view passText = texts::kEnginePassed;
  };

  // Tells the engine the size of the document's board and an empty board.
  CEngineOpponent(CClientDoc& doc, std::unique_ptr<GtpChannel> channel, std::mt19937& random,
                  Hooks hooks);
  // Quits the engine; a running turn is dropped without ending, and the engine ended at once.
  ~CEngineOpponent();
  CEngineOpponent(const CEngineOpponent&) = delete;
  CEngineOpponent& operator=(const CEngineOpponent&) = delete;

  // The human's stone at p is on the board: sends it as black, then asks for white's move.
  void PlayTurn(Point human);
  // The engine moves without a stone of the human's before it: it moves first, or answers the
  // human's pass.
  void PlayTurn();
  bool IsTurnRunning() const { return m_bTurnRunning; }
  // Blocks until the running turn has ended, for callers without an event loop.
  void FinishTurn();

  // The board size sent at the start; rows of vertices count from it until the engine stops.
  const int32_t m_nEngineBoardSize;

 private:
  using ReplyStep = void (CEngineOpponent::*)(const std::string& reply);

  // A command waiting for its reply: its number among the commands sent, and the step that its
  // reply runs (nothing for a reply that is not examined).
  struct Pending {
    uint64_t number;
    ReplyStep next;
  };

  // Sends the command; next runs on its reply.
  void Exchange(std::string_view command, ReplyStep next);
  void OnReply(const std::string& reply, uint64_t commandsSent);
  void OnUnasked(const std::string& reply);
  void OnLost();
  // The engine can no longer be read: the turn ends, or the failure is shown.
  void Failed();
  void AskForMove(const std::string& reply);
  void OnEngineMove(const std::string& reply);
  // Places the program's own stone in place of the engine's illegal one; nothing when no point
  // is left for it.
  std::optional<Point> PlaceFallback();
  void PlayFallback(const std::string& reply);
  void FailedWhileReplacing(std::string_view failure);
  void TakeBackFallback(const std::string& reply);
  void FallbackTakenBack(const std::string& reply);
  // Last in every path: the hooks may act on the ended turn at once.
  void EndTurn(EngineTurnEnd end, std::string_view message = {});

  CClientDoc& m_doc;
  std::unique_ptr<GtpChannel> m_channel;
  std::mt19937& m_random;
  Hooks m_hooks;
  std::deque<Pending> m_pendingReplies;
  uint64_t m_nCommandsSent = 0;
  // Bytes of replies to no command since the last answer.
  std::size_t m_nUnaskedBytes = 0;
  int m_nUnaskedNoted = 0;
  bool m_bTurnRunning = false;
  // From an illegal engine move until the turn ends; and whether the program's stone is placed.
  bool m_bReplacing = false;
  bool m_bFallbackPlaced = false;
};
