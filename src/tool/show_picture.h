#pragma once

#include <ostream>

#include "play/client_play.h"
#include "tool/show_command.h"

// Writes the pictures that the options ask for, drawn by the module of pictures
// (picture_module.h): 0, or kFileFailure after naming on err each picture that was not
// written. A module that cannot be loaded is named on err.
int WriteShowPictures(const CClientPlay& play, const ShowOptions& options, std::ostream& err);
