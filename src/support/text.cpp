/*
 * Lowers A-Z by arithmetic on each byte, so the locale plays no part.
 */
#include "support/text.h"

#include <algorithm>

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower;
}
