/*
 * Picks a board size for a record by keeping a bit mask of the sizes that fit the entries so far
 * and preferring the selected size among those left.
 */
#include "document/record_board.h"

#include <array>

namespace {

constexpr std::array kSmallestFirst = {BoardSize::Lines9, BoardSize::Lines13, BoardSize::Lines19};

}  // namespace

bool FitsBoard(MoveEntry entry, BoardSize size) {
  return IsPlayable(entry, size) || entry == PassPoint(size) || entry == TailPassPoint(size);
}

BoardSize BoardToHold(std::span<const MoveEntry> entries, BoardSize selected) {
  // Boards that every entry with a place somewhere fits, one bit for each in kSmallestFirst.
  unsigned holding = (1u << kSmallestFirst.size()) - 1;
  for (const MoveEntry& entry : entries) {
    unsigned fits = 0;
    for (std::size_t i = 0; i < kSmallestFirst.size(); ++i) {
      fits |= FitsBoard(entry, kSmallestFirst[i]) ? 1u << i : 0u;
    }
    if (fits != 0) {
      // An entry that fits only 19 lines has fits = 4, which cuts holding from 7 to 4.
      holding &= fits;
    }
  }
  for (std::size_t i = 0; i < kSmallestFirst.size(); ++i) {
    if (kSmallestFirst[i] == selected && (holding & (1u << i)) != 0) {
      return selected;
    }
  }
  for (std::size_t i = 0; i < kSmallestFirst.size(); ++i) {
    if ((holding & (1u << i)) != 0) {
      return kSmallestFirst[i];
    }
  }
  // Reached when the entries share no board, as when masks 1 and 4 leave 0.
  return selected;
}
