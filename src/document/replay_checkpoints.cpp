/*
 * Stores positions of a replay as differences from an empty board and hands the latest usable one
 * back as a starting point. Both look-ups first drop the positions that the given record, size and
 * mode no longer support, then turn an entry limit into an index by dividing by the spacing. This
 * works only while the kept positions lie at unbroken multiples of the spacing, so adding appends
 * just the next multiple, and thinning doubles the spacing in the same step.
 */
#include "document/replay_checkpoints.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>
#include <utility>

namespace {

const BoardGrid& EmptyBoard(BoardSize size) {
  static const auto boards = [] {
    std::array<BoardGrid, 3> made;
    ResetBoard(made[0], BoardSize::Lines9);
    ResetBoard(made[1], BoardSize::Lines13);
    ResetBoard(made[2], BoardSize::Lines19);
    return made;
  }();
  return boards[size == BoardSize::Lines9 ? 0 : size == BoardSize::Lines13 ? 1 : 2];
}

}  // namespace

ReplayCheckpoint ReplayCheckpoint::Of(const BoardGrid& board, BoardSize size,
                                      const ChainList& chains, ReplayMarks marks, int32_t libertyX,
                                      int32_t libertyY, TakenStones taken) {
  ReplayCheckpoint checkpoint{{}, FlatChains::Of(chains), marks, libertyX, libertyY, taken};
  const BoardGrid& empty = EmptyBoard(size);
  // Every cell is written and only the ones that differ are kept: whether one does is no
  // better than a coin toss, so a branch on it would cost more than the writes.
  std::array<Cell, std::tuple_size_v<decltype(board.cells)>> differing;
  std::size_t count = 0;
  for (std::size_t i = 0; i < board.cells.size(); ++i) {
    // The count never exceeds i, so the write stays inside the array; a cell equal to the empty
    // board's leaves the count alone, and the next cell overwrites its slot.
    differing[count] = {static_cast<uint16_t>(i), board.cells[i]};
    count += board.cells[i] != empty.cells[i] ? 1 : 0;
  }
  checkpoint.cells.assign(differing.begin(),
                          differing.begin() + static_cast<std::ptrdiff_t>(count));
  return checkpoint;
}

void ReplayCheckpoint::Restore(BoardGrid& board, BoardSize size, ChainList& chains) const {
  // Only differences are stored, so the size must be the one given to Of; the reset also clears
  // whatever stood on the board before.
  board = EmptyBoard(size);
  for (const Cell& cell : cells) {
    board.cells[cell.index] = cell.state;
  }
  chains.Assign(this->chains);
}

void ReplayCheckpoints::Forget(const MoveRecord& record, BoardSize size, bool automaticCapture) {
  if (size != m_size || automaticCapture != m_automaticCapture) {
    m_size = size;
    m_automaticCapture = automaticCapture;
    m_checkpoints.clear();
    m_nSpacing = kFirstSpacing;
    return;
  }
  // A later position holds only where the earlier ones do.
  while (!m_checkpoints.empty() && !m_checkpoints.back().prefix.Holds(record)) {
    m_checkpoints.pop_back();
  }
  // The spacing can go back only when nothing is kept, because the entry count of each position is
  // worked out from it.
  if (m_checkpoints.empty()) {
    m_nSpacing = kFirstSpacing;
  }
}

const ReplayCheckpoint* ReplayCheckpoints::Latest(const MoveRecord& record, BoardSize size,
                                                  bool automaticCapture, std::size_t maxEntries,
                                                  std::size_t& entries) {
  Forget(record, size, automaticCapture);
  // With spacing 16, five positions kept and a limit of 50 entries, min(5, 3) gives the third
  // position, after 48 entries.
  const std::size_t usable = std::min(m_checkpoints.size(), maxEntries / m_nSpacing);
  if (usable == 0) {
    entries = 0;
    return nullptr;
  }
  entries = usable * m_nSpacing;
  // Points into the deque, so it must be used before a later look-up or Add drops or moves
  // positions.
  return &m_checkpoints[usable - 1].position;
}

const ReplayCheckpoint* ReplayCheckpoints::LatestKoAlike(const MoveRecord& record, BoardSize size,
                                                         bool automaticCapture,
                                                         std::size_t maxEntries,
                                                         std::size_t& entries) {
  Forget(record, size, automaticCapture);
  const std::size_t usable = std::min(m_checkpoints.size(), maxEntries / m_nSpacing);
  // A replay that has left the ko test's stays apart from it: the positions alike come first.
  const auto alikeEnd = std::partition_point(
      m_checkpoints.begin(), m_checkpoints.begin() + static_cast<std::ptrdiff_t>(usable),
      [](const KeptPosition& kept) { return kept.position.marks.koAlike; });
  const auto alike = static_cast<std::size_t>(alikeEnd - m_checkpoints.begin());
  if (alike == 0) {
    entries = 0;
    return nullptr;
  }
  entries = alike * m_nSpacing;
  return &m_checkpoints[alike - 1].position;
}

void ReplayCheckpoints::Add(const MoveRecord& record, ReplayCheckpoint checkpoint) {
  // With three kept at spacing 16 this is 64; the caller must pass the position after exactly that
  // many entries, as only the record's length is tested here.
  const std::size_t end = (m_checkpoints.size() + 1) * m_nSpacing;
  if (record.GetSize() < end) {
    return;
  }
  m_checkpoints.push_back({RecordPrefix::Of(record, end), std::move(checkpoint)});
  if (m_checkpoints.size() < kMaxKept) {
    return;
  }
  // Keeps the positions after multiples of twice the spacing: the 2nd, 4th, ... of them.
  std::size_t kept = 0;
  // From 512 positions at spacing 16, those after 32, 64, ... 8192 entries stay: 256 at spacing
  // 32, with 8224 wanted next.
  for (std::size_t j = 1; j < m_checkpoints.size(); j += 2) {
    m_checkpoints[kept++] = std::move(m_checkpoints[j]);
  }
  m_checkpoints.resize(kept);
  m_nSpacing *= 2;
}
