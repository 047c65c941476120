#pragma once

#include <cstdint>

#include "document/move_record.h"
#include "player/count.h"
#include "player/game_player.h"
#include "rules/board_grid.h"

// One game between two players from the empty board: black's turns are the odd moves (the
// 9th of each block included), white's the even ones. A proposed stone that the document's
// verdict refuses is replaced by a uniformly random legal point, as the program replaces an
// illegal engine move; a pass is recorded as a pass. Two passes in a row end the game, and so
// does the cap of four moves a point.
struct MatchGame {
  MoveRecord record;
  GameCount count;
  int64_t moves = 0;
  int64_t replaced = 0;  // stones refused by the verdict and replaced
};

MatchGame PlayMatchGame(BoardSize size, double komi, GamePlayer& black, GamePlayer& white,
                        uint64_t seed);
