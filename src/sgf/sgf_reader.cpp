#include "sgf/sgf_reader.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

#include "sgf/kavo_mark.h"
#include "sgf/text_decoding.h"
#include "support/utf8.h"

namespace {

// The properties the reader acts on. Only the uppercase letters of an identifier count, since
// old files spell them out in mixed case ("AddBlack" is AB, "White" is W).
enum class PropertyKind { Other, Black, White, Setup, Size, GameInfo, Charset, Comment };

// The field of a game-information property; nullptr for any other.
std::string GameInfo::*GameInfoField(const char (&upper)[2]) {
  return GameInfoFieldOf(std::string_view(upper, 2));
}

PropertyKind Classify(const char (&upper)[2], int count) {
  if (count == 1) {
    if (upper[0] == 'B') {
      return PropertyKind::Black;
    }
    if (upper[0] == 'W') {
      return PropertyKind::White;
    }
    if (upper[0] == 'C') {
      return PropertyKind::Comment;
    }
  } else if (count == 2) {
    if (upper[0] == 'A' && (upper[1] == 'B' || upper[1] == 'W' || upper[1] == 'E')) {
      return PropertyKind::Setup;
    }
    if (upper[0] == 'S' && upper[1] == 'Z') {
      return PropertyKind::Size;
    }
    if (upper[0] == 'C' && upper[1] == 'A') {
      return PropertyKind::Charset;
    }
    if (GameInfoField(upper) != nullptr) {
      return PropertyKind::GameInfo;
    }
  }
  return PropertyKind::Other;
}

bool IsUpper(uint8_t c) {
  return c >= 'A' && c <= 'Z';
}
bool IsLower(uint8_t c) {
  return c >= 'a' && c <= 'z';
}
bool IsSpace(uint8_t c) {
  return c <= ' ';
}

// A value with its escapes taken out: a backslash takes the next character as it is. Only the
// first maxBytes bytes of it are made, cut where a UTF-8 character begins, so that a value of
// megabytes is never copied whole.
std::string Unescape(const uint8_t* begin, const uint8_t* end,
                     std::size_t maxBytes = std::numeric_limits<std::size_t>::max()) {
  const auto length = static_cast<std::size_t>(end - begin);
  if (std::memchr(begin, '\\', length) == nullptr) {
    const std::string_view value(reinterpret_cast<const char*>(begin), length);
    return std::string(Utf8Prefix(value, maxBytes));
  }
  std::string out;
  // One byte past the most kept tells whether the last one kept ends a character.
  const std::size_t made =
      maxBytes == std::numeric_limits<std::size_t>::max() ? maxBytes : maxBytes + 1;
  out.reserve(std::min(length, made));
  for (const uint8_t* p = begin; p != end && out.size() < made; ++p) {
    if (*p == '\\' && p + 1 != end) {
      ++p;
    }
    out.push_back(static_cast<char>(*p));
  }
  out.resize(Utf8Prefix(out, maxBytes).size());
  return out;
}

// The points that a setup value names: one for a point, the points of the rectangle for a
// compressed list "aa:cc", one for any other value.
std::size_t SetupPointsOfValue(const uint8_t* begin, const uint8_t* end) {
  const auto letter = [](uint8_t c) { return IsLower(c) || IsUpper(c); };
  if (end - begin == 5 && begin[2] == ':' && letter(begin[0]) && letter(begin[1]) &&
      letter(begin[3]) && letter(begin[4])) {
    const auto span = [](uint8_t a, uint8_t b) {
      return static_cast<std::size_t>(a > b ? a - b : b - a) + 1;
    };
    return span(begin[0], begin[3]) * span(begin[1], begin[4]);
  }
  return 1;
}

std::optional<Point> PointOfValue(const std::string& value) {
  if (value.size() == 2 && IsLower(static_cast<uint8_t>(value[0])) &&
      IsLower(static_cast<uint8_t>(value[1]))) {
    return Point{value[0] - 96, value[1] - 96};
  }
  return std::nullopt;
}

// "19" and "19:19" name a square board of 19 lines; anything else names none (0).
int32_t BoardSizeOfValue(const std::string& value) {
  constexpr int kMaxDigits = 6;
  int32_t numbers[2] = {0, 0};
  int count = 0;
  int digits = 0;
  for (const char c : value) {
    if (c >= '0' && c <= '9' && digits < kMaxDigits) {
      numbers[count] = numbers[count] * 10 + (c - '0');
      ++digits;
    } else if (c == ':' && count == 0 && digits > 0) {
      count = 1;
      digits = 0;
    } else {
      return 0;
    }
  }
  if (digits == 0 || (count == 1 && numbers[0] != numbers[1])) {
    return 0;
  }
  return numbers[0];
}

// Reads the main line in one pass: it starts at the first node of the first game tree, takes
// every '(' as the start of the first variation of the tree it is in, and ends at the first ')'
// (the end of the deepest first variation). Property values are scanned for their closing
// bracket and copied only when they are moves, the root's SZ or its game information.
class MainLineReader {
 public:
  MainLineReader(const uint8_t* begin, const uint8_t* end) : m_p(begin), m_end(end) {
    // A move takes six bytes and a few more at the ends of lines.
    m_game.moves.reserve(std::min<std::size_t>(static_cast<std::size_t>(end - begin) / 6, 1024));
  }

