/*
 * Decodes one character from its lead and continuation bytes, and shortens text by stepping back
 * over continuation bytes without decoding it.
 */
#include "support/utf8.h"

#include <cstdint>

std::optional<Utf8Char> DecodeUtf8(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<uint8_t>(text[i]); };
  // Read without a size check, so the caller must rule out empty text.
  const uint8_t lead = byte(0);
  if (lead < 0x80) {
    return Utf8Char{lead, 1};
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
  // The bound in least refuses overlong forms: C0 AF gives 0x2F, below the 0x80 that two bytes
  // must reach.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
    return std::nullopt;
  }
  return Utf8Char{code, length};
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) {
    return text;
  }
  const auto isContinuation = [&text](std::size_t i) {
    return (static_cast<uint8_t>(text[i]) & 0xC0) == 0x80;
  };
  // A character is at most four bytes: past three continuation bytes the text is no UTF-8 and
  // is cut where it is.
  std::size_t cut = maxBytes;
  // The byte at cut is the first one left out; a continuation byte there means a split character.
  // With two three-byte characters and maxBytes 4, cut steps from 4 to 3.
  while (cut > 0 && cut + 3 > maxBytes && isContinuation(cut)) {
    --cut;
  }
  return text.substr(0, isContinuation(cut) ? maxBytes : cut);
}
