#pragma once

#include <string>
#include <string_view>

#include "document/game_notes.h"
#include "document/move_record.h"
#include "rules/board_grid.h"
#include "sgf/kavo_mark.h"

// The first line of an exported file for the board size, "\r\n" included.
std::string SgfHeader(BoardSize size);

// A text as an SGF value holds it, brackets left out: '\' and ']' escaped.
std::string EscapedSgfText(std::string_view text);

// The whole record as SGF: the header, a node per entry (";B[" for odd and ";W[" for even move
// numbers, the characters x + 96 and y + 96 of a point of the board, nothing for a pass or any
// other entry off the board, "]"), "\r\n" after every tenth node, and the closing ")".
// A game with information or comments says so in its root node: the comment before the first
// move after the mark, then on a line of its own CA[UTF-8] and the information's properties;
// each move's comment follows its move as C[].
std::string WriteSgf(const MoveRecord& record, BoardSize size, const GameInfo& info = {},
                     const MoveComments& comments = {});
