#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "rules/board_grid.h"

// `kavo-tool show`: a record file opened, or an SGF file imported into a new document, then
// optionally arranged and switched to manual capture, then stepped forward.
struct ShowOptions {
  std::string input;
  // Nothing for the SGF file's SZ when it is 19, 13 or 9, else 19.
  std::optional<BoardSize> size;
  // Steps forward from the start; nothing to run to the end.
  std::optional<int64_t> move;
  bool manualCapture = false;
  bool arrange = false;
  bool json = false;
};

// Writes the position as `kavo-tool play` reports it and returns 0; when the input cannot be
// read writes the failure to err and returns kFileFailure.
int RunShow(const ShowOptions& options, std::ostream& out, std::ostream& err);
