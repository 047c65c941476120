#pragma once

#include <cstdint>
#include <string_view>

#include "rules/board_grid.h"

struct StoneColour {
  PointState state = kBlack;
  std::string_view name;  // "黑", "白", "华" (a 9th move) or "花" (a 10th move)
};

// The last digit of a move number.
constexpr int32_t LastDigit(int64_t moveNumber) {
  return static_cast<int32_t>(moveNumber % 10);
}

// The 9th and 10th moves of every block of ten are flower stones.
constexpr bool IsFlowerDigit(int32_t digit) {
  return digit == 9 || digit == 0;
}

// The state of a move by the last digit of its number alone.
constexpr PointState StateOfDigit(int32_t digit) {
  return IsFlowerDigit(digit) ? kFlower : digit % 2 != 0 ? kBlack : kWhite;
}

// Black, white, black, white, ..., flower, flower; the conversion flag turns the 9th into
// black and the 10th into white.
StoneColour ColourOfMove(int64_t moveNumber, bool flowerConvert);

// The state a move has by its number alone: the 9th and 10th of a block are flower.
constexpr PointState StateByNumber(int64_t moveNumber) {
  return StateOfDigit(LastDigit(moveNumber));
}
