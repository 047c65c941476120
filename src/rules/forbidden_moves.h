#pragma once

#include <cstdint>

#include "rules/board_grid.h"
#include "rules/position.h"
#include "rules/stone_sides.h"

// Each test answers 1 (forbidden) or 0 and changes nothing but the remembered single liberty.

// For a black or white stone on a point whose four neighbours are all occupied: 1 when it would
// have no liberty and capture nothing.
int32_t IsSuicide(Position& position, PointState state, Point p);
// The suicide test's verdict on one black or white neighbour chain with this many liberties:
// whether it spares the stone. A chain of the stone's own side spares it unless the stone would
// fill its one liberty; an opponent chain spares it by being captured.
constexpr bool SparesFromSuicide(bool ownSide, int32_t liberties) {
  return ownSide ? liberties != 1 : liberties <= 1;
}

// The ko test is KoReplay's (rules/ko_replay.h).

// For moves ending in 9 (opponent white) or 0 (opponent black); any other digit gives 0, and
// OpponentShapeAt gives None.
OpponentShape OpponentShapeAt(const BoardGrid& grid, int32_t digit, Point p);
int32_t IsOpponentEye(const BoardGrid& grid, int32_t digit, Point p);
int32_t IsOpponentTigersMouth(const BoardGrid& grid, int32_t digit, Point p);

// 1 when a stone at p would fill the last liberty of a neighbouring black or white chain.
int32_t FillsLastLiberty(Position& position, Point p);

// After a stone at p: digit 8 looks at black neighbours, 9 at white ones; 1 when one of their
// chains is left with exactly one liberty.
int32_t PutsOpponentInAtari(Position& position, int32_t digit, Point p);
// The side whose chains that test looks at after a move with this last digit; empty for a digit
// other than 8 or 9.
constexpr PointState AtariTarget(int32_t digit) {
  return digit == 8 ? kBlack : digit == 9 ? kWhite : kEmpty;
}
