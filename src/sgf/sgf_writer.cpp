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

}  // namespace

std::string SgfHeader(BoardSize size) {
  switch (size) {
    case BoardSize::Lines19:
      return "(;C[19*19 Morlan three color Go/Kavo]SZ[19]\r\n";
    case BoardSize::Lines13:
      return "(;C[13*13 Morlan three color Go/Kavo]SZ[13]\r\n";
    case BoardSize::Lines9:
      break;
  }
  return "(;C[9*9 Morlan three color Go/Kavo]SZ[9]\r\n";
}

std::string WriteSgf(const MoveRecord& record, BoardSize size) {
  const std::span<const MoveEntry> entries = record.Entries();
  std::string sgf = SgfHeader(size);
  sgf.reserve(sgf.size() + entries.size() * kNodeBytes + entries.size() / kNodesPerLine * 2 + 1);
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
    if ((i + 1) % kNodesPerLine == 0) {
      sgf += "\r\n";
    }
  }
  sgf += ')';
  return sgf;
}
