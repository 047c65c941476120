#pragma once

#include <string>

#include "player/count.h"

// Kavo's count as the game's report gives it: in JSON the object {"black": B, "white": W,
// "komi": K, "result": "B+2.5"}, in text the line "count: black B, white W, komi K: B+2.5
// (黑胜 2.5)" with its line feed.
std::string CountJsonText(const GameCount& count);
std::string CountTextLine(const GameCount& count);
// The count under the board: "数子：黑 45，白 36，贴目 7.5，黑胜 1.5".
std::string CountShownText(const GameCount& count);
