#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "rules/board_grid.h"
#include "tool/exit_status.h"

// `kavo-tool play`: a new game as the program starts it, an optional record opened as Open
// does, then the actions in order, exactly as the window would apply them.
struct PlayOptions {
  BoardSize size = BoardSize::Lines9;
  std::optional<std::string> openPath;
  bool json = false;
  std::vector<std::string> actions;
};

// Writes the report (JSON or text) to out and returns 0; on a usage error writes only the
// complaint, to err, and returns kUsageError. Refusals and failed file actions are messages of
// the report, not errors.
int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err);
