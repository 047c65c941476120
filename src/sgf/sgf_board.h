#pragma once

#include <optional>

#include "rules/board_grid.h"
#include "sgf/sgf_reader.h"

// The board of an SGF game: its SZ when that is 19, 13 or 9, and 19 when it gives none (the
// size that SGF means then); nothing for any other size, which the program has no board for.
std::optional<BoardSize> BoardOfSgf(const SgfGame& game);
