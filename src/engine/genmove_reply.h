#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/point.h"

// What the engine answered to "genmove".
struct GenmoveReply {
  enum class Kind {
    NoAnswer,  // the reply holds no "="
    Pass,      // "PASS" or "resign", in any case, anywhere in the reply
    Move,      // a vertex follows the "="
  };
  Kind kind = Kind::NoAnswer;
  // For a move: the point of the first word after the "="; nothing when that word is not a
  // vertex of the engine's board, which makes the move illegal.
  std::optional<Point> point;
};

GenmoveReply ParseGenmoveReply(std::string_view reply, int32_t engineBoardSize);
