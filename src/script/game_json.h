#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "play/client_play.h"

// The keys of the game object, in their order: record holds every entry, also those ahead of
// moveCount; board is BoardRows; flowerConvert is 0 or 1; gameInfo is what an imported SGF file
// says of the game (PB, PW, BR, WR, RE, DT, EV, GN, each empty when not given); next is the
// coming move (move, colour, convertible); forbidden the empty points a click refuses (x, y,
// reason); taken the black and white stones the capture passes took off; arranged, only after
// an arrangement that nothing has changed since, what it made passes (passes, byRule, moves).
inline constexpr std::array<std::string_view, 19> kGameJsonKeys{
    "size",     "moveCount",         "record",        "board",       "colour",
    "colLabel", "rowLabel",          "status",        "captureText", "captureMode",
    "modified", "flowerConvertible", "flowerConvert", "gameInfo",    "messages",
    "next",     "forbidden",         "taken",         "arranged"};

// The keys of the gameInfo object, in their order, and the fields of the SGF file's root node
// they name.
inline constexpr std::array<std::pair<std::string_view, std::string SgfGameInfo::*>, 8>
    kGameInfoKeys{{{"PB", &SgfGameInfo::blackPlayer},
                   {"PW", &SgfGameInfo::whitePlayer},
                   {"BR", &SgfGameInfo::blackRank},
                   {"WR", &SgfGameInfo::whiteRank},
                   {"RE", &SgfGameInfo::result},
                   {"DT", &SgfGameInfo::date},
                   {"EV", &SgfGameInfo::event},
                   {"GN", &SgfGameInfo::gameName}}};

// "size, moveCount, ..., flowerConvert and messages", for the help.
std::string GameJsonKeyList();

// The whole game as one JSON object on one line, with the keys of kGameJsonKeys. Bytes of the
// texts that are not UTF-8 become U+FFFD.
std::string GameJsonText(const CClientPlay& play, const std::vector<std::string>& messages);

// The report of `kavo-tool play` and `kavo-tool show`: GameJsonText and a line feed, or
// GameText.
std::string GameReport(const CClientPlay& play, const std::vector<std::string>& messages,
                       bool json);
