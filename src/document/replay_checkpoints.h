#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "document/move_record.h"
#include "rules/board_grid.h"
#include "rules/capture.h"
#include "rules/chain_list.h"

// What a replay from the first move knows of itself besides the position: whether it wrote the
// remembered single liberty, and whether it is also the ko test's replay of the same entries
// (automatic capture, and no flower stone turned black or white).
struct ReplayMarks {
  bool libertyWritten = false;
  bool koAlike = false;
};

// A position met on the replay from the first move, kept as what it holds: the cells that
// differ from the empty board of its size, the chains in flat form, the replay's marks and the
// remembered single liberty when the replay had written one: an early position costs little,
// and none holds the chain list's index of the whole grid.
struct ReplayCheckpoint {
  struct Cell {
    uint16_t index;  // x * 22 + y
    PointState state;
  };
  std::vector<Cell> cells;
  FlatChains chains;
  ReplayMarks marks;
  int32_t libertyX = 0;
  int32_t libertyY = 0;
  TakenStones taken;

  static ReplayCheckpoint Of(const BoardGrid& board, BoardSize size, const ChainList& chains,
                             ReplayMarks marks, int32_t libertyX, int32_t libertyY,
                             TakenStones taken);
  // Puts the position on the board and into the chain list (not the liberty).
  void Restore(BoardGrid& board, BoardSize size, ChainList& chains) const;
};

// The positions the replay from the first move passes every Spacing() entries, so that a step
// can start from the nearest one instead of the first move. At most kMaxKept are kept: when
// they would be more, every other one goes and the spacing doubles, so a record of any length
// costs a bounded amount of memory and a step replays at most about length / (kMaxKept / 2)
// entries. They hold for the entries they were replayed from, the board size and the capture
// mode's parity: each look-up compares these with the document's and forgets every position
// that no longer follows from them.
class ReplayCheckpoints {
 public:
  static constexpr std::size_t kFirstSpacing = 16;
  static constexpr std::size_t kMaxKept = 512;

  // The latest position after at most maxEntries entries of the record, and its entry count in
  // `entries`; null when there is none.
  const ReplayCheckpoint* Latest(const MoveRecord& record, BoardSize size, bool automaticCapture,
                                 std::size_t maxEntries, std::size_t& entries);
  // The same among the positions that are also the ko test's replay of their entries.
  const ReplayCheckpoint* LatestKoAlike(const MoveRecord& record, BoardSize size,
                                        bool automaticCapture, std::size_t maxEntries,
                                        std::size_t& entries);
  // Whether the position after this many entries is the next one to keep.
  bool Wants(std::size_t entries) const {
    return entries == (m_checkpoints.size() + 1) * m_nSpacing;
  }
  // Keeps the position after the record's first entries that Wants asked for.
  void Add(const MoveRecord& record, ReplayCheckpoint checkpoint);

  std::size_t Spacing() const { return m_nSpacing; }
  std::size_t Count() const { return m_checkpoints.size(); }

 private:
  struct KeptPosition {
    RecordPrefix prefix;
    ReplayCheckpoint position;
  };

  void Forget(const MoveRecord& record, BoardSize size, bool automaticCapture);

  BoardSize m_size = BoardSize::Lines19;
  bool m_automaticCapture = true;
  std::size_t m_nSpacing = kFirstSpacing;
  // m_checkpoints[j] is the position after (j + 1) * m_nSpacing entries.
  std::deque<KeptPosition> m_checkpoints;
};
