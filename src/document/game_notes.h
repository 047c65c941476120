#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

// What a game record says of the game besides its moves: the players and their ranks, komi,
// result, date, event, round, place, the game's name and the user's own note on the game. Each
// is free text, empty when not given.
struct GameInfo {
  std::string blackPlayer;
  std::string whitePlayer;
  std::string blackRank;
  std::string whiteRank;
  std::string komi;
  std::string result;
  std::string date;
  std::string event;
  std::string round;
  std::string place;
  std::string gameName;
  std::string gameComment;

  bool Empty() const { return *this == GameInfo{}; }
  friend bool operator==(const GameInfo&, const GameInfo&) = default;
};

// Every field of GameInfo and the SGF root property that holds it, in the order the record
// file, the SGF export and the game's JSON give them.
inline constexpr std::array<std::pair<std::string_view, std::string GameInfo::*>, 12>
    kGameInfoProperties{{{"PB", &GameInfo::blackPlayer},
                         {"PW", &GameInfo::whitePlayer},
                         {"BR", &GameInfo::blackRank},
                         {"WR", &GameInfo::whiteRank},
                         {"KM", &GameInfo::komi},
                         {"RE", &GameInfo::result},
                         {"DT", &GameInfo::date},
                         {"EV", &GameInfo::event},
                         {"RO", &GameInfo::round},
                         {"PC", &GameInfo::place},
                         {"GN", &GameInfo::gameName},
                         {"GC", &GameInfo::gameComment}}};

// The field of a property name; nullptr for a name that holds none.
inline std::string GameInfo::*GameInfoFieldOf(std::string_view property) {
  for (const auto& [name, field] : kGameInfoProperties) {
    if (name == property) {
      return field;
    }
  }
  return nullptr;
}

// The comments on a game, each under the number of the move it follows: 0 is the game before
// its first move. No comment is empty.
using MoveComments = std::map<int32_t, std::string>;
