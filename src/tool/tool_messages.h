#pragma once

#include <string>

#include "messages/user_message.h"

// How kavo-tool words the messages of the core and its own complaints about files.

// A file that could not be read: its reason where the system gave one ("permission denied",
// "is a folder"), else the program's own text.
std::string ReadFailureText(const UserMessage& message);
// A file that could not be written: the program's own text and the reason.
std::string WriteFailureText(const UserMessage& message);

// An output that exists and was not named to be replaced.
std::string ExistingOutputText(const std::string& path, const std::string& remedy);

// Whether the path names anything at all (a link that leads nowhere counts).
bool PathExists(const std::string& path);
