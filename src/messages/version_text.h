#pragma once

#include <string>
#include <string_view>

// What "--version" prints for kavo and kavo-tool alike, without the last line's end: the
// program, Kavo's version and its licence. The targets that print it define KAVO_VERSION as
// the project's version.
inline std::string VersionText(std::string_view program) {
  return std::string(program) + " " KAVO_VERSION
                                "\n"
                                "Copyright (C) 2026 the Kavo developers.\n"
                                "License GPL-3.0-or-later: GNU GPL version 3 or later "
                                "<https://gnu.org/licenses/gpl.html>.\n"
                                "This is free software: you are free to change and redistribute "
                                "it.\n"
                                "There is NO WARRANTY, to the extent permitted by law.";
}
