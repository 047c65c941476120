#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rules/board_grid.h"
#include "rules/chain_list.h"

// The ko test with its replay kept from one test to the next. The test compares the replay of
// the record's first moveCount - 1 entries with the replay of the first moveCount entries and
// the proposed move; both replays colour every move by its number and always capture, quietly.
// The kept replay remembers the entries it was made from, so a record that changed in any way
// is noticed and the replay made again from the first entry; a record that only grew, or a
// count that moved one entry on, costs one replayed entry.
class KoReplay {
 public:
  int32_t IsKoRepetition(std::span<const MoveEntry> record, int32_t moveCount, BoardSize size,
                         Point p);

 private:
  // Brings the kept replay to the record's first count entries.
  void ReplayTo(std::span<const MoveEntry> record, std::size_t count, BoardSize size);
  bool Continues(std::span<const MoveEntry> record, std::size_t count, BoardSize size) const;
  void Restart(BoardSize size);

  bool m_started = false;
  BoardSize m_size = BoardSize::Lines19;
  // The entries replayed, the grid and chains after all of them, and the grid before the last.
  std::vector<MoveEntry> m_entries;
  BoardGrid m_board;
  ChainList m_chains;
  BoardGrid m_previous;
};
