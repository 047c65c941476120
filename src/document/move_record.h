#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "rules/point.h"

// The game record: a growable array of (x, y) entries; move k is entry k - 1. It grows by
// steps (an eighth of its length, 4 to 1024 entries) and never shrinks its storage except when
// emptied. Its storage is allocated a step beyond the capacity, untouched until used, so that
// the step after a load or a growth costs no new allocation and no copy.
//
// Every write of entries takes the record's next write number, and a record takes a new version,
// from a count that all records share, whenever entries are overwritten where they stand or
// replaced wholesale.
// So whoever replayed a record's first entries can tell in constant time whether they still
// stand (see RecordPrefix): appending and cutting the tail leave the version alone, and an entry
// written again after a cut carries a new number.
class MoveRecord {
 public:
  MoveRecord() = default;
  MoveRecord(const MoveRecord& other);
  MoveRecord& operator=(const MoveRecord& other);
  MoveRecord(MoveRecord&& other) noexcept;
  MoveRecord& operator=(MoveRecord&& other) noexcept;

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
  std::span<const MoveEntry> Entries() const { return {m_entries.get(), m_nSize}; }

  uint64_t Version() const { return m_nVersion; }
  uint64_t WriteNumber(std::size_t i) const { return m_writes[i]; }

  friend bool operator==(const MoveRecord& a, const MoveRecord& b);

 private:
  void Renew();
  // New storage for `capacity` entries, with the first m_nSize kept.
  void Reserve(std::size_t capacity);
  std::size_t StepAt(std::size_t size) const;

  std::unique_ptr<MoveEntry[]> m_entries;
  std::unique_ptr<uint64_t[]> m_writes;
  uint64_t m_nVersion = 0;
  uint64_t m_nLastWrite = 0;
  std::size_t m_nSize = 0;
  std::size_t m_nCapacity = 0;
  std::size_t m_nAllocated = 0;
  int32_t m_nGrowBy = 0;
};

// What a reader of a record's first entries keeps, to tell later whether they still stand.
struct RecordPrefix {
  static RecordPrefix Of(const MoveRecord& record, std::size_t length);
  bool Holds(const MoveRecord& record) const;

  uint64_t version = 0;
  std::size_t length = 0;
  uint64_t lastWrite = 0;
};
