#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "rules/point.h"

// The game record: a growable array of (x, y) entries; move k is entry k - 1. It grows by
// steps (an eighth of its length, 4 to 1024 entries) and never shrinks its storage except when
// emptied.
class MoveRecord {
 public:
  MoveRecord() = default;
  MoveRecord(const MoveRecord& other);
  MoveRecord& operator=(const MoveRecord& other);
  MoveRecord(MoveRecord&&) noexcept = default;
  MoveRecord& operator=(MoveRecord&&) noexcept = default;

  std::size_t GetSize() const { return m_nSize; }
  std::size_t GetCapacity() const { return m_nCapacity; }
  bool empty() const { return m_nSize == 0; }

  // New entries read (0, 0). A growth step of -1 keeps the current one.
  void SetSize(std::size_t newSize, int32_t growBy = -1);
  void SetAtGrow(std::size_t index, MoveEntry entry);
  void Append(MoveEntry entry);
  // Keeps the first count entries; the storage stays.
  void Truncate(std::size_t count);
  // Length and capacity 0.
  void RemoveAll() { SetSize(0); }

  const MoveEntry& operator[](std::size_t i) const { return m_entries[i]; }
  MoveEntry& operator[](std::size_t i) { return m_entries[i]; }
  std::span<const MoveEntry> Entries() const { return {m_entries.get(), m_nSize}; }
  std::span<MoveEntry> Entries() { return {m_entries.get(), m_nSize}; }

  friend bool operator==(const MoveRecord& a, const MoveRecord& b);

 private:
  std::unique_ptr<MoveEntry[]> m_entries;
  std::size_t m_nSize = 0;
  std::size_t m_nCapacity = 0;
  int32_t m_nGrowBy = 0;
};
