#pragma once

#include <optional>
#include <string>

#include "rules/board_grid.h"

// `kavo-tool import` and `kavo-tool export`: one input file turned into one output file.
struct ConversionOptions {
  std::string input;
  // The board; nothing for the command's own choice.
  std::optional<BoardSize> size;
  // Nothing for a file beside the input.
  std::optional<std::string> outPath;
  // An existing output beside the input may be replaced (one named by -o always may).
  bool force = false;
};
