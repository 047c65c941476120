#include "sgf/sgf_writer.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t kNodeBytes = 6;
constexpr std::size_t kNodesPerLine = 10;

// A board coordinate 1..19 as its letter.
char CoordinateChar(int32_t value) {
  return static_cast<char>('a' + value - 1);
}

std::string_view SizeText(BoardSize size) {
  switch (size) {
    case BoardSize::Lines19:
      return "19";
    case BoardSize::Lines13:
      return "13";
    case BoardSize::Lines9:
      break;
  }
  return "9";
}

void AppendProperty(std::string& sgf, std::string_view name, std::string_view text) {
  sgf += name;
  sgf += '[';
  sgf += EscapedSgfText(text);
  sgf += ']';
}

// The root node with the comment before the first move and the game information.
std::string NotedHeader(BoardSize size, const GameInfo& info, const std::string* rootComment) {
  std::string sgf = "(;C[";
  sgf += KavoMark(size);
  if (rootComment != nullptr) {
    sgf += '\n';
    sgf += EscapedSgfText(*rootComment);
  }
  sgf += "]SZ[";
  sgf += SizeText(size);
  sgf += "]\r\nCA[UTF-8]";
  for (const auto& [name, field] : kGameInfoProperties) {
    if (!(info.*field).empty()) {
      AppendProperty(sgf, name, info.*field);
    }
  }
  sgf += "\r\n";
  return sgf;
}

}  // namespace

std::string SgfHeader(BoardSize size) {
  return "(;C[" + std::string(KavoMark(size)) + "]SZ[" + std::string(SizeText(size)) + "]\r\n";
}

std::string EscapedSgfText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '\\' || c == ']') {
      out += '\\';
    }
    out += c;
  }
  return out;
}

std::string WriteSgf(const MoveRecord& record, BoardSize size, const GameInfo& info,
                     const MoveComments& comments) {
  const std::span<const MoveEntry> entries = record.Entries();
  const auto rootComment = comments.find(0);
  std::string sgf =
      info.Empty() && comments.empty()
          ? SgfHeader(size)
          : NotedHeader(size, info, rootComment == comments.end() ? nullptr : &rootComment->second);
  sgf.reserve(sgf.size() + entries.size() * kNodeBytes + entries.size() / kNodesPerLine * 2 + 1);
  auto comment = comments.upper_bound(0);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Entry i is move i + 1: odd moves are black, even moves white.
    sgf += i % 2 == 0 ? ";B[" : ";W[";
    // A pass, and any entry off the board, is SGF's empty pass: its letters would name a point
    // of a larger board, or no letter at all.
    if (IsPlayable(entries[i], size)) {
      sgf += CoordinateChar(entries[i].x);
      sgf += CoordinateChar(entries[i].y);
    }
    sgf += ']';
    if (comment != comments.end() && comment->first == static_cast<int64_t>(i) + 1) {
      AppendProperty(sgf, "C", comment->second);
      ++comment;
    }
    if ((i + 1) % kNodesPerLine == 0) {
      sgf += "\r\n";
    }
  }
  sgf += ')';
  return sgf;
}
