/*
 * Checks copies of a move record that share blocks of entries. RecordBlocks makes a copy with
 * CopyOf and compares it with a record through Same, while the copy's own Equals compares the
 * entries. Both answers must agree after each kind of change, and a copy must keep its entries
 * when the record moves on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/record_copy.h"

namespace {

// Lengths are given in terms of the block size, so the cases keep falling on block edges if that
// size changes.
constexpr std::size_t kBlock = RecordCopy::kBlockEntries;

// Fills a record with a fixed pattern: entry 0 is (1, 1) and entry 20 is (2, 2). A salt of 1
// shifts the rows, so entry 0 becomes (1, 2) while the length stays the same.
MoveRecord RecordOf(std::size_t length, int32_t salt = 0) {
  MoveRecord record;
  for (std::size_t i = 0; i < length; ++i) {
    record.Append(
        {static_cast<int32_t>(i % 19) + 1, static_cast<int32_t>((i / 19 + salt) % 19) + 1});
  }
  return record;
}

// A copy taken, the record changed, and the copy compared with the record as it is now: the
// shared blocks must never hide a change, wherever it falls.
TEST(RecordCopyTest, ACopySeesEveryChangeOfTheRecordSinceItWasTaken) {
  struct Case {
    std::string name;
    std::size_t length;
    std::function<void(MoveRecord&)> change;
    bool same;
  };
  // Three whole blocks and a tail of 17 entries that fills no block.
  const std::size_t length = 3 * kBlock + 17;
  const std::vector<Case> cases = {
      {"nothing", length, [](MoveRecord&) {}, true},
      {"an entry overwritten in the first block", length,
       [](MoveRecord& r) {
         r.SetAtGrow(5, {7, 7});
       },
       false},
      {"an entry overwritten with itself", length, [](MoveRecord& r) { r.SetAtGrow(5, r[5]); },
       true},
      {"the tail cut into the last whole block and written again otherwise", length,
       [](MoveRecord& r) {
         // The cut reaches one entry into the third block. Appending 18 entries restores the old
         // length, so size alone cannot reveal the change.
         r.Truncate(3 * kBlock - 1);
         for (int i = 0; i < 18; ++i) {
           r.Append({1, 1});
         }
       },
       false},
      {"the tail cut into the last whole block and written again the same", length,
       [](MoveRecord& r) {
         // Copied first, because the cut removes the very entries that are to be appended again.
         const MoveRecord before = r;
         r.Truncate(3 * kBlock - 1);
         for (std::size_t i = 3 * kBlock - 1; i < before.GetSize(); ++i) {
           r.Append(before[i]);
         }
       },
       true},
      {"an entry appended", length,
       [](MoveRecord& r) {
         r.Append({2, 2});
       },
       false},
      {"the record cut to whole blocks", length, [](MoveRecord& r) { r.Truncate(2 * kBlock); },
       false},
      {"the record replaced by another as long", length,
       [](MoveRecord& r) { r = RecordOf(r.GetSize(), 1); }, false},
      {"the record replaced by an equal one", length,
       [](MoveRecord& r) { r = RecordOf(r.GetSize()); }, true},
      {"an empty record", 0, [](MoveRecord&) {}, true},
  };
  for (const Case& c : cases) {
    // New for each case, so that no blocks are carried over from the case before.
    RecordBlocks blocks;
    MoveRecord record = RecordOf(c.length);
    const RecordCopy copy = blocks.CopyOf(record);
    ASSERT_EQ(copy.size(), c.length) << c.name;
    EXPECT_TRUE(copy.Equals(record.Entries())) << c.name;
    c.change(record);
    EXPECT_EQ(blocks.Same(record, copy), c.same) << c.name;
    EXPECT_EQ(copy.Equals(record.Entries()), c.same) << c.name;
    // A copy taken now holds the record as it is, and the first copy is still what it was.
    const RecordCopy later = blocks.CopyOf(record);
    EXPECT_TRUE(blocks.Same(record, later)) << c.name;
    EXPECT_EQ(later.Entries(),
              std::vector<MoveEntry>(record.Entries().begin(), record.Entries().end()))
        << c.name;
    // Compared with a freshly built record, since the one the copy was taken from may have
    // changed.
    EXPECT_TRUE(copy.Equals(RecordOf(c.length).Entries())) << c.name;
  }
}

TEST(RecordCopyTest, ARecordMadeFromACopyHoldsItsEntries) {
  // An empty record, a single entry, exactly one block, and two blocks with a short tail.
  for (const std::size_t length : {std::size_t{0}, std::size_t{1}, kBlock, 2 * kBlock + 3}) {
    const MoveRecord record = RecordOf(length);
    const RecordCopy copy(record.Entries());
    EXPECT_TRUE(copy.ToRecord() == record) << length;
    // A RecordBlocks that has never made a copy must still compare correctly, without any shared
    // blocks to rely on.
    EXPECT_TRUE(RecordBlocks{}.Same(copy.ToRecord(), copy)) << length;
  }
}

}  // namespace
