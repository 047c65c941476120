#pragma once

#include <ostream>

#include "play/client_play.h"
#include "tool/show_command.h"

// Writes the pictures that the options ask for, on Qt's offscreen platform, so that no display
// is needed: 0, or kFileFailure after naming on err each picture that was not written.
int WriteShowPictures(const CClientPlay& play, const ShowOptions& options, std::ostream& err);
