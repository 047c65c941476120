/*
 * Drops a byte-order mark, if there is one, and passes the rest, with its character width and byte
 * order, to one scanner for all encodings.
 */
#include "sgf/sgf_signature.h"

#include <cstddef>
#include <string_view>

namespace {

bool IsBlank(uint8_t c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Whether the text, in characters of `width` bytes with the low byte at `low`, holds "(;" with
// nothing but blanks before and between them.
bool StartsWithGameTree(std::span<const uint8_t> text, std::size_t width, std::size_t low) {
  constexpr std::string_view kStart = "(;";
  std::size_t matched = 0;
  for (std::size_t at = 0; at + width <= text.size() && matched < kStart.size(); at += width) {
    // `low` is 0 or 1, so at + 1 - low is the other byte of the pair: after FE FF, low is 1 and
    // the high byte stands at `at`.
    const uint8_t high = width == 2 ? text[at + 1 - low] : 0;
    const uint8_t c = text[at + low];
    if (high != 0) {
      return false;
    }
    if (c == static_cast<uint8_t>(kStart[matched])) {
      ++matched;
    } else if (!IsBlank(c)) {
      return false;
    }
  }
  // Text that ends too early, empty text included, has matched fewer than two characters.
  return matched == kStart.size();
}

}  // namespace

bool LooksLikeSgf(std::span<const uint8_t> head) {
  if (head.size() >= 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF) {
    return StartsWithGameTree(head.subspan(3), 1, 0);
  }
  if (head.size() >= 2 && head[0] == 0xFF && head[1] == 0xFE) {
    return StartsWithGameTree(head.subspan(2), 2, 0);
  }
  if (head.size() >= 2 && head[0] == 0xFE && head[1] == 0xFF) {
    return StartsWithGameTree(head.subspan(2), 2, 1);
  }
  return StartsWithGameTree(head, 1, 0);
}
