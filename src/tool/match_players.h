#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "player/game_player.h"
#include "rules/board_grid.h"

// A player of `kavo-tool match` as the command line names it: "kavo" or "kavo:LEVEL" (1 to 10),
// "random", or else the command of a GTP engine.
struct MatchPlayerChoice {
  enum class Kind { Kavo, Random, Engine };
  Kind kind = Kind::Kavo;
  int32_t level = PlayerSettings::kDefaultLevel;
  std::string engineCommand;
  std::string name;
};

// The choice of the word; nothing for "kavo:" with a level that is not 1 to 10.
std::optional<MatchPlayerChoice> ParseMatchPlayer(const std::string& word);

// What the players of one game share: the board, the budget of Kavo's player and the seed.
struct MatchPlayerSetup {
  BoardSize size = BoardSize::Lines9;
  std::optional<int64_t> playouts;
  std::optional<double> seconds;
  double komi = kDefaultKomi;
  uint64_t seed = 1;
  int32_t threads = 1;
  double engineTimeout = 120;
  // Where an engine's failure is told.
  std::function<void(const std::string&)> complain;
};

std::unique_ptr<GamePlayer> MakeMatchPlayer(const MatchPlayerChoice& choice,
                                            const MatchPlayerSetup& setup);