  SgfGame Read() {
    while (m_p != m_end) {
      const uint8_t c = *m_p;
      if (IsUpper(c) || IsLower(c)) {
        ReadProperty();
      } else if (c == '[') {
        // A value with no identifier before it: skipped whole so that its text is not read.
        ++m_p;
        SkipPastValue();
      } else if (c == ';') {
        KeepNodeComment();
        ++m_nNodes;
        ++m_p;
        ReadPlainMove();
      } else if (c == '(') {
        ++m_nDepth;
        ++m_p;
      } else if (c == ')') {
        ++m_p;
        KeepNodeComment();
        CountWhatFollows();
        return std::move(m_game);
      } else {
        ++m_p;
      }
    }
    KeepNodeComment();
    m_game.truncated = true;
    return std::move(m_game);
  }

 private:
  // After the main line: the variations of the first game tree that it passed by, and the game
  // trees after it. A '(' followed by a node starts a game tree of the file.
  void CountWhatFollows() {
    std::size_t depth = m_nDepth - 1;
    bool inFirstGame = depth > 0;
    while (m_p != m_end) {
      const uint8_t c = *m_p++;
      if (c == '[') {
        SkipPastValue();
      } else if (c == '(' && depth > 0) {
        ++depth;
        m_game.variationsLeftOut += inFirstGame && StartsNode() ? 1 : 0;
      } else if (c == '(' && StartsNode()) {
        depth = 1;
        inFirstGame = false;
        ++m_game.games;
      } else if (c == ')' && depth > 0) {
        --depth;
        inFirstGame = inFirstGame && depth > 0;
      }
    }
  }

  // The comment of the node just read goes to the number of its move, or of the last move
  // before it.
  void KeepNodeComment() {
    std::string comment = std::move(m_nodeComment);
    m_nodeComment.clear();
    if (m_nNodes == 1) {
      comment = std::string(UserRootComment(comment));
    }
    if (comment.empty()) {
      return;
    }
    std::string& kept = m_game.comments[static_cast<int32_t>(m_game.moves.size())];
    if (kept.empty()) {
      kept = std::move(comment);
    } else if (kept.size() < kMaxCommentBytes) {
      kept = std::string(Utf8Prefix(kept + '\n' + comment, kMaxCommentBytes));
    }
  }

  bool StartsNode() const {
    const uint8_t* p = m_p;
    while (p != m_end && IsSpace(*p)) {
      ++p;
    }
    return p != m_end && *p == ';';
  }

