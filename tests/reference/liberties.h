#pragma once

#include <cstdint>

#include "reference/chain_list.h"
#include "reference/position.h"
#include "rules/board_grid.h"

namespace reference {

// The number of distinct empty points next to the chain in the position's board. A count of
// exactly 1 leaves that liberty in the position's remembered single liberty.
int32_t CountLiberties(Position& position, const Chain& chain);
// The same count on any grid, remembering nothing.
int32_t CountLibertiesQuiet(const BoardGrid& grid, const Chain& chain);

// Brings the list up to date right after the cell at p was set to a stone state: every chain
// lets go of the cell first (the stone may be written over another); then the stone joins the chain
// of its first same-state neighbour (left, right, above, below), absorbs the chains of the later
// ones, and that chain moves to the tail. A neighbour stone that no chain lists is passed over as
// if it held another state.
void UpdateChains(ChainList& chains, const BoardGrid& grid, Point p);

}  // namespace reference
