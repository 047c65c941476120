#pragma once

#include <string>

// What never changes with the game, for a frame to build its menus, toolbar, keys and board
// labels: the frame's texts, the command table with its menus, toolbar and keys, the board
// geometry and the labels of every board, and the status line's places.
std::string ShellJson();
