#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/point.h"

// A GTP reply begins with "=" when the command worked and with "?" when it failed; what
// follows is the answer or the engine's error.

// The engine's error of a reply that begins with "?": the text after it, without the blanks
// around it, cut to at most kMaxErrorText bytes at the start of a character; nothing for any
// other reply.
inline constexpr std::size_t kMaxErrorText = 200;
std::optional<std::string> GtpErrorText(std::string_view reply);

// What the engine answered to "genmove".
struct GenmoveReply {
  enum class Kind {
    NoAnswer,  // the reply does not begin with "="
    Pass,      // "PASS" or "resign", in any case, anywhere in the reply
    Move,      // a vertex follows the "="
  };
  Kind kind = Kind::NoAnswer;
  // For a move: the point of the first word after the "="; nothing when that word is not a
  // vertex of the engine's board, which makes the move illegal.
  std::optional<Point> point;
};

GenmoveReply ParseGenmoveReply(std::string_view reply, int32_t engineBoardSize);
