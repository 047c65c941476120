/*
 * Counts the distinct empty points around a chain and keeps the chain list in step with the board.
 * Both counters share one collector, and just one of them writes to the position. The chain update
 * reads the state at p, so the cell must be set before the call.
 */
#include "reference/liberties.h"

#include <algorithm>
#include <vector>

namespace reference {

namespace {

std::vector<Point> LibertySet(const BoardGrid& grid, const Chain& chain) {
  std::vector<Point> set;
  for (const Point& point : chain) {
    for (const Point& n : Neighbours(point)) {
      // Stones at (1, 1), (2, 1) and (2, 2) share the empty point (1, 2); the search keeps it from
      // counting twice.
      if (grid.At(n) == kEmpty && std::find(set.begin(), set.end(), n) == set.end()) {
        set.push_back(n);
      }
    }
  }
  return set;
}

}  // namespace

int32_t CountLiberties(Position& position, const Chain& chain) {
  const std::vector<Point> set = LibertySet(position.m_board, chain);
  // With 0 or several liberties the remembered point keeps its earlier value, so it may belong to
  // another chain.
  if (set.size() == 1) {
    position.m_nLibertyX = set.front().x;
    position.m_nLibertyY = set.front().y;
  }
  return static_cast<int32_t>(set.size());
}

int32_t CountLibertiesQuiet(const BoardGrid& grid, const Chain& chain) {
  return static_cast<int32_t>(LibertySet(grid, chain).size());
}

void UpdateChains(ChainList& chains, const BoardGrid& grid, Point p) {
  // A stone written over another takes its place in the chains as well.
  chains.TakeOut(p);
  const PointState s = grid.At(p);
  const auto neighbours = Neighbours(p);

  Chain* host = nullptr;
  for (std::size_t dir = 0; dir < neighbours.size(); ++dir) {
    if (grid.At(neighbours[dir]) != s) {
      continue;
    }
    Chain* chain = chains.ChainOf(neighbours[dir]);
    if (chain == nullptr) {
      continue;
    }
    if (host == nullptr) {
      host = chain;
      host->push_back(p);
    } else if (chain != host) {
      host->insert(host->end(), chain->begin(), chain->end());
      chains.Remove(chain);
    }
  }

  if (host == nullptr) {
    chains.AppendNew(p);
    return;
  }
  chains.MoveToTail(host);
}

}  // namespace reference
