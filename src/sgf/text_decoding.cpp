#include "sgf/text_decoding.h"

#include <iconv.h>

#include <cerrno>
#include <limits>
#include <string_view>

#include "support/utf8.h"

namespace {

// How the bytes of a character set make up its characters, for weighing how ordinary a text
// looks in it. iconv itself decides which sequences are characters.
enum class Layout { Utf8, Gb18030, Big5, ShiftJis, EucKr, EucJp, SingleByte };

struct Candidate {
  Layout layout;
  Charset charset;
};

const Charset kUtf8{"UTF-8", {"UTF-8", ""}};
const Charset kGb18030{"GB18030", {"GB18030", ""}};
const Charset kBig5{"BIG5", {"BIG5", ""}};
const Charset kShiftJis{"SHIFT_JIS", {"CP932", "SHIFT_JIS"}};
const Charset kEucKr{"EUC-KR", {"CP949", "EUC-KR"}};
const Charset kEucJp{"EUC-JP", {"EUC-JP", ""}};
const Charset kWindows1252{"WINDOWS-1252", {"WINDOWS-1252", ""}};
const Charset kLatin1{"ISO-8859-1", {"ISO-8859-1", ""}};

const Candidate kCandidates[] = {
    {Layout::Utf8, kUtf8},
    {Layout::Gb18030, kGb18030},
    {Layout::Big5, kBig5},
    {Layout::ShiftJis, kShiftJis},
    {Layout::EucKr, kEucKr},
    {Layout::EucJp, kEucJp},
    {Layout::SingleByte, kWindows1252},
    {Layout::SingleByte, kLatin1},
};

bool In(uint8_t c, uint8_t low, uint8_t high) {
  return c >= low && c <= high;
}

// The length of the UTF-8 character at p, or 0 when the bytes there are not one.
std::size_t Utf8Length(const uint8_t* p, const uint8_t* end) {
  const std::optional<Utf8Char> c =
      DecodeUtf8({reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p)});
  return c ? c->length : 0;
}

// UTF-8 with each byte that starts no character as U+FFFD; the count of such bytes.
std::size_t RepairUtf8(std::span<const uint8_t> bytes, std::string* out) {
  std::size_t broken = 0;
  const uint8_t* end = bytes.data() + bytes.size();
  for (const uint8_t* p = bytes.data(); p != end;) {
    const std::size_t length = Utf8Length(p, end);
    if (length == 0) {
      ++broken;
      if (out != nullptr) {
        out->append("\xEF\xBF\xBD");
      }
      ++p;
    } else {
      if (out != nullptr) {
        out->append(reinterpret_cast<const char*>(p), length);
      }
      p += length;
    }
  }
  return broken;
}

// The bytes of the character that starts at p in the layout, and whether it lies in the part
// of its set that everyday text uses. Only the few ranges that tell the sets apart are named.
struct Character {
  std::size_t length = 1;
  bool ordinary = true;
};

Character CharacterAt(Layout layout, const uint8_t* p, const uint8_t* end) {
  const uint8_t lead = p[0];
  if (lead < 0x80) {
    return {};
  }
  const uint8_t trail = end - p > 1 ? p[1] : 0;
  switch (layout) {
    case Layout::Gb18030:
      if (In(trail, 0x30, 0x39)) {
        return {4, false};
      }
      // GB2312's rows but its kana (rows A4 and A5), which Chinese text hardly uses and which
      // fill Japanese text in EUC-JP, whose kana have the same bytes.
      return {2, In(lead, 0xA1, 0xF7) && lead != 0xA4 && lead != 0xA5 && In(trail, 0xA1, 0xFE)};
    case Layout::Big5:
      // Symbols and the common characters.
      return {2, In(lead, 0xA1, 0xC6)};
    case Layout::ShiftJis:
      if (In(lead, 0xA1, 0xDF) || lead == 0x80 || lead >= 0xFD) {
        return {1, false};
      }
      // Symbols, kana and the first level of kanji.
      return {2, In(lead, 0x81, 0x84) || In(lead, 0x88, 0x9F)};
    case Layout::EucKr:
      // Symbols and Hangul.
      return {2, (In(lead, 0xA1, 0xAC) || In(lead, 0xB0, 0xC8)) && trail >= 0xA1};
    case Layout::EucJp:
      if (lead == 0x8E) {
        return {2, false};
      }
      if (lead == 0x8F) {
        return {3, false};
      }
      // Symbols, kana and the first level of kanji.
      return {2, In(lead, 0xA1, 0xA5) || In(lead, 0xB0, 0xCF)};
    case Layout::SingleByte:
      // Letters with accents; most other upper bytes are signs or controls.
      return {1, lead >= 0xC0 && lead != 0xD7 && lead != 0xF7};
    case Layout::Utf8:
      break;
  }
  return {};
}

