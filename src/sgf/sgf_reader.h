#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/game_notes.h"
#include "rules/point.h"

// One B or W property of the main line, in file order.
struct SgfMove {
  char colour = 'B';  // 'B' or 'W'
  // The first value, unescaped.
  std::string value;
  // (letter - 96, letter - 96) when the value is exactly two letters a-z, so "tt" is (20, 20);
  // empty for an empty value and any other value, which the import takes for a pass.
  std::optional<Point> point;

  friend bool operator==(const SgfMove&, const SgfMove&) = default;
};

// What the reader takes from a file: the moves of the main line (the first game tree, the first
// variation at every branch) and a few facts about the game.
struct SgfGame {
  std::vector<SgfMove> moves;
  // The SZ value of the root node when it is one number (19 for SZ[19], 19 for SZ[19:19]), else 0.
  int32_t boardSize = 0;
  // The root node has an SZ property, whatever its value.
  bool hasBoardSize = false;
  // AB, AW or AE with a value anywhere on the main line: stones that a move list leaves out.
  bool hasSetupStones = false;
  // The points of those values: a compressed list "aa:cc" counts the points of its rectangle.
  std::size_t setupPoints = 0;
  // The game trees of the first game tree that the main line does not go into, at every depth.
  std::size_t variationsLeftOut = 0;
  // The game trees of the file: the first, and those after it.
  std::size_t games = 1;
  // The file broke off inside the game; the moves before the break are kept.
  bool truncated = false;
  // The game information of the root node (PB, PW, BR, WR, KM, RE, DT, EV, RO, PC, GN, GC),
  // each its first value unescaped.
  GameInfo info;
  // The C values of the main line, each under the number of the last move at its node (0 before
  // the first), those of one number joined by line feeds; the mark of Kavo's own export is left
  // out of the root's.
  MoveComments comments;
  // The root node's CA value, at most kMaxCharsetNameBytes of it.
  std::string declaredCharset;
  // The character set the file was read in ("UTF-8", "GB18030", "SHIFT_JIS" ...).
  std::string charset = "UTF-8";
};

// A game-information value is kept to this many bytes, cut where a UTF-8 character begins: a
// name or a result is a few dozen bytes, and a file's value is never needed whole.
inline constexpr std::size_t kMaxGameInfoBytes = 4096;
inline constexpr std::size_t kMaxCharsetNameBytes = 64;
// A comment is kept to this many bytes, cut the same way: a long commentary on a move is a few
// thousand characters.
inline constexpr std::size_t kMaxCommentBytes = 65536;

// Parses SGF (FF[1] to FF[4]). A UTF-8 byte-order mark is skipped; a UTF-16 file with its
// byte-order mark is read as text; a file that is not UTF-8 is read in the character set its CA
// names, or else the one it most likely is in (DecodeToUtf8), so that its texts are UTF-8. Every B
// or W property of the main line is one move (its first value, unescaped); a value cut off by the
// end of the file is not read. Nothing when no game tree can be read at all.
std::optional<SgfGame> ReadSgf(std::span<const uint8_t> bytes);
