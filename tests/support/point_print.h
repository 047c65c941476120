#pragma once

#include <ostream>
#include <vector>

#include "rules/board_grid.h"
#include "rules/chain_list.h"
#include "rules/point.h"

// Lets GoogleTest print points and chains as (x, y) pairs.
inline void PrintTo(const Point& p, std::ostream* os) {
  *os << "(" << p.x << ", " << p.y << ")";
}

inline void PrintTo(BoardSize size, std::ostream* os) {
  *os << LineCount(size) << " lines";
}

// The chains of a list, head first, each with its points in order: what a test compares.
inline std::vector<Chain> ChainsOf(const ChainList& chains) {
  std::vector<Chain> out;
  for (std::size_t i = 0; i < chains.size(); ++i) {
    out.push_back(chains[i]);
  }
  return out;
}
