#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Text of game records as UTF-8. Records from Chinese, Japanese and Korean collections are often
// written in a national character set, named by the file (SGF's CA) or not at all; they are
// turned into UTF-8 through the C library's iconv, the same on every platform the core runs on.

// A character set that records are read in: its name as the program reports it ("GB18030",
// "SHIFT_JIS", "ISO-8859-5") and the iconv names that may stand for it, the first one that the
// C library knows being used.
struct Charset {
  std::string name;
  std::string iconvNames[2];

  friend bool operator==(const Charset&, const Charset&) = default;
};

// The character set that a CA value names, read the way the common spellings mean it: GB2312
// and GBK as GB18030 (which holds them both), Shift_JIS as Windows' CP932 (which keeps '\' and
// '~' ASCII), EUC-KR as CP949. Case, '-', '_' and blanks do not count. Nothing for a name that is
// none of UTF-8, GB2312/GBK/GB18030, Big5, Shift_JIS, EUC-JP, EUC-KR, ISO-8859-x, Windows-125x.
std::optional<Charset> CharsetOfName(std::string_view name);

// Whether the bytes are UTF-8 as the standard has it: no overlong form, no surrogate, nothing
// past U+10FFFF, no character cut off at the end.
bool IsValidUtf8(std::span<const uint8_t> bytes);

struct DecodedText {
  std::string text;
  // The character set the text was read in: "UTF-8" when it was already UTF-8 but for a few
  // broken sequences, which became U+FFFD.
  std::string charset;
};

// Bytes that are not valid UTF-8, as UTF-8. The declared character set is taken when the bytes
// decode in it without an error. Otherwise each character set of the list below is weighed by
// the bytes that start no character of it (U+FFFD in the text), each as two, and by how many of
// its characters lie outside the part of it that everyday text uses (for GB18030, GB2312's rows but
// its kana; for Big5, its symbols and common characters; for Shift_JIS and EUC-JP, kana and the
// first level of kanji; for EUC-KR, symbols and Hangul; for a single-byte set, the letters from
// 0xC0; broken sequences for UTF-8), and the lightest wins; on a tie the declared one, else the
// earlier one in the list: UTF-8, GB18030 (first of the national sets, for a Chinese program),
// Big5, Shift_JIS, EUC-KR, EUC-JP, Windows-1252, ISO-8859-1 (which decodes any bytes). Texts of
// EUC-KR and EUC-JP use the same byte ranges as GB2312, so a file in either that does not name its
// character set is read as GB18030, unless it is Japanese with kana. Linear in the bytes.
DecodedText DecodeToUtf8(std::span<const uint8_t> bytes, const std::optional<Charset>& declared);
