#pragma once

#include <cstddef>
#include <cstdint>

#include "rules/board_grid.h"
#include "rules/chain_list.h"
#include "rules/position.h"

// The black and the white stones a capture pass took off.
struct TakenStones {
  int32_t black = 0;
  int32_t white = 0;

  void Add(PointState state, std::size_t stones) {
    (state == kBlack ? black : white) += static_cast<int32_t>(stones);
  }
  friend bool operator==(const TakenStones&, const TakenStones&) = default;
};

// The capture pass: walks the list from head to tail and takes off every black or white chain
// that has no liberty on the grid of the moment. Flower chains are never captured.
TakenStones RemoveDeadChains(Position& position);
// The same pass after a stone was set on an empty cell p and UpdateChains ran, when every black
// or white chain had a liberty before the stone: then only the chains listing p or a neighbour
// of p can be taken off, and the remembered liberty is the one of the last chain in list order
// that the pass counts with exactly one, found from the tail. The grid, the list and the
// remembered liberty come out as the pass over the whole list leaves them.
TakenStones RemoveDeadChainsAfterStone(Position& position, Point p);
// The same pass counting quietly, for the scratch replays of the ko test.
void RemoveDeadChainsQuiet(ChainList& chains, BoardGrid& grid);
// The quiet pass after a stone was set at p and UpdateChains ran, judging only the chains that
// list p or a neighbour of p, in list order. Every other chain kept its liberties and its
// first stone, so this equals the quiet pass over the whole list whenever the list came out of
// quiet passes only: each of them leaves every black or white chain with a liberty.
void RemoveDeadChainsNearQuiet(ChainList& chains, BoardGrid& grid, Point p);
