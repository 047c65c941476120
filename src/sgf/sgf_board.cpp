/*
 * Matches the declared size against the line counts of three boards, so 13 gives Lines13.
 */
#include "sgf/sgf_board.h"

std::optional<BoardSize> BoardOfSgf(const SgfGame& game) {
  if (!game.hasBoardSize) {
    return BoardSize::Lines19;
  }
  for (const BoardSize size : {BoardSize::Lines19, BoardSize::Lines13, BoardSize::Lines9}) {
    if (game.boardSize == LineCount(size)) {
      return size;
    }
  }
  return std::nullopt;
}
