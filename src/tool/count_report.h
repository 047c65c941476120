#pragma once

#include <string>

#include "player/count.h"

// The report of `kavo-tool play` with Kavo's count added: the JSON object gains the key
// "count": {"black": B, "white": W, "komi": K, "result": "B+2.5"} at its end, the text a line
// "count: black B, white W, komi K: B+2.5 (黑胜 2.5)".
std::string WithCount(const std::string& report, const GameCount& count, bool json);
