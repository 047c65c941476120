#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whether the file name ends in the extension (".sgf"), in any case. A name that starts with a
// dot and has no other, such as ".sgf", has no extension.
bool HasExtension(const std::filesystem::path& path, std::string_view extension);

// The path with the extension added when its file name has none.
std::string WithDefaultExtension(const std::string& path, std::string_view extension);
