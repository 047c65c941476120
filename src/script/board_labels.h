#pragma once

#include <cstdint>
#include <string>

#include "rules/board_grid.h"

// The coordinate labels of the board picture.

// The label of line k (1..N) counted from the centre line "O": columns are letters to the left
// and Chinese numerals to the right, rows numerals above and letters below.
std::string ColumnLabel(int32_t k, BoardSize size);
std::string RowLabel(int32_t k, BoardSize size);
// Every third line counted from the centre line, the centre included, is labelled in bold.
bool IsBoldLabel(int32_t k, BoardSize size);