// A byte that starts no character of the set weighs as much as this many unusual characters:
// a broken byte still lets a damaged file be read in its own set, with U+FFFD for it, but text
// that breaks often is text of another set.
constexpr std::size_t kBrokenByteWeight = 2;

// The characters of the bytes in the layout that lie outside everyday text.
std::size_t UnusualCharacters(Layout layout, std::span<const uint8_t> bytes) {
  if (layout == Layout::Utf8) {
    return 0;
  }
  std::size_t unusual = 0;
  const uint8_t* end = bytes.data() + bytes.size();
  for (const uint8_t* p = bytes.data(); p < end;) {
    const Character c = CharacterAt(layout, p, end);
    unusual += c.ordinary ? 0 : 1;
    p += c.length;
  }
  return unusual;
}

// The bytes decoded by iconv, with the first of the set's names that the C library knows, into
// out unless it is null; each byte that starts no character of the set (a character cut off at
// the end too) becomes U+FFFD. The count of those bytes, or nothing when the library knows
// none of the names. It stops once the count passes mostBroken.
std::optional<std::size_t> DecodeWithIconv(const Charset& charset, std::span<const uint8_t> bytes,
                                           std::string* out, std::size_t mostBroken) {
  iconv_t converter = reinterpret_cast<iconv_t>(-1);
  for (const std::string& name : charset.iconvNames) {
    if (!name.empty() && converter == reinterpret_cast<iconv_t>(-1)) {
      converter = iconv_open("UTF-8", name.c_str());
    }
  }
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    return std::nullopt;
  }
  // iconv takes a pointer to non-const bytes but does not write them.
  char* in = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
  std::size_t inLeft = bytes.size();
  char buffer[16384];
  std::size_t broken = 0;
  while (broken <= mostBroken) {
    char* next = buffer;
    std::size_t outLeft = sizeof buffer;
    // The last round, with no input, ends a set that keeps a shift state.
    const bool ending = inLeft == 0;
    const std::size_t converted = ending ? iconv(converter, nullptr, nullptr, &next, &outLeft)
                                         : iconv(converter, &in, &inLeft, &next, &outLeft);
    if (out != nullptr) {
      out->append(buffer, static_cast<std::size_t>(next - buffer));
    }
    if (ending) {
      break;
    }
    if (converted == static_cast<std::size_t>(-1) && errno != E2BIG) {
      ++broken;
      if (out != nullptr) {
        out->append("\xEF\xBF\xBD");
      }
      ++in;
      --inLeft;
      iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(converter);
  return broken;
}

std::string Normalised(std::string_view name) {
  std::string normal;
  for (const char c : name) {
    if (c >= 'a' && c <= 'z') {
      normal += static_cast<char>(c - 'a' + 'A');
    } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      normal += c;
    }
  }
  return normal;
}

// The number after the prefix when the name is the prefix and a number from low to high.
std::optional<int> NumberAfter(std::string_view name, std::string_view prefix, int low, int high) {
  if (!name.starts_with(prefix) || name.size() == prefix.size() ||
      name.size() > prefix.size() + 2) {
    return std::nullopt;
  }
  int number = 0;
  for (const char c : name.substr(prefix.size())) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    number = number * 10 + (c - '0');
  }
  if (number < low || number > high || name[prefix.size()] == '0') {
    return std::nullopt;
  }
  return number;
}

