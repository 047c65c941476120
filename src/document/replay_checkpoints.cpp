#include "document/replay_checkpoints.h"

#include <algorithm>

void ReplayCheckpoints::Forget(std::span<const MoveEntry> record, BoardSize size,
                               bool automaticCapture) {
  if (size != m_size || automaticCapture != m_automaticCapture) {
    m_size = size;
    m_automaticCapture = automaticCapture;
    m_entries.clear();
    m_checkpoints.clear();
    return;
  }
  const std::size_t common = static_cast<std::size_t>(
      std::mismatch(m_entries.begin(), m_entries.end(), record.begin(), record.end()).first -
      m_entries.begin());
  m_checkpoints.resize(std::min(m_checkpoints.size(), common / kSpacing));
  m_entries.resize(m_checkpoints.size() * kSpacing);
}

const ReplayCheckpoint* ReplayCheckpoints::Latest(std::span<const MoveEntry> record, BoardSize size,
                                                  bool automaticCapture, std::size_t maxEntries,
                                                  std::size_t& entries) {
  Forget(record, size, automaticCapture);
  const std::size_t usable = std::min(m_checkpoints.size(), maxEntries / kSpacing);
  if (usable == 0) {
    entries = 0;
    return nullptr;
  }
  entries = usable * kSpacing;
  return &m_checkpoints[usable - 1];
}

void ReplayCheckpoints::Add(std::span<const MoveEntry> record, ReplayCheckpoint checkpoint) {
  const std::size_t end = (m_checkpoints.size() + 1) * kSpacing;
  if (record.size() < end) {
    return;
  }
  m_entries.insert(m_entries.end(), record.begin() + static_cast<std::ptrdiff_t>(m_entries.size()),
                   record.begin() + static_cast<std::ptrdiff_t>(end));
  m_checkpoints.push_back(std::move(checkpoint));
}
