/*
 * Walks the text one decoded character at a time and appends a blank, U+FFFD, the character's own
 * bytes or nothing, as its code point calls for.
 */
#include "support/shown_text.h"

#include <optional>

#include "support/utf8.h"

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Tab and the line breaks of ASCII and Unicode (NEL, the line and paragraph separators).
bool IsBreak(char32_t code) {
  return code == '\t' || code == '\n' || code == '\r' || code == 0x85 || code == 0x2028 ||
         code == 0x2029;
}

bool IsDirectionMark(char32_t code) {
  return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

bool IsControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

}  // namespace

std::string ShownLine(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    const std::optional<Utf8Char> decoded = DecodeUtf8(text);
    if (!decoded) {
      shown += kReplacement;
      // Only one byte is dropped, so a three-byte character cut off after two bytes gives two
      // U+FFFD.
      text.remove_prefix(1);
      continue;
    }
    const char32_t code = decoded->code;
    // Tested before IsControl, which also holds for tab, LF, CR and NEL and would make them
    // U+FFFD.
    if (IsBreak(code)) {
      shown += ' ';
    } else if (IsControl(code) || code == 0xFFFE || code == 0xFFFF) {
      shown += kReplacement;
    } else if (!IsDirectionMark(code)) {
      shown += text.substr(0, decoded->length);
    }
    text.remove_prefix(decoded->length);
  }
  return shown;
}
