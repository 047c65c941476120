#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "document/move_record.h"

// A record's entries as a kept state holds them: whole blocks of kBlockEntries, which copies of
// the same record share, and the entries after the last whole block. Taking a copy of a long
// record that has only grown or lost its tail since the last copy then costs the tail and a
// pointer per block, and comparing two such copies the same.
class RecordCopy {
 public:
  static constexpr std::size_t kBlockEntries = 64;
  using Block = std::array<MoveEntry, kBlockEntries>;

  RecordCopy() = default;
  // The entries in blocks of its own.
  explicit RecordCopy(std::span<const MoveEntry> entries);

  std::size_t size() const { return m_blocks.size() * kBlockEntries + m_tail.size(); }
  std::vector<MoveEntry> Entries() const;
  bool Equals(std::span<const MoveEntry> entries) const;
  // A record of these entries, written in order.
  MoveRecord ToRecord() const;

 private:
  friend class RecordBlocks;

  std::vector<std::shared_ptr<const Block>> m_blocks;
  std::vector<MoveEntry> m_tail;
};

// The blocks of one record copied so far, each with the prefix it was copied from: a later copy
// takes every block whose entries still stand instead of copying it again.
class RecordBlocks {
 public:
  RecordCopy CopyOf(const MoveRecord& record);
  // Whether the copy holds the record's entries; a block shared with the record's own is equal
  // without a look at its entries.
  bool Same(const MoveRecord& record, const RecordCopy& copy) const;

 private:
  struct Copied {
    RecordPrefix prefix;
    std::shared_ptr<const RecordCopy::Block> block;
  };
  bool Shares(const MoveRecord& record, std::size_t k,
              const std::shared_ptr<const RecordCopy::Block>& block) const;

  std::vector<Copied> m_copied;
};
