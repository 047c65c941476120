#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "play/command_ids.h"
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
  // Pictures of the position as the window draws it: a PNG file pngWidth pixels wide, an SVG
  // file. An existing file is replaced only with force.
  std::optional<std::string> pngPath;
  std::optional<std::string> svgPath;
  int pngWidth = 600;
  // The number display of the pictures: one of the four commands of kNumbersCommands.
  int numbersCommand = ID_NUMBERS_NONE;
  bool force = false;
};

// Writes the position as `kavo-tool play` reports it, and the pictures asked for, and returns 0;
// when the input cannot be read or a picture cannot be written writes the failure to err and
// returns kFileFailure.
int RunShow(const ShowOptions& options, std::ostream& out, std::ostream& err);
