#pragma once

#include <array>
#include <cstdint>

#include "player/player_random.h"
#include "player/playout_board.h"

// What a simulation remembers of the moves played in it, for the AMAF statistics of the tree:
// for each cell the first side that played there and at which depth below the search's root.
struct AmafMarks {
  std::array<int8_t, kGridSide * kGridSide> side{};
  std::array<int16_t, kGridSide * kGridSide> depth{};
  void Clear() { side.fill(0); }
  void Note(PlayoutBoard::Cell c, PointState mover, int32_t atDepth) {
    if (c >= 0 && side[c] == 0) {
      side[c] = static_cast<int8_t>(mover);
      depth[c] = static_cast<int16_t>(atDepth);
    }
  }
};

// The move of a light playout for the side to move, with a little Go sense: take a chain of
// the opponent's next to the last move that is in atari, save one's own there, else a random
// move near the last one or anywhere that does not fill one's own eye. Pass when none is left.
PlayoutBoard::Cell ChoosePlayoutMove(PlayoutBoard& board, PlayerRandom& random);

// Plays the board out until two passes in a row or a cap of moves, noting moves from `depth`
// on; the margin of Kavo's count of the final board for black.
double RunPlayout(PlayoutBoard& board, PlayerRandom& random, double komi, AmafMarks& marks,
                  int32_t depth);
