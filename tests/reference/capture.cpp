/*
 * Takes chains without liberties off grid and list in one walk, with the way of counting passed in
 * by the caller.
 */
#include "reference/capture.h"

#include "reference/liberties.h"

namespace reference {

namespace {

template <typename CountFn>
void RemoveDead(ChainList& chains, BoardGrid& grid, CountFn count) {
  std::size_t i = 0;
  while (i < chains.size()) {
    const Chain& chain = chains[i];
    const PointState state = grid.At(chain.front());
    if ((state != kBlack && state != kWhite) || count(chain) != 0) {
      ++i;
      continue;
    }
    // Cleared at once, so chains later in the list gain these points as liberties.
    for (const Point& point : chain) {
      grid.Set(point, kEmpty);
    }
    // The next chain slides into this index, so i stays.
    chains.RemoveAt(i);
  }
}

}  // namespace

void RemoveDeadChains(Position& position) {
  RemoveDead(position.m_chainList, position.m_board,
             [&position](const Chain& chain) { return CountLiberties(position, chain); });
}

void RemoveDeadChainsQuiet(ChainList& chains, BoardGrid& grid) {
  RemoveDead(chains, grid,
             [&grid](const Chain& chain) { return CountLibertiesQuiet(grid, chain); });
}

}  // namespace reference
