#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "player/count.h"
#include "rules/board_grid.h"

// `kavo-tool match A B`: games between two players on one board, A black in the first game and
// the colours alternating; a summary of the wins, the mean result and the speed, each game's
// count, and each game's record in the output folder when one is named.
struct MatchOptions {
  std::string first;
  std::string second;
  int32_t games = 10;
  BoardSize size = BoardSize::Lines9;
  std::optional<double> seconds;
  std::optional<int64_t> playouts;
  double komi = kDefaultKomi;
  uint64_t seed = 1;
  int32_t jobs = 1;
  // Threads of each of Kavo's players.
  int32_t threads = 1;
  std::optional<std::string> outDir;
  bool json = false;
  double engineTimeout = 120;
};

// Returns 0, or kUsageError for a player that cannot be named so (its complaint on err), or
// kFileFailure when a record could not be written (after the summary).
int RunMatch(const MatchOptions& options, std::ostream& out, std::ostream& err);