  // Most nodes are a move and nothing else: "B[pd]" right after the ';' is taken at once. Any
  // other node is read property by property.
  void ReadPlainMove() {
    if (m_end - m_p < 5 || (m_p[0] != 'B' && m_p[0] != 'W') || m_p[1] != '[' || !IsLower(m_p[2]) ||
        !IsLower(m_p[3]) || m_p[4] != ']') {
      return;
    }
    SgfMove& move = m_game.moves.emplace_back();
    move.colour = static_cast<char>(m_p[0]);
    move.value = {static_cast<char>(m_p[2]), static_cast<char>(m_p[3])};
    move.point = Point{m_p[2] - 96, m_p[3] - 96};
    m_p += 5;
  }

  void ReadProperty() {
    char upper[2] = {0, 0};
    int count = 0;
    while (m_p != m_end && (IsUpper(*m_p) || IsLower(*m_p))) {
      if (IsUpper(*m_p)) {
        if (count < 2) {
          upper[count] = static_cast<char>(*m_p);
        }
        ++count;
      }
      ++m_p;
    }
    const PropertyKind kind = Classify(upper, count);
    for (bool first = true; NextValue(); first = false) {
      const uint8_t* begin = m_p;
      const uint8_t* close = FindValueEnd(begin);
      if (close == nullptr) {
        m_p = m_end;
        return;
      }
      m_p = close + 1;
      if (kind == PropertyKind::Setup && close != begin) {
        m_game.hasSetupStones = true;
        m_game.setupPoints += SetupPointsOfValue(begin, close);
      }
      if (!first) {
        continue;
      }
      switch (kind) {
        case PropertyKind::Black:
        case PropertyKind::White: {
          SgfMove& move = m_game.moves.emplace_back();
          move.colour = kind == PropertyKind::Black ? 'B' : 'W';
          move.value = Unescape(begin, close);
          move.point = PointOfValue(move.value);
          break;
        }
        case PropertyKind::Size:
          if (m_nNodes == 1) {
            m_game.hasBoardSize = true;
            m_game.boardSize = BoardSizeOfValue(Unescape(begin, close));
          }
          break;
        case PropertyKind::GameInfo:
          if (m_nNodes == 1) {
            m_game.info.*GameInfoField(upper) = Unescape(begin, close, kMaxGameInfoBytes);
          }
          break;
        case PropertyKind::Comment:
          m_nodeComment = Unescape(begin, close, kMaxCommentBytes);
          break;
        case PropertyKind::Charset:
          if (m_nNodes == 1) {
            m_game.declaredCharset = Unescape(begin, close, kMaxCharsetNameBytes);
          }
          break;
        case PropertyKind::Setup:
        case PropertyKind::Other:
          break;
      }
    }
  }

  // Steps over white space to the next '[' of the property and past it; false when the
  // property has no further value.
  bool NextValue() {
    while (m_p != m_end && IsSpace(*m_p)) {
      ++m_p;
    }
    if (m_p == m_end || *m_p != '[') {
      return false;
    }
    ++m_p;
    return true;
  }

  void SkipPastValue() {
    const uint8_t* close = FindValueEnd(m_p);
    m_p = close == nullptr ? m_end : close + 1;
  }

  // The ']' that ends the value starting at begin, or nullptr when the file ends first. A ']'
  // is escaped when an odd run of backslashes stands before it.
  const uint8_t* FindValueEnd(const uint8_t* begin) const {
    // Most values are moves: two letters, seen at once.
    for (const uint8_t* p = begin; p != m_end && p != begin + 3 && *p != '\\'; ++p) {
      if (*p == ']') {
        return p;
      }
    }
    const uint8_t* from = begin;
    while (true) {
      const void* hit = std::memchr(from, ']', static_cast<std::size_t>(m_end - from));
      if (hit == nullptr) {
        return nullptr;
      }
      const uint8_t* close = static_cast<const uint8_t*>(hit);
      std::size_t backslashes = 0;
      for (const uint8_t* b = close; b != begin && b[-1] == '\\'; --b) {
        ++backslashes;
      }
      if (backslashes % 2 == 0) {
        return close;
      }
      from = close + 1;
    }
  }

