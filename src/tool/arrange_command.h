#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "rules/board_grid.h"
#include "tool/arrange_plan.h"

// `kavo-tool arrange`: each input SGF file imported into a new document, arranged and written.
struct ArrangeOptions {
  // Files and folders, in the order given.
  std::vector<std::string> inputs;
  // Nothing for each file's SZ when it is 19, 13 or 9, else 19.
  std::optional<BoardSize> size;
  ArrangeOutputs outputs;
  // Files worked on at once; at least 1.
  unsigned jobs = 1;
  // Draw a progress bar on err while the files are worked on.
  bool progress = false;
};

// Writes the failures and warnings to err, in the order of the inputs (whatever the number of
// jobs), then the summary to out. Returns 0 when every file was arranged, kFileFailure when a
// file was not, kUsageError (writing only the complaint) when the outputs asked for are
// impossible.
int RunArrange(const ArrangeOptions& options, std::ostream& out, std::ostream& err);
