#pragma once

#include <cstdint>

#include "rules/board_grid.h"
#include "rules/chain_list.h"
#include "rules/position.h"

// The number of distinct empty points next to the chain in the position's board. A count of
// exactly 1 leaves that liberty in the position's remembered single liberty.
int32_t CountLiberties(Position& position, const Chain& chain);
// The same, counting no further than 2: what the capture pass needs to tell a chain without
// liberties, with one (remembered as above) and with more apart.
int32_t CountLibertiesUpToTwo(Position& position, const Chain& chain);
// The same count on any grid, remembering nothing.
int32_t CountLibertiesQuiet(const BoardGrid& grid, const Chain& chain);

// Brings the list up to date right after the cell at p was set to a stone state: a chain that
// still lists the cell (the stone was written over another) lets go of it first; then the stone
// joins the chain of its first same-state neighbour (left, right, above, below), absorbs the
// chains of the later ones, and that chain moves to the tail. A neighbour stone that no chain
// lists is passed over as if it held another state.
void UpdateChains(ChainList& chains, const BoardGrid& grid, Point p);
