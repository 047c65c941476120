#include "document/move_record.h"

#include <algorithm>

MoveRecord::MoveRecord(const MoveRecord& other) {
  *this = other;
}

MoveRecord& MoveRecord::operator=(const MoveRecord& other) {
  if (this == &other) {
    return *this;
  }
  m_nGrowBy = other.m_nGrowBy;
  if (other.m_nCapacity == 0) {
    m_entries.reset();
  } else {
    m_entries = std::make_unique<MoveEntry[]>(other.m_nCapacity);
    std::copy_n(other.m_entries.get(), other.m_nSize, m_entries.get());
  }
  m_nSize = other.m_nSize;
  m_nCapacity = other.m_nCapacity;
  return *this;
}

void MoveRecord::SetSize(std::size_t newSize, int32_t growBy) {
  if (growBy >= 0) {
    m_nGrowBy = growBy;
  }
  if (newSize == 0) {
    m_entries.reset();
    m_nSize = 0;
    m_nCapacity = 0;
    return;
  }
  if (!m_entries) {
    m_entries = std::make_unique<MoveEntry[]>(newSize);  // value-initialised: (0, 0)
    m_nSize = newSize;
    m_nCapacity = newSize;
    return;
  }
  if (newSize <= m_nCapacity) {
    if (newSize > m_nSize) {
      std::fill(m_entries.get() + m_nSize, m_entries.get() + newSize, MoveEntry{});
    }
    m_nSize = newSize;
    return;
  }
  std::size_t step = static_cast<std::size_t>(m_nGrowBy);
  if (step == 0) {
    step = std::clamp<std::size_t>(m_nSize / 8, 4, 1024);
  }
  const std::size_t newCapacity = std::max(m_nCapacity + step, newSize);
  auto grown = std::make_unique<MoveEntry[]>(newCapacity);
  std::copy_n(m_entries.get(), m_nSize, grown.get());
  m_entries = std::move(grown);
  m_nSize = newSize;
  m_nCapacity = newCapacity;
}

void MoveRecord::SetAtGrow(std::size_t index, MoveEntry entry) {
  if (index >= m_nSize) {
    SetSize(index + 1);
  }
  m_entries[index] = entry;
}

void MoveRecord::Append(MoveEntry entry) {
  SetAtGrow(m_nSize, entry);
}

void MoveRecord::Truncate(std::size_t count) {
  if (count < m_nSize) {
    m_nSize = count;
  }
}

bool operator==(const MoveRecord& a, const MoveRecord& b) {
  return std::equal(a.Entries().begin(), a.Entries().end(), b.Entries().begin(), b.Entries().end());
}
