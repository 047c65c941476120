/*
 * Puts two ways of choosing a move behind one interface: a search by KavoPlayer and a random draw.
 * Each object keeps its chooser's state from move to move and reads the position from the document
 * passed in; news of played moves is not used. The factories hand ownership to the caller.
 */
#include "player/game_player.h"

#include <random>

#include "document/client_doc.h"
#include "engine/engine_moves.h"

namespace {

class KavoGamePlayer : public GamePlayer {
 public:
  KavoGamePlayer(const PlayerSettings& settings, std::string name)
      : m_player(settings), m_name(std::move(name)) {}
  PlayerMove NextMove(CClientDoc& doc) override { return m_player.ChooseMove(doc); }
  std::string Name() const override { return m_name; }

 private:
  KavoPlayer m_player;
  std::string m_name;
};

class RandomGamePlayer : public GamePlayer {
 public:
  // mt19937 takes its seed modulo 2^32, so seeds 1 and 4294967297 give the same draws.
  explicit RandomGamePlayer(uint64_t seed)
      : m_random(static_cast<std::mt19937::result_type>(seed)) {}
  // The program's own choice in place of an illegal engine move is the same draw.
  PlayerMove NextMove(CClientDoc& doc) override {
    PlayerMove move;
    const std::optional<Point> point = ChooseFallbackMove(doc, m_random);
    move.pass = !point;
    move.point = point.value_or(Point{});
    return move;
  }
  std::string Name() const override { return "random"; }

 private:
  std::mt19937 m_random;
};

}  // namespace

std::unique_ptr<GamePlayer> MakeKavoGamePlayer(const PlayerSettings& settings, std::string name) {
  return std::make_unique<KavoGamePlayer>(settings, std::move(name));
}

std::unique_ptr<GamePlayer> MakeRandomGamePlayer(uint64_t seed) {
  return std::make_unique<RandomGamePlayer>(seed);
}
