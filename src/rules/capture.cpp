#include "rules/capture.h"

#include <algorithm>
#include <array>

#include "rules/liberties.h"
#include "rules/small_sort.h"
#include "rules/stone_sides.h"

namespace {

template <typename CountFn>
TakenStones RemoveDead(ChainList& chains, BoardGrid& grid, CountFn count) {
  TakenStones taken;
  std::size_t i = 0;
  while (i < chains.size()) {
    const Chain& chain = chains[i];
    const PointState state = grid.At(chain.front());
    if (!IsBlackOrWhite(state) || count(chain) != 0) {
      ++i;
      continue;
    }
    taken.Add(state, chain.size());
    for (const Point& point : chain) {
      grid.Set(point, kEmpty);
    }
    chains.RemoveAt(i);
  }
  return taken;
}

// The chains near a point: those that list it or one of its neighbours, each once, in the order
// met. More than this many are left to the whole pass.
struct NearbyChains {
  std::array<const Chain*, 20> chains{};
  std::size_t count = 0;
  bool overflow = false;
};

NearbyChains ChainsNear(const ChainList& chains, Point p) {
  NearbyChains near;
  const auto note = [&near](const Chain* chain) {
    const auto listed = near.chains.begin() + static_cast<std::ptrdiff_t>(near.count);
    if (std::find(near.chains.begin(), listed, chain) != listed) {
      return;
    }
    if (near.count == near.chains.size()) {
      near.overflow = true;
      return;
    }
    near.chains[near.count++] = chain;
  };
  chains.ForEachChainListing(p, note);
  for (const Point& n : Neighbours(p)) {
    chains.ForEachChainListing(n, note);
  }
  return near;
}

}  // namespace

TakenStones RemoveDeadChains(Position& position) {
  return RemoveDead(position.m_chainList, position.m_board, [&position](const Chain& chain) {
    return CountLibertiesUpToTwo(position, chain);
  });
}

TakenStones RemoveDeadChainsAfterStone(Position& position, Point p) {
  ChainList& chains = position.m_chainList;
  BoardGrid& grid = position.m_board;
  struct Candidate {
    std::size_t order;
    const Chain* chain;
    PointState state;
    bool dead;
  };
  const NearbyChains near = ChainsNear(chains, p);
  if (near.overflow) {
    return RemoveDeadChains(position);
  }
  std::array<Candidate, near.chains.size()> candidates{};
  const std::size_t found = near.count;
  for (std::size_t i = 0; i < found; ++i) {
    candidates[i] = {0, near.chains[i], grid.At(near.chains[i]->front()), false};
  }
  // The chains the pass takes off, in list order, each judged on the grid without the ones
  // before it; their order is looked up only when one of them has no liberty now.
  bool anyWithout = false;
  for (std::size_t i = 0; i < found; ++i) {
    anyWithout = anyWithout ||
                 (IsBlackOrWhite(candidates[i].state) && !HasLiberty(grid, *candidates[i].chain));
  }
  if (anyWithout) {
    for (std::size_t i = 0; i < found; ++i) {
      candidates[i].order = chains.IndexOf(candidates[i].chain);
    }
    SortSmall(candidates.data(), found, [](const Candidate& c) { return c.order; });
  }
  const auto setCells = [&grid](const Candidate& candidate, PointState state) {
    for (const Point& point : *candidate.chain) {
      grid.Set(point, state);
    }
  };
  for (std::size_t i = 0; anyWithout && i < found; ++i) {
    Candidate& candidate = candidates[i];
    if (IsBlackOrWhite(candidate.state) && !HasLiberty(grid, *candidate.chain)) {
      candidate.dead = true;
      setCells(candidate, kEmpty);
    }
  }
  // The last count of 1 in list order is the one the pass leaves. Walking from the tail, each
  // chain is counted on the grid the pass counts it on: the chains taken off after it in the
  // list stand again.
  std::size_t standing = anyWithout ? found : 0;
  for (std::size_t i = chains.size(); i > 0; --i) {
    for (; standing > 0 && candidates[standing - 1].order >= i; --standing) {
      if (candidates[standing - 1].dead) {
        setCells(candidates[standing - 1], candidates[standing - 1].state);
      }
    }
    const Chain& chain = chains[i - 1];
    if (IsBlackOrWhite(grid.At(chain.front())) && CountLibertiesUpToTwo(position, chain) == 1) {
      break;
    }
  }
  TakenStones taken;
  for (std::size_t k = 0; k < found; ++k) {
    if (candidates[k].dead) {
      if (k >= standing) {
        setCells(candidates[k], kEmpty);
      }
      taken.Add(candidates[k].state, candidates[k].chain->size());
      chains.Remove(candidates[k].chain);
    }
  }
  return taken;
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
  const NearbyChains near = ChainsNear(chains, p);
  if (near.overflow) {
    RemoveDeadChainsQuiet(chains, grid);
    return;
  }
  std::array<Candidate, near.chains.size()> candidates{};
  const std::size_t found = near.count;
  for (std::size_t i = 0; i < found; ++i) {
    candidates[i] = {chains.IndexOf(near.chains[i]), near.chains[i]};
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
