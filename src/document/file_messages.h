#pragma once

#include "files/file_io.h"
#include "messages/user_message.h"

// The message of a file that could not be read: the window's own text where it has one (a file
// not found, one of the SGF limits), else one that names the system's reason (permission
// denied, a folder); with the reason for kavo-tool unless the file simply does not exist.
UserMessage ReadFailureMessage(const FileError& error);

// The message of a failed save, with the reason.
UserMessage SaveFailureMessage(const FileError& error);

// The message of a picture of the board that could not be written, with the reason.
UserMessage PictureSaveFailureMessage(const FileError& error);
