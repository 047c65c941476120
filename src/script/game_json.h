#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "play/client_play.h"

// The keys of the game object, in their order: record holds every entry, also those ahead of
// moveCount; board is BoardRows; flowerConvert is 0 or 1; gameInfo is the game information under
// its SGF property names (PB, PW, BR, WR, KM, RE, DT, EV, RO, PC, GN, GC, each empty when not
// given); comments holds each comment under its move number as text ("0" before the first); next
// is the coming move (move, colour, convertible); forbidden the empty points a click refuses (x,
// y, reason); taken the black and white stones the capture passes took off; arranged, only after
// an arrangement that nothing has changed since, what it made passes (passes, byRule, moves).
inline constexpr std::array<std::string_view, 20> kGameJsonKeys{
    "size",          "moveCount", "record",      "board",       "colour",   "colLabel",
    "rowLabel",      "status",    "captureText", "captureMode", "modified", "flowerConvertible",
    "flowerConvert", "gameInfo",  "comments",    "messages",    "next",     "forbidden",
    "taken",         "arranged"};

// The gameInfo object: every field under its property name.
nlohmann::ordered_json GameInfoJson(const GameInfo& info);
// The comments object.
nlohmann::ordered_json CommentsJson(const MoveComments& comments);

// "size, moveCount, ..., flowerConvert and messages", for the help.
std::string GameJsonKeyList();

// The whole game as one JSON object on one line, with the keys of kGameJsonKeys and, while the
// board's count is kept, the key "count" at the end. Bytes of the
// texts that are not UTF-8 become U+FFFD.
std::string GameJsonText(const CClientPlay& play, const std::vector<std::string>& messages);

// The report of `kavo-tool play` and `kavo-tool show`: GameJsonText and a line feed, or
// GameText.
std::string GameReport(const CClientPlay& play, const std::vector<std::string>& messages,
                       bool json);
