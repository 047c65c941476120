#pragma once

#include <string>
#include <string_view>

// Text from outside (what a file says of its game, a file's name) as one line that every face
// can show and that any XML file can hold: tabs and line breaks (NEL, U+2028 and U+2029 too)
// become blanks; other control characters, U+FFFE, U+FFFF and bytes that are not UTF-8 become
// U+FFFD, which XML 1.0 allows and which shows that something stood there; the marks that
// override or isolate the text's direction (U+202A-U+202E, U+2066-U+2069) are dropped, so that
// no name reads backwards or turns the rest of the line around.
std::string ShownLine(std::string_view text);
