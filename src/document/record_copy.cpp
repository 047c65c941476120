/*
 * Splits a record's entries into blocks of 64 and a tail, and puts them together again.
 * RecordBlocks remembers the last block it made for each position with the prefix it came from,
 * and CopyOf hands that same block to later copies while the prefix holds. Blocks are const once
 * made, so sharing them cannot change an older copy. Same uses the sharing to skip comparisons,
 * while Equals compares all entries.
 */
#include "document/record_copy.h"

#include <algorithm>

namespace {

// Plain <algorithm> forms: the WebAssembly build's library lacks the ranges algorithms.
template <typename A, typename B>
bool SameEntries(const A& a, const B& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// Copies block k; the entries must reach at least to (k + 1) * 64.
std::shared_ptr<const RecordCopy::Block> BlockOf(std::span<const MoveEntry> entries,
                                                 std::size_t k) {
  auto block = std::make_shared<RecordCopy::Block>();
  std::copy_n(entries.begin() + static_cast<std::ptrdiff_t>(k * RecordCopy::kBlockEntries),
              RecordCopy::kBlockEntries, block->begin());
  return block;
}

std::span<const MoveEntry> BlockAt(std::span<const MoveEntry> entries, std::size_t k) {
  return entries.subspan(k * RecordCopy::kBlockEntries, RecordCopy::kBlockEntries);
}

}  // namespace

RecordCopy::RecordCopy(std::span<const MoveEntry> entries) {
  const std::size_t whole = entries.size() / kBlockEntries;
  m_blocks.reserve(whole);
  for (std::size_t k = 0; k < whole; ++k) {
    m_blocks.push_back(BlockOf(entries, k));
  }
  m_tail.assign(entries.begin() + static_cast<std::ptrdiff_t>(whole * kBlockEntries),
                entries.end());
}

std::vector<MoveEntry> RecordCopy::Entries() const {
  std::vector<MoveEntry> entries;
  entries.reserve(size());
  for (const auto& block : m_blocks) {
    entries.insert(entries.end(), block->begin(), block->end());
  }
  entries.insert(entries.end(), m_tail.begin(), m_tail.end());
  return entries;
}

bool RecordCopy::Equals(std::span<const MoveEntry> entries) const {
  if (entries.size() != size()) {
    return false;
  }
  for (std::size_t k = 0; k < m_blocks.size(); ++k) {
    if (!SameEntries(*m_blocks[k], BlockAt(entries, k))) {
      return false;
    }
  }
  return SameEntries(m_tail, entries.subspan(m_blocks.size() * kBlockEntries));
}

MoveRecord RecordCopy::ToRecord() const {
  MoveRecord record;
  if (size() == 0) {
    return record;
  }
  // Sizing the record first allocates its storage once; the writes below then all fall inside it.
  record.SetSize(size());
  std::size_t i = 0;
  for (const auto& block : m_blocks) {
    for (const MoveEntry& entry : *block) {
      record.SetAtGrow(i++, entry);
    }
  }
  for (const MoveEntry& entry : m_tail) {
    record.SetAtGrow(i++, entry);
  }
  return record;
}

// For 150 entries this gives 2 blocks and a tail of 22. If the record is then cut to 100 and grown
// to 150 again, block 0 is shared, but block 1 is copied anew, since entry 127 has a new write
// number.
RecordCopy RecordBlocks::CopyOf(const MoveRecord& record) {
  const std::span<const MoveEntry> entries = record.Entries();
  const std::size_t whole = entries.size() / RecordCopy::kBlockEntries;
  if (m_copied.size() < whole) {
    m_copied.resize(whole);
  }
  RecordCopy copy;
  copy.m_blocks.reserve(whole);
  for (std::size_t k = 0; k < whole; ++k) {
    Copied& copied = m_copied[k];
    if (!Shares(record, k, copied.block)) {
      copied.block = BlockOf(entries, k);
      // The prefix runs from the first entry to the end of this block, as a RecordPrefix cannot
      // begin in the middle of a record.
      copied.prefix = RecordPrefix::Of(record, (k + 1) * RecordCopy::kBlockEntries);
    }
    copy.m_blocks.push_back(copied.block);
  }
  copy.m_tail.assign(
      entries.begin() + static_cast<std::ptrdiff_t>(whole * RecordCopy::kBlockEntries),
      entries.end());
  return copy;
}

bool RecordBlocks::Shares(const MoveRecord& record, std::size_t k,
                          const std::shared_ptr<const RecordCopy::Block>& block) const {
  // Pointer equality ties the block to the remembered prefix: a block replaced since by a newer
  // one has no prefix left to vouch for it.
  return block != nullptr && k < m_copied.size() && m_copied[k].block == block &&
         m_copied[k].prefix.Holds(record);
}

bool RecordBlocks::Same(const MoveRecord& record, const RecordCopy& copy) const {
  const std::span<const MoveEntry> entries = record.Entries();
  if (entries.size() != copy.size()) {
    return false;
  }
  for (std::size_t k = 0; k < copy.m_blocks.size(); ++k) {
    // A block that is not shared may still hold equal entries, so it is compared entry by entry
    // before the answer is no.
    if (!Shares(record, k, copy.m_blocks[k]) &&
        !SameEntries(*copy.m_blocks[k], BlockAt(entries, k))) {
      return false;
    }
  }
  return SameEntries(copy.m_tail,
                     entries.subspan(copy.m_blocks.size() * RecordCopy::kBlockEntries));
}
