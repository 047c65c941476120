#include "engine/engine_moves.h"

#include <utility>
#include <vector>

#include "rules/move_colour.h"

namespace {

bool AllNeighboursOccupied(const BoardGrid& board, Point p) {
  for (const Point& neighbour : Neighbours(p)) {
    if (board.At(neighbour) == kEmpty) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool IsIllegalEngineMove(CClientDoc& doc, Point p) {
  if (!IsPlayable(p, doc.m_boardSize) || doc.m_board.At(p) != kEmpty) {
    return true;
  }
  const int64_t n = static_cast<int64_t>(doc.m_nMoveCount) + 1;
  const int32_t digit = LastDigit(n);
  const PointState state = StateByNumber(n);
  if (state == kBlack || state == kWhite) {
    if (AllNeighboursOccupied(doc.m_board, p) && doc.IsSuicide(state, p) == 1) {
      return true;
    }
    if (doc.IsKoRepetition(p) == 1) {
      return true;
    }
  }
  if (digit == 9 || digit == 0) {
    if (doc.IsOpponentEye(digit, p) == 1 || doc.IsOpponentTigersMouth(digit, p) == 1) {
      return true;
    }
  }
  return state == kFlower && doc.FillsLastLiberty(p) == 1;
}

std::optional<Point> ChooseFallbackMove(CClientDoc& doc, std::mt19937& random) {
  const int32_t lines = LineCount(doc.m_boardSize);
  std::vector<Point> candidates;
  for (int32_t x = 1; x <= lines; ++x) {
    for (int32_t y = 1; y <= lines; ++y) {
      candidates.push_back({x, y});
    }
  }
  // A shuffle drawn one place at a time: the first passing point is uniform among all passing
  // points, as when drawing again and again until one passes, but the search always ends.
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    std::uniform_int_distribution<std::size_t> pick(i, candidates.size() - 1);
    std::swap(candidates[i], candidates[pick(random)]);
    if (!IsIllegalEngineMove(doc, candidates[i])) {
      return candidates[i];
    }
  }
  return std::nullopt;
}
