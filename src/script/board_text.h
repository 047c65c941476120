#pragma once

#include <string>
#include <vector>

#include "play/client_play.h"

// The board as text: N rows, row 1 (top) first, column 1 first in each row; '.' empty,
// 'X' black, 'O' white, '*' flower.
std::vector<std::string> BoardRows(const CClientDoc& doc);

// The plain-text report of `kavo-tool play`: the messages, one per line; the board rows; the
// line "status: " with the status text, a blank and the capture-mode text; the line
// "moves: " with the move counter, '/' and the record's length.
std::string GameText(const CClientPlay& play, const std::vector<std::string>& messages);
