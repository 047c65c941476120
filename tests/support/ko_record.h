#pragma once

#include <vector>

#include "rules/point.h"

// The ko shape in the top-left corner of any board, one record for every test of the ko rule:
//   . X O .
//   X O . O
//   . X O .
// Moves 1 to 10 build it, with the flower moves 9 and 10 far off; move 11, black at (3, 2),
// takes white's (2, 2), and white's retake there at once would bring the position back.
inline const std::vector<MoveEntry> kKoOpening{{2, 1}, {3, 1}, {1, 2}, {4, 2}, {2, 3},
                                               {3, 3}, {7, 7}, {2, 2}, {8, 8}, {8, 7}};
inline constexpr Point kKoTake{3, 2};
inline constexpr Point kKoRetake{2, 2};

// The opening and the take: moves 1 to 11.
inline std::vector<MoveEntry> KoRecord() {
  std::vector<MoveEntry> record = kKoOpening;
  record.push_back(kKoTake);
  return record;
}
