#pragma once

#include <string_view>

#include "rules/board_grid.h"

// The comment that an exported file's root node begins with, naming the board and the program.
std::string_view KavoMark(BoardSize size);

// A root comment as the user wrote it: a comment that Kavo's export began with its mark keeps
// what follows the mark and its line feed, and the mark alone is no comment; any other comment
// is the user's whole.
std::string_view UserRootComment(std::string_view comment);
