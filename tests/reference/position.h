#pragma once

#include <cstdint>

#include "reference/chain_list.h"
#include "rules/board_grid.h"

namespace reference {

// The board, its chains and the remembered single liberty: what the rules read and change.
// A liberty count that finds exactly one liberty leaves it in (m_nLibertyX, m_nLibertyY).
struct Position {
  BoardGrid m_board;
  ChainList m_chainList;
  int32_t m_nLibertyX = 0;
  int32_t m_nLibertyY = 0;
};

}  // namespace reference