Charset SingleByteCharset(std::string name) {
  return Charset{name, {name, ""}};
}

}  // namespace

std::optional<Charset> CharsetOfName(std::string_view name) {
  const std::string normal = Normalised(name);
  struct Alias {
    std::string_view name;
    const Charset& charset;
  };
  const Alias aliases[] = {
      {"UTF8", kUtf8},        {"ASCII", kUtf8},     {"USASCII", kUtf8},
      {"GB2312", kGb18030},   {"GBK", kGb18030},    {"GB18030", kGb18030},
      {"CP936", kGb18030},    {"EUCCN", kGb18030},  {"BIG5", kBig5},
      {"CP950", kBig5},       {"BIG5HKSCS", kBig5}, {"SHIFTJIS", kShiftJis},
      {"SJIS", kShiftJis},    {"CP932", kShiftJis}, {"WINDOWS31J", kShiftJis},
      {"MSKANJI", kShiftJis}, {"EUCJP", kEucJp},    {"EUCKR", kEucKr},
      {"CP949", kEucKr},      {"UHC", kEucKr},      {"KSC5601", kEucKr},
      {"LATIN1", kLatin1},
  };
  for (const Alias& alias : aliases) {
    if (normal == alias.name) {
      return alias.charset;
    }
  }
  // ISO-8859-12 was never made.
  if (const auto part = NumberAfter(normal, "ISO8859", 1, 16); part && *part != 12) {
    return SingleByteCharset("ISO-8859-" + std::to_string(*part));
  }
  for (const std::string_view prefix : {"WINDOWS125", "CP125"}) {
    if (normal.size() == prefix.size() + 1 && normal.starts_with(prefix) &&
        In(static_cast<uint8_t>(normal.back()), '0', '8')) {
      return SingleByteCharset("WINDOWS-125" + std::string(1, normal.back()));
    }
  }
  return std::nullopt;
}

bool IsValidUtf8(std::span<const uint8_t> bytes) {
  const uint8_t* end = bytes.data() + bytes.size();
  for (const uint8_t* p = bytes.data(); p != end;) {
    const std::size_t length = Utf8Length(p, end);
    if (length == 0) {
      return false;
    }
    p += length;
  }
  return true;
}

DecodedText DecodeToUtf8(std::span<const uint8_t> bytes, const std::optional<Charset>& declared) {
  constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
  DecodedText decoded;
  if (declared && *declared != kUtf8 && DecodeWithIconv(*declared, bytes, &decoded.text, 0) == 0) {
    decoded.charset = declared->name;
    return decoded;
  }
  const Candidate* best = nullptr;
  std::size_t fewest = kAll;
  for (const Candidate& candidate : kCandidates) {
    const std::size_t unusual = UnusualCharacters(candidate.layout, bytes);
    if (unusual > fewest) {
      continue;
    }
    // A weight that ties the best so far wins only for the set the file names.
    const bool named = declared && candidate.charset == *declared;
    const std::size_t room = (fewest - unusual) / kBrokenByteWeight;
    const std::optional<std::size_t> broken =
        candidate.layout == Layout::Utf8 ? RepairUtf8(bytes, nullptr)
                                         : DecodeWithIconv(candidate.charset, bytes, nullptr, room);
    if (!broken || *broken > room) {
      continue;
    }
    const std::size_t weight = unusual + *broken * kBrokenByteWeight;
    if (weight < fewest || (weight == fewest && named)) {
      best = &candidate;
      fewest = weight;
    }
  }
  decoded.text.clear();
  decoded.charset = best->charset.name;
  // ISO-8859-1 decodes any bytes, so one set is always found; UTF-8 is repaired by hand since
  // iconv stops at a broken sequence. A set that the C library turns out not to know, which
  // cannot happen for a set that was weighed, leaves the bytes to the repair all the same.
  if (best->layout == Layout::Utf8 || !DecodeWithIconv(best->charset, bytes, &decoded.text, kAll)) {
    decoded.text.clear();
    decoded.charset = kUtf8.name;
    RepairUtf8(bytes, &decoded.text);
  }
  return decoded;
}
