#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "play/client_play.h"

// The whole game as one JSON object, keys in this order: size, moveCount, record (every
// entry, also those ahead of moveCount), board (as BoardRows), colour, colLabel, rowLabel,
// status, captureText, captureMode, modified, flowerConvertible, flowerConvert (0 or 1),
// messages.
nlohmann::ordered_json GameJson(const CClientPlay& play, const std::vector<std::string>& messages);

// The report of `kavo-tool play` and `kavo-tool show`: GameJson as one line, or GameText.
std::string GameReport(const CClientPlay& play, const std::vector<std::string>& messages,
                       bool json);
