#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "rules/board_grid.h"
#include "rules/chain_list.h"

// A position met on the replay from the first move, with the remembered single liberty when
// the replay had written one.
struct ReplayCheckpoint {
  BoardGrid board;
  ChainList chains;
  bool libertyWritten = false;
  int32_t libertyX = 0;
  int32_t libertyY = 0;
};

// The positions the replay from the first move passes every kSpacing entries, so that a step can
// start from the nearest one instead of the first move. They hold for the entries they were
// replayed from, the board size and the capture mode's parity: each look-up compares these
// with the document's and forgets every position that no longer follows from them.
class ReplayCheckpoints {
 public:
  static constexpr std::size_t kSpacing = 4;

  // The latest position after at most maxEntries entries of the record, and its entry count in
  // `entries`; null when there is none.
  const ReplayCheckpoint* Latest(std::span<const MoveEntry> record, BoardSize size,
                                 bool automaticCapture, std::size_t maxEntries,
                                 std::size_t& entries);
  // Whether the position after this many entries is the next one to keep.
  bool Wants(std::size_t entries) const { return entries == (m_checkpoints.size() + 1) * kSpacing; }
  // Keeps the position after the record's first (size + 1) * kSpacing entries.
  void Add(std::span<const MoveEntry> record, ReplayCheckpoint checkpoint);

 private:
  void Forget(std::span<const MoveEntry> record, BoardSize size, bool automaticCapture);

  BoardSize m_size = BoardSize::Lines19;
  bool m_automaticCapture = true;
  // m_checkpoints[j] is the position after (j + 1) * kSpacing entries of m_entries.
  std::vector<MoveEntry> m_entries;
  std::vector<ReplayCheckpoint> m_checkpoints;
};
