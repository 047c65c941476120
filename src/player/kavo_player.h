#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "player/count.h"
#include "rules/point.h"

class CClientDoc;
class SearchTree;

// How much Kavo's player thinks: a level from 1 to 10, each spending twice the playouts of the
// one below, or a budget of playouts or of seconds a move given outright. With a playout budget
// and one thread a game is repeatable from its seed.
struct PlayerSettings {
  static constexpr int32_t kMinLevel = 1;
  static constexpr int32_t kMaxLevel = 10;
  static constexpr int32_t kDefaultLevel = 8;

  int32_t level = kDefaultLevel;
  std::optional<int64_t> playouts;
  std::optional<double> seconds;
  uint64_t seed = 1;
  int32_t threads = 1;
  double komi = kDefaultKomi;
};

// The playouts a move of the level spends.
int64_t PlayoutsOfLevel(int32_t level);

struct PlayerMove {
  bool pass = false;
  Point point;
  // A flower move played as a real stone (the conversion).
  bool convert = false;
  int64_t playouts = 0;
  double winRate = 0.5;  // for the side that moves
};

// Kavo's own player: chooses the next move of the document's colour sequence for whichever
// side is to move. The search keeps its tree from one move to the next, one tree a thread (the
// threads' choices are summed at the root). The move chosen is always one the document's
// verdict allows, judged on the document itself; a pass when none is worth playing.
class KavoPlayer {
 public:
  explicit KavoPlayer(const PlayerSettings& settings);
  ~KavoPlayer();
  KavoPlayer(const KavoPlayer&) = delete;
  KavoPlayer& operator=(const KavoPlayer&) = delete;

  // With mayConvert false no conversion is proposed.
  PlayerMove ChooseMove(CClientDoc& doc, bool mayConvert = true);

 private:
  PlayerSettings m_settings;
  std::vector<std::unique_ptr<SearchTree>> m_trees;
};
