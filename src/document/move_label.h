#pragma once

#include <string>

#include "rules/board_grid.h"

// The name of a point in the status line, counted outward from the centre point "0" '0':
// columns left of the centre are letters, from it rightwards numbers; rows from the centre
// upwards are digits, below it letters. A character that is not printable ASCII (possible only
// for entries far outside the board) shows as '?'.
struct MoveLabel {
  std::string column;
  char row = 0;

  friend bool operator==(const MoveLabel&, const MoveLabel&) = default;
};

MoveLabel MoveLabelOf(Point p, BoardSize size);
