#include "engine/engine_opponent.h"

#include "engine/engine_moves.h"
#include "engine/genmove_reply.h"
#include "engine/gtp_commands.h"
#include "engine/gtp_vertex.h"
#include "messages/message_texts.h"

CEngineOpponent::CEngineOpponent(CClientDoc& doc, std::unique_ptr<GtpChannel> channel,
                                 std::mt19937& random, Hooks hooks)
    : m_nEngineBoardSize(LineCount(doc.GetBoardSize())),
      m_doc(doc),
      m_channel(std::move(channel)),
      m_random(random),
      m_hooks(std::move(hooks)) {
  m_channel->m_onReply = [this](const std::string& reply, uint64_t commandsSent) {
    OnReply(reply, commandsSent);
  };
  m_channel->m_onLost = [this] { OnLost(); };
  Exchange(BoardSizeCommand(m_nEngineBoardSize), nullptr);
  Exchange(kClearBoardCommand, nullptr);
}

CEngineOpponent::~CEngineOpponent() {
  m_channel->m_onReply = nullptr;
  m_channel->m_onLost = nullptr;
  // An engine thinking about a move that nobody waits for any more would hold up its quit.
  if (m_bTurnRunning) {
    m_channel->Abandon();
  }
}

void CEngineOpponent::Exchange(std::string_view command, ReplyStep next) {
  if (!m_channel->SendGtpCommand(command)) {
    if (m_bReplacing) {
      FailedWhileReplacing(texts::kEngineWriteFailed);
    } else if (m_bTurnRunning) {
      EndTurn(EngineTurnEnd::Lost, texts::kEngineWriteFailed);
    } else {
      m_hooks.showMessage({MessageKind::EngineError, std::string(texts::kEngineWriteFailed)});
    }
    return;
  }
  m_pendingReplies.push_back({++m_nCommandsSent, next});
}

void CEngineOpponent::OnReply(const std::string& reply, uint64_t commandsSent) {
  if (m_pendingReplies.empty() || m_pendingReplies.front().number > commandsSent) {
    OnUnasked(reply);
    return;
  }
  m_nUnaskedBytes = 0;
  const ReplyStep next = m_pendingReplies.front().next;
  m_pendingReplies.pop_front();
  if (const std::optional<std::string> error = GtpErrorText(reply)) {
    const std::string text = std::string(texts::kEngineErrorReply) + *error;
    // Without an answer to "genmove" the turn is over; any other command's turn goes on.
    if (next == &CEngineOpponent::OnEngineMove) {
      EndTurn(EngineTurnEnd::Unanswered, text);
      return;
    }
    m_hooks.showMessage({MessageKind::EngineError, text});
  }
  if (next != nullptr) {
    (this->*next)(reply);
  }
}

void CEngineOpponent::OnUnasked(const std::string& reply) {
  m_nUnaskedBytes += reply.size() + 2;
  if (m_nUnaskedBytes > kMaxUnaskedBytes) {
    m_channel->Abandon();
    Failed();
    return;
  }
  if (m_hooks.unaskedReply && m_nUnaskedNoted < kMaxUnaskedNoted) {
    ++m_nUnaskedNoted;
    m_hooks.unaskedReply(reply);
  }
}

void CEngineOpponent::Failed() {
  m_pendingReplies.clear();
  if (m_bReplacing) {
    FailedWhileReplacing(texts::kEngineReadFailed);
  } else if (m_bTurnRunning) {
    EndTurn(EngineTurnEnd::Lost, texts::kEngineReadFailed);
  } else {
    m_hooks.showMessage({MessageKind::EngineError, std::string(texts::kEngineReadFailed)});
  }
}

// An engine that ends while nothing waits for it is met by the next command.
void CEngineOpponent::OnLost() {
  if (!m_pendingReplies.empty()) {
    Failed();
  }
}

void CEngineOpponent::FinishTurn() {
  while (m_bTurnRunning) {
    m_channel->WaitForEvent();
  }
}

void CEngineOpponent::PlayTurn(Point human) {
  m_bTurnRunning = true;
  // Whatever the engine wrote since the last turn answers no command.
  m_channel->Poll();
  if (!m_bTurnRunning) {
    return;  // it wrote too much
  }
  Exchange(PlayCommand(kHumanColour, GtpVertex(human, m_nEngineBoardSize)),
           &CEngineOpponent::AskForMove);
}

void CEngineOpponent::PlayTurn() {
  m_bTurnRunning = true;
  m_channel->Poll();
  if (m_bTurnRunning) {
    AskForMove({});
  }
}

void CEngineOpponent::AskForMove(const std::string&) {
  Exchange(GenmoveCommand(kEngineColour), &CEngineOpponent::OnEngineMove);
}

void CEngineOpponent::OnEngineMove(const std::string& reply) {
  const GenmoveReply move = ParseGenmoveReply(reply, m_nEngineBoardSize);
  switch (move.kind) {
    case GenmoveReply::Kind::NoAnswer:
      EndTurn(EngineTurnEnd::Unanswered, texts::kEngineReplyEmpty);
      return;
    case GenmoveReply::Kind::Pass:
      EndTurn(EngineTurnEnd::Passed, m_hooks.passText);
      return;
    case GenmoveReply::Kind::Move:
      break;
  }
  if (move.point && !IsIllegalEngineMove(m_doc, *move.point)) {
    m_hooks.placeStone(*move.point);
    EndTurn(EngineTurnEnd::Played);
    return;
  }
  // The engine takes its move back; a stone of the program's own choice stands in its place.
  m_bReplacing = true;
  Exchange(kUndoCommand, &CEngineOpponent::PlayFallback);
}

std::optional<Point> CEngineOpponent::PlaceFallback() {
  const std::optional<Point> fallback = ChooseFallbackMove(m_doc, m_random);
  if (fallback) {
    m_hooks.placeStone(*fallback);
  }
  m_bFallbackPlaced = true;
  return fallback;
}

void CEngineOpponent::PlayFallback(const std::string&) {
  const std::optional<Point> fallback = PlaceFallback();
  if (!fallback) {
    EndTurn(EngineTurnEnd::Passed, texts::kEnginePassed);
    return;
  }
  Exchange(PlayCommand(kEngineColour, GtpVertex(*fallback, m_nEngineBoardSize)),
           &CEngineOpponent::TakeBackFallback);
}

// The engine's answer is known by now: the turn needs nothing more of the engine, so the
// program's stone still stands in its place and the game goes on.
void CEngineOpponent::FailedWhileReplacing(std::string_view failure) {
  m_pendingReplies.clear();
  const bool placed = m_bFallbackPlaced || PlaceFallback();
  m_hooks.showMessage({MessageKind::EngineError, std::string(failure)});
  if (placed) {
    EndTurn(EngineTurnEnd::Played);
  } else {
    EndTurn(EngineTurnEnd::Passed, texts::kEnginePassed);
  }
}

// The engine is told the stone and then takes it back, so that its own board ends without it.
void CEngineOpponent::TakeBackFallback(const std::string&) {
  Exchange(kUndoCommand, &CEngineOpponent::FallbackTakenBack);
}

void CEngineOpponent::FallbackTakenBack(const std::string&) {
  EndTurn(EngineTurnEnd::Played);
}

void CEngineOpponent::EndTurn(EngineTurnEnd end, std::string_view message) {
  m_bTurnRunning = false;
  m_bReplacing = false;
  m_bFallbackPlaced = false;
  m_hooks.turnEnded(end);
  if (!message.empty()) {
    m_hooks.showMessage({MessageKind::EngineError, std::string(message)});
  }
}
