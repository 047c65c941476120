/*
 * Reads the document's board and move record to choose the points that carry a marker or a number,
 * and changes neither. The move counter says how far into the record the board stands, so move m
 * is entry m - 1. Because the counter may exceed the record's size, both public functions bound it
 * before they index.
 */
#include "play/board_marks.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

bool AnyStoneOnBoard(const CClientDoc& doc) {
  const int32_t n = LineCount(doc.GetBoardSize());
  for (int32_t x = 1; x <= n; ++x) {
    for (int32_t y = 1; y <= n; ++y) {
      if (doc.GetBoard().At({x, y}) != kEmpty) {
        return true;
      }
    }
  }
  return false;
}

// The number table takes points below N + 1 in each direction and looks no further: a point
// left of or above the board is not drawn either, because its number falls off the picture.
bool AcceptedForNumber(Point p, BoardSize size) {
  return BoardGrid::InGrid(p) && p.x <= LineCount(size) && p.y <= LineCount(size);
}

}  // namespace

std::optional<Point> LastMoveMarker(const CClientDoc& doc) {
  const int32_t n = doc.GetMoveCount();
  if (!AnyStoneOnBoard(doc) || n <= 0 || static_cast<std::size_t>(n) > doc.GetMoves().GetSize()) {
    return std::nullopt;
  }
  const Point p = doc.GetMoves()[static_cast<std::size_t>(n) - 1];
  if (p.x >= 20 || p.y >= 20) {
    return std::nullopt;
  }
  return p;
}

std::vector<MoveNumberMark> MoveNumbersToShow(const CClientDoc& doc, const CClientPlay& play) {
  const int32_t n = std::min<int64_t>(doc.GetMoveCount(), doc.GetMoves().GetSize());
  int32_t count = 0;
  if (play.m_nShowLastNumber == 1) {
    count = std::min(n, 1);
  } else if (play.m_nShowLastTenNumbers == 1) {
    // The limit counts moves, not marks: at counter 57 it covers moves 57 to 48, and a pass among
    // them leaves fewer than ten numbers.
    count = std::min(n, 10);
  } else if (play.m_nShowAllNumbers == 1) {
    count = n;
  }
  std::vector<MoveNumberMark> marks;
  std::array<bool, kGridSide * kGridSide> numbered{};
  for (int32_t i = 0; i < count; ++i) {
    const int32_t m = n - i;
    const Point p = doc.GetMoves()[static_cast<std::size_t>(m) - 1];
    if (!AcceptedForNumber(p, doc.GetBoardSize()) || doc.GetBoard().At(p) == kEmpty) {
      continue;
    }
    // Going from newest to oldest, the first move to reach a point claims it: with moves 30 and 36
    // on one point, 36 is shown.
    bool& done = numbered[static_cast<std::size_t>(p.x * kGridSide + p.y)];
    if (!done) {
      done = true;
      marks.push_back({p, m});
    }
  }
  return marks;
}
