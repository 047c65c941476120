/*
 * Picks a starting position for a replay by index arithmetic, after dropping those that the
 * record, size or capture mode no longer supports. Latest does that pruning, while Add and Wants
 * merely count on from the list it left. Add checks the record's length but neither size nor mode,
 * so a look-up with the current ones has to come first.
 */
#include "document/replay_checkpoints.h"

#include <algorithm>
#include <utility>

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
  if (m_checkpoints.empty()) {
    m_nSpacing = kFirstSpacing;
  }
}

const ReplayCheckpoint* ReplayCheckpoints::Latest(const MoveRecord& record, BoardSize size,
                                                  bool automaticCapture, std::size_t maxEntries,
                                                  std::size_t& entries) {
  Forget(record, size, automaticCapture);
  // With spacing 4, three kept positions and maxEntries 10, this is min(3, 10 / 4) = 2: the second
  // position, after 8 entries.
  const std::size_t usable = std::min(m_checkpoints.size(), maxEntries / m_nSpacing);
  if (usable == 0) {
    entries = 0;
    return nullptr;
  }
  entries = usable * m_nSpacing;
  return &m_checkpoints[usable - 1].position;
}

void ReplayCheckpoints::Add(const MoveRecord& record, ReplayCheckpoint checkpoint) {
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
  // Old index 1, after 2 * m_nSpacing entries, becomes index 0, so the index rule holds again once
  // the spacing doubles.
  for (std::size_t j = 1; j < m_checkpoints.size(); j += 2) {
    m_checkpoints[kept++] = std::move(m_checkpoints[j]);
  }
  m_checkpoints.resize(kept);
  m_nSpacing *= 2;
}
