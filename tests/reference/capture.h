#pragma once

#include "reference/chain_list.h"
#include "reference/position.h"
#include "rules/board_grid.h"

namespace reference {

// The capture pass: walks the list from head to tail and takes off every black or white chain
// that has no liberty on the grid of the moment. Flower chains are never captured.
void RemoveDeadChains(Position& position);
// The same pass counting quietly, for the scratch replays of the ko test.
void RemoveDeadChainsQuiet(ChainList& chains, BoardGrid& grid);

}  // namespace reference
