#pragma once

#include <string>
#include <string_view>

// The text with the ASCII letters A-Z in lower case; every other byte, UTF-8 included, as it is.
std::string LowerCase(std::string_view text);
