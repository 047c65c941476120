#pragma once

#include <string>
#include <string_view>

// The path with its extension replaced ("games/a.sgf" and ".kvo" give "games/a.kvo"); a name
// without an extension gets one.
std::string WithExtension(const std::string& path, std::string_view extension);

// Both paths name one existing file (links followed, hard links too).
bool IsSameFile(const std::string& a, const std::string& b);
