#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whether the file name ends in the extension (".sgf"), in any case. A name that starts with a
// dot and has no other, such as ".sgf", has no extension.
bool HasExtension(const std::filesystem::path& path, std::string_view extension);

// The path with the extension added when its file name has none.
std::string WithDefaultExtension(const std::string& path, std::string_view extension);

// A file name as a message shows it: as it is when it holds no control character, else in
// double quotes with each control character escaped ("\n", "\t", "\r", "\x01", "\u0085"), and
// '"' and '\\' too, so that a name can neither end a message's line nor forge another. Line
// and paragraph separators and the direction marks that turn text around count as control
// characters; any other byte, UTF-8 or not, stays as it is.
std::string ShownFileName(std::string_view name);
