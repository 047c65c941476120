/*
 * Converts between board points and GTP vertices. Both directions flip the row with size - y + 1,
 * which is its own inverse.
 */
#include "engine/gtp_vertex.h"

#include <charconv>

namespace {

constexpr int32_t kLettersBeforeI = 8;

char ColumnLetter(int32_t x) {
  // 'A' + 8 would be 'I', so later columns move one letter on: x = 8 gives 'H', x = 9 gives 'J'.
  return static_cast<char>(x <= kLettersBeforeI ? 'A' + x - 1 : 'A' + x);
}

char UpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string GtpVertex(Point p, int32_t engineBoardSize) {
  return ColumnLetter(p.x) + std::to_string(engineBoardSize - p.y + 1);
}

std::optional<Point> PointFromGtpVertex(std::string_view vertex, int32_t engineBoardSize) {
  if (vertex.size() < 2) {
    return std::nullopt;
  }
  const char letter = UpperCase(vertex.front());
  if (letter < 'A' || letter > 'Z' || letter == 'I') {
    return std::nullopt;
  }
  const int32_t x = letter < 'I' ? letter - 'A' + 1 : letter - 'B' + 1;
  const std::string_view digits = vertex.substr(1);
  int32_t row = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
  // from_chars stops at the first non-digit without an error, so only the end test rejects "D4x".
  if (error != std::errc{} || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  if (x > engineBoardSize || row < 1 || row > engineBoardSize) {
    return std::nullopt;
  }
  return Point{x, engineBoardSize - row + 1};
}
