#pragma once

#include <string>

#include "play/client_play.h"

// The line of game information under the board: the file's name with "*" while there are
// unsaved changes ("Kavo *" before the game has a file), then what an imported SGF file says of
// the game (players with their ranks, result, date, event, name). Empty for a new game that
// nothing has changed yet.
std::string GameInfoLine(const CClientPlay& play);
