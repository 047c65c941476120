#pragma once

#include <string>

#include "play/client_play.h"

// What a frame around the board shows besides the game, as one JSON object: the document's
// title, path and save question, the names the save and export boxes propose, the view's
// modes, the last-move marker and the move numbers with their places, the enabled commands and
// the check marks of those that show a mode, the modes of the view to choose again with a kept
// game (keptModes: command ids),
// whether the last actions ended before putting a modified game aside (putAsideRefused), and
// the line of game information under the board.
std::string FrameStateJson(const CClientPlay& play, bool putAsideRefused);
