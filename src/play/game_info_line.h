#pragma once

#include <string>

#include "play/client_play.h"

// The line of game information under the board: the file's name with "*" while there are
// unsaved changes ("Kavo *" before the game has a file), then what an imported SGF file says of
// the game (players with their ranks, result, date, event, name). Empty for a new game that
// nothing has changed yet.
// Left out, the line begins with what the SGF file says.
enum class GameInfoFile { Named, Omitted };
std::string GameInfoLine(const CClientPlay& play, GameInfoFile file = GameInfoFile::Named);
