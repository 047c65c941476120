#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "player/count.h"
#include "rules/board_grid.h"
#include "tool/exit_status.h"

// `kavo-tool play`: a new game as the program starts it, an optional record opened as Open
// does, then the actions in order, exactly as the window would apply them. In play against the
// engine a click is the whole engine turn: the tool waits for the engine's answer.
struct PlayOptions {
  BoardSize size = BoardSize::Lines9;
  std::optional<std::string> openPath;
  bool json = false;
  // The engine's command text (--engine); without it KAVO_ENGINE or GNU Go.
  std::optional<std::string> engine;
  // The seed of the program's own choices in place of illegal engine moves (--seed).
  std::optional<uint32_t> seed;
  // Seconds to wait for each answer of the engine before it counts as failed.
  double engineTimeout = 120;
  // save: and export: may replace a file that this run did not write.
  bool force = false;
  // The komi of the count action (--komi).
  double komi = kDefaultKomi;
  std::vector<std::string> actions;
};

// Writes the report (JSON or text) to out and returns 0; on a usage error writes only the
// complaint, to err, and returns kUsageError. Refusals, failed file actions and the engine's
// failures are messages of the report, not errors; the reason of a failed file action also goes
// to err. A save: or export: onto a file that exists and that this run did not write is not
// done unless forced: err says so and the status is kFileFailure, after the report. A running
// engine is quit before the report.
int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err);
