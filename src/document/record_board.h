#pragma once

#include <span>

#include "rules/board_grid.h"

// Whether the entry has a place on the board: a point of 1..N, or one of its pass points.
bool FitsBoard(MoveEntry entry, BoardSize size);

// The board a record is read on: the selected one when it holds every entry, else the smallest
// of 9, 13 and 19 lines that does. Entries that fit no board at all (foreign files hold such
// entries) have no say.
BoardSize BoardToHold(std::span<const MoveEntry> entries, BoardSize selected);