  const uint8_t* m_p;
  const uint8_t* m_end;
  // Nodes begun so far; the root node is node 1.
  std::size_t m_nNodes = 0;
  // Game trees open where the reader is: the first game tree's, and the first variations
  // entered since.
  std::size_t m_nDepth = 1;
  // The C value of the node being read.
  std::string m_nodeComment;
  SgfGame m_game;
};

// The first ';' of a game tree: a '(' followed, after white space, by a node.
const uint8_t* FindFirstNode(const uint8_t* p, const uint8_t* end) {
  while (p != end) {
    const void* hit = std::memchr(p, '(', static_cast<std::size_t>(end - p));
    if (hit == nullptr) {
      return nullptr;
    }
    p = static_cast<const uint8_t*>(hit) + 1;
    while (p != end && IsSpace(*p)) {
      ++p;
    }
    if (p != end && *p == ';') {
      return p;
    }
  }
  return nullptr;
}

std::optional<SgfGame> ReadText(const uint8_t* begin, const uint8_t* end) {
  const uint8_t* first = FindFirstNode(begin, end);
  if (first == nullptr) {
    return std::nullopt;
  }
  return MainLineReader(first, end).Read();
}

std::optional<SgfGame> ReadDecoded(const std::string& text, std::string charset) {
  const auto* begin = reinterpret_cast<const uint8_t*>(text.data());
  std::optional<SgfGame> game = ReadText(begin, begin + text.size());
  if (game) {
    game->charset = std::move(charset);
  }
  return game;
}

void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// UTF-16 text (after its byte-order mark) as UTF-8, so that one reader serves both. A lone
// surrogate becomes U+FFFD; an odd last byte, half a character, is dropped.
std::string Utf8OfUtf16(std::span<const uint8_t> bytes, bool bigEndian) {
  const auto unitAt = [&](std::size_t i) -> uint32_t {
    return bigEndian ? (uint32_t{bytes[i]} << 8) | bytes[i + 1]
                     : bytes[i] | (uint32_t{bytes[i + 1]} << 8);
  };
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    uint32_t code = unitAt(i);
    if (code >= 0xD800 && code < 0xE000) {
      const bool high = code < 0xDC00;
      const uint32_t next = i + 3 < bytes.size() ? unitAt(i + 2) : 0;
      if (high && next >= 0xDC00 && next < 0xE000) {
        code = 0x10000 + ((code - 0xD800) << 10) + (next - 0xDC00);
        i += 2;
      } else {
        code = 0xFFFD;
      }
    }
    AppendUtf8(out, code);
  }
  return out;
}

}  // namespace

std::optional<SgfGame> ReadSgf(std::span<const uint8_t> bytes) {
  if (bytes.size() >= 2 &&
      ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) {
    return ReadDecoded(Utf8OfUtf16(bytes.subspan(2), bytes[0] == 0xFE),
                       bytes[0] == 0xFE ? "UTF-16BE" : "UTF-16LE");
  }
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
    bytes = bytes.subspan(3);
  }
  std::optional<SgfGame> game = ReadText(bytes.data(), bytes.data() + bytes.size());
  if (!game || IsValidUtf8(bytes)) {
    return game;
  }
  // Read again as UTF-8: the bytes of a national character set may hold '\' and ']' inside
  // its characters, which the first reading took for SGF's own. Its CA, in the root node before
  // any such text, is read right all the same.
  DecodedText decoded = DecodeToUtf8(bytes, CharsetOfName(game->declaredCharset));
  return ReadDecoded(std::move(decoded.text), std::move(decoded.charset));
}
