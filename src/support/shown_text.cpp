#include "support/shown_text.h"

#include <cstdint>
#include <optional>

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct Decoded {
  char32_t code;
  std::size_t length;
};

// The character at the start of the text when it is well-formed UTF-8 (no overlong form, no
// surrogate, nothing past U+10FFFF).
std::optional<Decoded> DecodeUtf8(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(0);
  if (lead < 0x80) {
    return Decoded{lead, 1};
  }
  std::size_t length = 0;
  char32_t code = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
    least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
    least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
    least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) {
    return std::nullopt;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      return std::nullopt;
    }
    code = (code << 6) | (byte(i) & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
    return std::nullopt;
  }
  return Decoded{code, length};
}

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
    const std::optional<Decoded> decoded = DecodeUtf8(text);
    if (!decoded) {
      shown += kReplacement;
      text.remove_prefix(1);
      continue;
    }
    const char32_t code = decoded->code;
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
