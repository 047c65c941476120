#include "engine/engine_moves.h"

#include <utility>
#include <vector>

bool IsIllegalEngineMove(CClientDoc& doc, Point p) {
  return doc.Judge(p, false) != MoveVerdict::Allowed;
}

std::optional<Point> ChooseFallbackMove(CClientDoc& doc, std::mt19937& random) {
  const int32_t lines = LineCount(doc.GetBoardSize());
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
