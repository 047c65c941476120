#include "tool/match_players.h"

#include <charconv>
#include <deque>

#include "document/client_doc.h"
#include "engine/genmove_reply.h"
#include "engine/gtp_commands.h"
#include "engine/gtp_vertex.h"
#include "tool/play_engine.h"

namespace {

// The colour word of the side whose turn the move number is: an engine asked for a flower
// move is asked for its side's colour.
std::string_view ColourWord(int64_t moveNumber) {
  return moveNumber % 2 != 0 ? "black" : "white";
}

// A GTP engine as a player, each command answered before the next is sent. It is told every
// move of the game with the colour of its side; a stone of its own that the verdict refused is
// taken back and the program's replacement told instead, so that its board follows the game.
class EnginePlayer : public GamePlayer {
 public:
  EnginePlayer(const MatchPlayerChoice& choice, const MatchPlayerSetup& setup)
      : m_name(choice.name), m_lines(LineCount(setup.size)), m_complain(setup.complain) {
    m_channel = EngineStarter(choice.engineCommand, setup.engineTimeout)();
    if (!m_channel) {
      Fail("cannot be started");
      return;
    }
    m_channel->m_onReply = [this](const std::string& reply, uint64_t) {
      m_replies.push_back(reply);
    };
    m_channel->m_onLost = [this] { m_lost = true; };
    Ask(BoardSizeCommand(m_lines));
    Ask(kClearBoardCommand);
  }

  PlayerMove NextMove(CClientDoc& doc) override {
    PlayerMove move;
    m_proposed.reset();
    const std::optional<std::string> reply =
        Ask(GenmoveCommand(ColourWord(doc.GetMoveCount() + 1)));
    const GenmoveReply parsed = ParseGenmoveReply(reply.value_or(""), m_lines);
    if (parsed.kind != GenmoveReply::Kind::Move) {
      move.pass = true;
      m_proposedPass = true;
      return move;
    }
    m_proposedPass = false;
    // A vertex off the board is an illegal move: the replacement follows.
    move.point = parsed.point.value_or(Point{0, 0});
    m_proposed = move.point;
    return move;
  }

  void MovePlayed(const CClientDoc& doc, bool own) override {
    const int64_t number = doc.GetMoveCount();
    const Point last = doc.GetMoves()[static_cast<std::size_t>(number - 1)];
    const bool passed = !IsPlayable(last, doc.GetBoardSize());
    if (own) {
      if (passed == m_proposedPass && (passed || m_proposed == last)) {
        return;  // its own move, already on its board
      }
      Ask(kUndoCommand);
    }
    Ask(PlayCommand(ColourWord(number), passed ? "pass" : GtpVertex(last, m_lines)));
  }

  std::string Name() const override { return m_name; }

 private:
  std::optional<std::string> Ask(std::string_view command) {
    if (m_lost || !m_channel) {
      return std::nullopt;
    }
    if (!m_channel->SendGtpCommand(command)) {
      Fail("cannot be written to");
      return std::nullopt;
    }
    while (m_replies.empty() && !m_lost) {
      m_channel->WaitForEvent();
    }
    if (m_replies.empty()) {
      Fail("ended or stopped answering");
      return std::nullopt;
    }
    std::string reply = std::move(m_replies.front());
    m_replies.pop_front();
    return reply;
  }

  void Fail(const std::string& what) {
    m_lost = true;
    if (m_complain) {
      m_complain("the engine " + m_name + " " + what + "; its moves are passes from here on");
    }
  }

  std::string m_name;
  int32_t m_lines;
  std::function<void(const std::string&)> m_complain;
  std::unique_ptr<GtpChannel> m_channel;
  std::deque<std::string> m_replies;
  bool m_lost = false;
  std::optional<Point> m_proposed;
  bool m_proposedPass = false;
};

}  // namespace

std::optional<MatchPlayerChoice> ParseMatchPlayer(const std::string& word) {
  MatchPlayerChoice choice;
  choice.name = word;
  if (word == "random") {
    choice.kind = MatchPlayerChoice::Kind::Random;
    return choice;
  }
  if (word == "kavo") {
    return choice;
  }
  constexpr std::string_view kKavoPrefix = "kavo:";
  if (word.starts_with(kKavoPrefix)) {
    const char* first = word.data() + kKavoPrefix.size();
    const char* end = word.data() + word.size();
    int32_t level = 0;
    const auto [ptr, ec] = std::from_chars(first, end, level);
    if (ec != std::errc{} || ptr != end || level < PlayerSettings::kMinLevel ||
        level > PlayerSettings::kMaxLevel) {
      return std::nullopt;
    }
    choice.level = level;
    return choice;
  }
  choice.kind = MatchPlayerChoice::Kind::Engine;
  choice.engineCommand = word;
  return choice;
}

std::unique_ptr<GamePlayer> MakeMatchPlayer(const MatchPlayerChoice& choice,
                                            const MatchPlayerSetup& setup) {
  switch (choice.kind) {
    case MatchPlayerChoice::Kind::Kavo: {
      PlayerSettings settings;
      settings.level = choice.level;
      settings.playouts = setup.playouts;
      settings.seconds = setup.seconds;
      settings.seed = setup.seed;
      settings.threads = setup.threads;
      settings.komi = setup.komi;
      return MakeKavoGamePlayer(settings, choice.name);
    }
    case MatchPlayerChoice::Kind::Random:
      return MakeRandomGamePlayer(setup.seed);
    case MatchPlayerChoice::Kind::Engine:
      break;
  }
  return std::make_unique<EnginePlayer>(choice, setup);
}
