#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// One character of UTF-8 text: its code point and its length in bytes.
struct Utf8Char {
  char32_t code;
  std::size_t length;
};

// The character at the start of a text that is not empty, when it is well-formed UTF-8 (no
// overlong form, no surrogate, nothing past U+10FFFF, not cut off by the end of the text).
std::optional<Utf8Char> DecodeUtf8(std::string_view text);

// The longest start of the UTF-8 text of at most maxBytes bytes that does not cut a character.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);
