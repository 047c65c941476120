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

}  // namespace

GameCount CountBoard(const BoardGrid& grid, BoardSize size, double komi, BoardGrid* territory) {
  constexpr int32_t kCells = kGridSide * kGridSide;
  constexpr std::array<int32_t, 4> kSteps{-kGridSide, kGridSide, -1, 1};
  const int32_t lines = LineCount(size);
  std::array<bool, kCells> seen{};
  std::array<int32_t, kCells> region{};
  GameCount count{.komi = komi};
  for (int32_t x = 1; x <= lines; ++x) {
    for (int32_t y = 1; y <= lines; ++y) {
      const int32_t start = x * kGridSide + y;
      const PointState state = grid.cells[start];
      if (state == kBlack) {
        ++count.black;
      } else if (state == kWhite) {
        ++count.white;
      }
      if (state != kEmpty || seen[start]) {
        continue;
      }
      // The empty region of this point, walked breadth first so that its points stay listed;
      // the border ring keeps every step inside the grid.
      int32_t size = 0;
      int32_t end = 0;
      uint32_t touches = 0;
      region[end++] = start;
      seen[start] = true;
      while (size < end) {
        const int32_t cell = region[size++];
        for (const int32_t step : kSteps) {
          const int32_t next = cell + step;
          const PointState s = grid.cells[next];
          touches |= TouchOf(s);
          if (s == kEmpty && !seen[next]) {
            seen[next] = true;
            region[end++] = next;
          }
        }
      }
      if (touches == kTouchesBlack) {
        count.black += size;
      } else if (touches == kTouchesWhite) {
        count.white += size;
      }
      if (territory != nullptr && (touches == kTouchesBlack || touches == kTouchesWhite)) {
        const PointState owner = touches == kTouchesBlack ? kBlack : kWhite;
        for (int32_t i = 0; i < size; ++i) {
          territory->cells[region[i]] = owner;
        }
      }
    }
  }
  return count;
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
