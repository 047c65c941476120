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

// How the labels count: out from the centre line, as the program always has, or as Go players
// write coordinates, columns A to T without I from the left and rows 1 up from the bottom.
enum class LabelStyle { FromCentre, Usual };

std::string ColumnLabel(int32_t k, BoardSize size, LabelStyle style);
std::string RowLabel(int32_t k, BoardSize size, LabelStyle style);
bool IsBoldLabel(int32_t k, BoardSize size, LabelStyle style);
// The usual name of a point of the board, column then row ("D4"); empty off the board.
std::string UsualPointLabel(Point p, BoardSize size);
