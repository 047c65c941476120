#pragma once

#include <string>

#include "document/move_record.h"
#include "rules/board_grid.h"

// The first line of an exported file for the board size, "\r\n" included.
std::string SgfHeader(BoardSize size);

// The whole record as SGF: the header, a node per entry (";B[" for odd and ";W[" for even move
// numbers, the characters x + 96 and y + 96 of a point of the board, nothing for a pass or any
// other entry off the board, "]"), "\r\n" after every tenth node, and the closing ")".
std::string WriteSgf(const MoveRecord& record, BoardSize size);
