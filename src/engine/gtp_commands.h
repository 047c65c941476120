#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The GTP commands the program sends, each one line ending in a single line feed.

inline constexpr std::string_view kClearBoardCommand = "clear_board\n";
inline constexpr std::string_view kUndoCommand = "undo\n";
inline constexpr std::string_view kQuitCommand = "quit\n";

// The colour words of "play" and "genmove". The engine hears every human stone as black and is
// always asked for white, whatever the three-colour sequence makes of the moves.
inline constexpr std::string_view kHumanColour = "black";
inline constexpr std::string_view kEngineColour = "white";

inline std::string BoardSizeCommand(int32_t lines) {
  return "boardsize " + std::to_string(lines) + "\n";
}

inline std::string PlayCommand(std::string_view colour, std::string_view vertex) {
  return "play " + std::string(colour) + " " + std::string(vertex) + "\n";
}

inline std::string GenmoveCommand(std::string_view colour) {
  return "genmove " + std::string(colour) + "\n";
}
