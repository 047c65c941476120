/*
 * Keeps the entries in one array and their write numbers in a parallel one, so that RecordPrefix
 * can judge the first entries by one version and one write number. Overwriting, emptying, copying
 * into and moving a record give it a new version; entries added at the end only take a new write
 * number, and cutting touches neither. Size never exceeds capacity, nor capacity the allocated
 * storage, and SetSize decides how the latter two grow.
 */
#include "document/move_record.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace {

// Storage whose entries are written before they are read; plain new, as the WebAssembly
// build's library lacks std::make_unique_for_overwrite.
template <typename T>
std::unique_ptr<T[]> Uninitialised(std::size_t count) {
  return std::unique_ptr<T[]>(new T[count]);
}

uint64_t NextVersion() {
  static std::atomic<uint64_t> count{0};
  return ++count;
}

}  // namespace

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
    m_writes.reset();
    m_nAllocated = 0;
  } else {
    // Storage that holds the other's capacity is used again.
    if (m_nAllocated < other.m_nCapacity) {
      m_entries = Uninitialised<MoveEntry>(other.m_nCapacity);
      m_writes = Uninitialised<uint64_t>(other.m_nCapacity);
      m_nAllocated = other.m_nCapacity;
    }
    std::copy_n(other.m_entries.get(), other.m_nSize, m_entries.get());
  }
  m_nSize = other.m_nSize;
  m_nCapacity = other.m_nCapacity;
  // The copy is a version of its own, so the entries need only a number that no later write
  // meets: one for all of them.
  m_nLastWrite = std::max(m_nLastWrite, other.m_nLastWrite) + 1;
  std::fill_n(m_writes.get(), m_nSize, m_nLastWrite);
  Renew();
  return *this;
}

MoveRecord::MoveRecord(MoveRecord&& other) noexcept {
  *this = std::move(other);
}

MoveRecord& MoveRecord::operator=(MoveRecord&& other) noexcept {
  if (this == &other) {
    return *this;
  }
  m_entries = std::move(other.m_entries);
  m_writes = std::move(other.m_writes);
  m_nSize = std::exchange(other.m_nSize, 0);
  m_nCapacity = std::exchange(other.m_nCapacity, 0);
  m_nAllocated = std::exchange(other.m_nAllocated, 0);
  m_nGrowBy = other.m_nGrowBy;
  m_nLastWrite = std::max(m_nLastWrite, other.m_nLastWrite);
  Renew();
  other.Renew();
  return *this;
}

void MoveRecord::Renew() {
  m_nVersion = NextVersion();
}

// A step that was set wins; 0 stands for the automatic one: 800 entries give 100, 8 give the
// least, 4, and 10000 give the most, 1024.
std::size_t MoveRecord::StepAt(std::size_t size) const {
  return m_nGrowBy != 0 ? static_cast<std::size_t>(m_nGrowBy)
                        : std::clamp<std::size_t>(size / 8, 4, 1024);
}

void MoveRecord::Reserve(std::size_t capacity) {
  auto grown = Uninitialised<MoveEntry>(capacity);
  auto grownWrites = Uninitialised<uint64_t>(capacity);
  if (m_entries) {
    std::copy_n(m_entries.get(), m_nSize, grown.get());
    std::copy_n(m_writes.get(), m_nSize, grownWrites.get());
  }
  m_entries = std::move(grown);
  m_writes = std::move(grownWrites);
  m_nAllocated = capacity;
}

void MoveRecord::SetSize(std::size_t newSize, int32_t growBy) {
  if (growBy >= 0) {
    m_nGrowBy = growBy;
  }
  if (newSize == 0) {
    m_entries.reset();
    m_writes.reset();
    m_nSize = 0;
    m_nCapacity = 0;
    m_nAllocated = 0;
    Renew();
    return;
  }
  const std::size_t oldSize = m_nSize;
  // Appending to a new record gives capacity 1 with 5 entries allocated. The second entry raises
  // the capacity to 1 + 4 = 5 within that storage; the sixth raises it to 9, which allocates 13.
  if (!m_entries) {
    m_nCapacity = newSize;
  } else if (newSize > m_nCapacity) {
    m_nCapacity = std::max(m_nCapacity + StepAt(m_nSize), newSize);
  }
  if (m_nCapacity > m_nAllocated) {
    // A step more, so that the next growth finds its storage in place.
    Reserve(m_nCapacity + StepAt(m_nCapacity));
  }
  // New storage is uninitialised and a cut leaves old entries behind, so the added range is
  // cleared before it counts as part of the record.
  if (newSize > oldSize) {
    std::fill(m_entries.get() + oldSize, m_entries.get() + newSize, MoveEntry{});
    std::fill(m_writes.get() + oldSize, m_writes.get() + newSize, ++m_nLastWrite);
  }
  m_nSize = newSize;
}

void MoveRecord::SetAtGrow(std::size_t index, MoveEntry entry) {
  if (index >= m_nSize) {
    SetSize(index + 1);
  } else {
    // An entry overwritten in place may lie inside a prefix whose last entry keeps its write
    // number, so only a new version can show the change.
    Renew();
  }
  m_entries[index] = entry;
  m_writes[index] = ++m_nLastWrite;
}

void MoveRecord::Append(MoveEntry entry) {
  if (m_nSize < m_nCapacity) {
    m_entries[m_nSize] = entry;
    m_writes[m_nSize] = ++m_nLastWrite;
    ++m_nSize;
    return;
  }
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

RecordPrefix RecordPrefix::Of(const MoveRecord& record, std::size_t length) {
  length = std::min(length, record.GetSize());
  return {record.Version(), length, length == 0 ? 0 : record.WriteNumber(length - 1)};
}

bool RecordPrefix::Holds(const MoveRecord& record) const {
  if (length == 0) {
    return true;
  }
  // Under one version entries are only cut and added in order, so rewriting one of them also
  // rewrote the last. After a cut from 10 to 5 and five appends, a prefix of 10 fails, as entry 9
  // has a new number, while a prefix of 5 still holds.
  return version == record.Version() && record.GetSize() >= length &&
         record.WriteNumber(length - 1) == lastWrite;
}
