/*
 * Takes chains without liberties off the grid and the list together, one chain at a time, so a
 * chain judged later already gains the points that an earlier capture freed. The two full passes
 * share one loop and differ only in how they count. The near pass collects candidates around one
 * point, puts them in list order and hands over to the full quiet pass when they do not fit.
 */
#include "rules/capture.h"

#include <array>

#include "rules/liberties.h"
#include "rules/small_sort.h"
#include "rules/stone_sides.h"

namespace {

template <typename CountFn>
void RemoveDead(ChainList& chains, BoardGrid& grid, CountFn count) {
  std::size_t i = 0;
  while (i < chains.size()) {
    const Chain& chain = chains[i];
    const PointState state = grid.At(chain.front());
    if (!IsBlackOrWhite(state) || count(chain) != 0) {
      ++i;
      continue;
    }
    for (const Point& point : chain) {
      grid.Set(point, kEmpty);
    }
    // Destroys the chain, so its points had to be cleared from the grid first. The next chain
    // slides into index i, which therefore does not advance.
    chains.RemoveAt(i);
  }
}

}  // namespace

void RemoveDeadChains(Position& position) {
  RemoveDead(position.m_chainList, position.m_board,
             [&position](const Chain& chain) { return CountLibertiesUpToTwo(position, chain); });
}

void RemoveDeadChainsQuiet(ChainList& chains, BoardGrid& grid) {
  RemoveDead(chains, grid,
             [&grid](const Chain& chain) { return CountLibertiesQuiet(grid, chain); });
}

void RemoveDeadChainsNearQuiet(ChainList& chains, BoardGrid& grid, Point p) {
  struct Candidate {
    std::size_t order;
    const Chain* chain;
  };
  std::array<Candidate, 20> candidates{};
  std::size_t found = 0;
  bool overflow = false;
  const auto note = [&](const Chain* chain) {
    for (std::size_t i = 0; i < found; ++i) {
      if (candidates[i].chain == chain) {
        return;
      }
    }
    if (found == candidates.size()) {
      overflow = true;
      return;
    }
    // The index serves only for sorting: it goes stale once a capture below shortens the list,
    // while the chain's address stays good.
    candidates[found++] = {chains.IndexOf(chain), chain};
  };
  chains.ForEachChainListing(p, note);
  for (const Point& n : Neighbours(p)) {
    chains.ForEachChainListing(n, note);
  }
  if (overflow) {
    RemoveDeadChainsQuiet(chains, grid);
    return;
  }
  SortSmall(candidates.data(), found, [](const Candidate& c) { return c.order; });
  for (std::size_t i = 0; i < found; ++i) {
    const Chain& chain = *candidates[i].chain;
    if (!IsBlackOrWhite(grid.At(chain.front())) || HasLiberty(grid, chain)) {
      continue;
    }
    for (const Point& point : chain) {
      grid.Set(point, kEmpty);
    }
    chains.Remove(&chain);
  }
}
