#include "player/count.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "messages/count_texts.h"

namespace {

// Each side's bit in the mask of the colours a region touches.
constexpr uint32_t kTouchesBlack = 1;
constexpr uint32_t kTouchesWhite = 2;

uint32_t TouchOf(PointState state) {
  return state == kBlack ? kTouchesBlack : state == kWhite ? kTouchesWhite : 0;
}

std::string MarginText(double margin) {
  return PointsText(std::fabs(margin));
}

// Walks the board once: every stone is its side's, and every empty region goes to the side
// whose stones alone it touches. owned(cell, owner) hears of each point with its owner (kEmpty
// for nobody's).
template <typename Owned>
void WalkCount(const BoardGrid& grid, BoardSize size, Owned&& owned) {
  constexpr int32_t kCells = kGridSide * kGridSide;
  constexpr std::array<int32_t, 4> kSteps{-kGridSide, kGridSide, -1, 1};
  const int32_t lines = LineCount(size);
  std::array<bool, kCells> seen{};
  // The regions' points, each region after the one before: a queue that is never emptied.
  std::array<int32_t, kCells> queue{};
  int32_t tail = 0;
  for (int32_t x = 1; x <= lines; ++x) {
    for (int32_t y = 1; y <= lines; ++y) {
      const int32_t start = x * kGridSide + y;
      const PointState state = grid.cells[start];
      if (state != kEmpty) {
        owned(start, state == kBlack || state == kWhite ? state : kEmpty);
        continue;
      }
      if (seen[start]) {
        continue;
      }
      // The empty region of this point; the border ring keeps every step inside the grid.
      const int32_t first = tail;
      int32_t head = tail;
      uint32_t touches = 0;
      queue[tail++] = start;
      seen[start] = true;
      while (head < tail) {
        const int32_t cell = queue[head++];
        for (const int32_t step : kSteps) {
          const int32_t next = cell + step;
          const PointState s = grid.cells[next];
          touches |= TouchOf(s);
          if (s == kEmpty && !seen[next]) {
            seen[next] = true;
            queue[tail++] = next;
          }
        }
      }
      const PointState owner = touches == kTouchesBlack   ? kBlack
                               : touches == kTouchesWhite ? kWhite
                                                          : kEmpty;
      for (int32_t i = first; i < tail; ++i) {
        owned(queue[i], owner);
      }
    }
  }
}

}  // namespace

GameCount CountBoard(const BoardGrid& grid, BoardSize size, double komi) {
  GameCount count{.komi = komi};
  WalkCount(grid, size, [&count](int32_t, PointState owner) {
    count.black += owner == kBlack ? 1 : 0;
    count.white += owner == kWhite ? 1 : 0;
  });
  return count;
}

std::vector<PointState> CountedOwners(const BoardGrid& grid, BoardSize size) {
  const int32_t lines = LineCount(size);
  std::vector<PointState> owners(static_cast<std::size_t>(lines * lines), kEmpty);
  WalkCount(grid, size, [&owners, lines](int32_t cell, PointState owner) {
    const int32_t x = cell / kGridSide;
    const int32_t y = cell % kGridSide;
    owners[static_cast<std::size_t>((y - 1) * lines + (x - 1))] = owner;
  });
  return owners;
}

std::string PointsText(double points) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%g", points);
  return text.data();
}

std::string ResultText(const GameCount& count) {
  const double margin = count.Margin();
  if (margin == 0) {
    return "0";
  }
  return (margin > 0 ? "B+" : "W+") + MarginText(margin);
}

std::string ChineseResultText(const GameCount& count) {
  const double margin = count.Margin();
  if (margin == 0) {
    return std::string(texts::kDrawnGame);
  }
  return std::string(margin > 0 ? texts::kBlackWins : texts::kWhiteWins) + " " + MarginText(margin);
}
