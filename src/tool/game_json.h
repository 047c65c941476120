#pragma once

#include <string>
#include <vector>

#include "play/client_play.h"

// The whole game as one JSON object on one line, keys in this order: size, moveCount, record
// (every entry, also those ahead of moveCount), board (as BoardRows), colour, colLabel,
// rowLabel, status, captureText, captureMode, modified, flowerConvertible, flowerConvert (0 or
// 1), messages. Bytes of the texts that are not UTF-8 become U+FFFD.
std::string GameJsonText(const CClientPlay& play, const std::vector<std::string>& messages);

// The report of `kavo-tool play` and `kavo-tool show`: GameJsonText and a line feed, or
// GameText.
std::string GameReport(const CClientPlay& play, const std::vector<std::string>& messages,
                       bool json);
