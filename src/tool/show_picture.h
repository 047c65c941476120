#pragma once

#include <ostream>

#include "play/client_play.h"
#include "tool/show_command.h"

// Writes the pictures that the options ask for, on Qt's offscreen platform, so that no display
// is needed: 0, or kFileFailure after naming on err each picture that was not written.
//
// The drawing lives in a module of its own, kavo-pictures.so, beside kavo-tool in the build and
// in the library folder's kavo/ when installed: only this loads Qt Gui, Qt SVG and their
// libraries, which would otherwise take longer to load at every start of kavo-tool than most
// of its commands take to run. A module that cannot be loaded is named on err.
int WriteShowPictures(const CClientPlay& play, const ShowOptions& options, std::ostream& err);

// The module's entry, which WriteShowPictures calls.
using ShowPicturesEntry = int(const CClientPlay& play, const ShowOptions& options,
                              std::ostream& err);
inline constexpr const char* kShowPicturesEntry = "KavoWriteShowPictures";
