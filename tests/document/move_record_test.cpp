/*
 * Tests for MoveRecord, a growing array of move entries, and for RecordPrefix, which remembers the
 * first entries of a record and tells later whether they still stand. The MoveRecord tests pin
 * exact sizes and capacities and the zeros that fill new entries. The RecordPrefix tests take a
 * prefix, change the record and then ask Holds. The answer depends on whether an entry was touched
 * and not on its value, so writing the same entry again already breaks the prefix.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "document/move_record.h"
#include "support/point_print.h"

namespace {

// New capacity is the old one plus a step, the old length divided by 8 but at least 4. Entry 42
// finds 41 places used, and 41 / 8 is 5, so 41 becomes 46; entry 65 gives 64 + 8 = 72. The first
// append takes exactly one place.
TEST(MoveRecordTest, GrowsByAnEighthOfItsLengthButAtLeastFour) {
  // (length at which new storage is taken, capacity then)
  const std::vector<std::pair<std::size_t, std::size_t>> growth = {
      {1, 1},   {2, 5},   {6, 9},   {10, 13}, {14, 17}, {18, 21}, {22, 25}, {26, 29},
      {30, 33}, {34, 37}, {38, 41}, {42, 46}, {47, 51}, {52, 57}, {58, 64}, {65, 72}};
  MoveRecord record;
  EXPECT_EQ(record.GetCapacity(), 0u);
  std::size_t next = 0;
  for (int32_t i = 1; i <= 72; ++i) {
    const std::size_t before = record.GetCapacity();
    // The entries all differ, so the last loop notices one that was lost or misplaced when the
    // storage moved.
    record.Append({i, -i});
    const std::size_t length = record.GetSize();
    ASSERT_EQ(length, static_cast<std::size_t>(i));
    if (next < growth.size() && growth[next].first == length) {
      EXPECT_EQ(record.GetCapacity(), growth[next].second) << "length " << length;
      ++next;
    } else {
      EXPECT_EQ(record.GetCapacity(), before) << "length " << length;
    }
  }
  // Fails if a row of the table was never reached, which the loop alone would pass over.
  EXPECT_EQ(next, growth.size());
  for (int32_t i = 1; i <= 72; ++i) {
    EXPECT_EQ(record[static_cast<std::size_t>(i - 1)], (MoveEntry{i, -i}));
  }
}

TEST(MoveRecordTest, TheStepStopsAt1024) {
  MoveRecord record;
  record.SetSize(10000);
  EXPECT_EQ(record.GetCapacity(), 10000u);
  // 10000 / 8 would be a step of 1250; the limit of 1024 gives 11024 instead.
  record.SetSize(10001);
  EXPECT_EQ(record.GetCapacity(), 11024u);
  record.SetSize(20000);  // beyond capacity plus step: exactly what is asked
  EXPECT_EQ(record.GetCapacity(), 20000u);
}

TEST(MoveRecordTest, AGivenGrowthStepIsKept) {
  MoveRecord record;
  // The second argument sets the growth step. The first allocation ignores it and takes exactly 1;
  // the next takes 1 + 10 = 11.
  record.SetSize(1, 10);
  EXPECT_EQ(record.GetCapacity(), 1u);
  record.SetSize(2);
  EXPECT_EQ(record.GetCapacity(), 11u);
  // A step of -1 leaves the stored one in force, so 11 + 10 = 21. The rule of an eighth would have
  // given 11 + 4 = 15.
  record.SetSize(12, -1);
  EXPECT_EQ(record.GetCapacity(), 21u);
}

TEST(MoveRecordTest, NewEntriesReadZeroEvenWhereOldOnesStood) {
  MoveRecord record;
  for (int32_t i = 1; i <= 5; ++i) {
    record.Append({i, i});
  }
  record.Truncate(2);
  EXPECT_EQ(record.GetSize(), 2u);
  EXPECT_EQ(record.GetCapacity(), 5u);  // storage stays
  // Entries 2 and 3 held (3, 3) and (4, 4) before the cut. Growing within the old storage must
  // clear them, or cut moves would come back.
  record.SetSize(4);
  EXPECT_EQ(record[2], (MoveEntry{0, 0}));
  EXPECT_EQ(record[3], (MoveEntry{0, 0}));
  // Writing at index 7 stretches the record from 4 to 8 entries, so the gap from 4 to 6 has to
  // read zero as well.
  record.SetAtGrow(7, {9, 9});
  EXPECT_EQ(record.GetSize(), 8u);
  for (std::size_t i = 2; i < 7; ++i) {
    EXPECT_EQ(record[i], (MoveEntry{0, 0})) << i;
  }
  EXPECT_EQ(record[7], (MoveEntry{9, 9}));
  EXPECT_EQ(record[1], (MoveEntry{2, 2}));
}

TEST(MoveRecordTest, TruncateThenAppendEndsWithTheNewEntry) {
  MoveRecord record;
  for (int32_t i = 1; i <= 30; ++i) {
    record.Append({i, i});
  }
  const std::size_t capacity = record.GetCapacity();
  record.Truncate(12);
  record.Append({50, 51});
  EXPECT_EQ(record.GetSize(), 13u);
  EXPECT_EQ(record.GetCapacity(), capacity);
  EXPECT_EQ(record[11], (MoveEntry{12, 12}));
  EXPECT_EQ(record[12], (MoveEntry{50, 51}));
}

TEST(MoveRecordTest, SizeZeroReleasesTheStorage) {
  MoveRecord record;
  record.Append({3, 3});
  record.Append({4, 4});
  // SetSize(0) gives the storage back, where Truncate keeps it.
  record.SetSize(0);
  EXPECT_EQ(record.GetSize(), 0u);
  EXPECT_EQ(record.GetCapacity(), 0u);
  record.Append({5, 5});
  EXPECT_EQ(record.GetCapacity(), 1u);  // allocated afresh, exactly
  record.RemoveAll();
  EXPECT_EQ(record.GetCapacity(), 0u);
}

TEST(MoveRecordTest, ACopyHoldsTheSameEntries) {
  MoveRecord record;
  for (int32_t i = 1; i <= 9; ++i) {
    record.Append({i, 2 * i});
  }
  record.Truncate(4);
  MoveRecord copy = record;
  EXPECT_TRUE(copy == record);
  // The copy must be independent: appending to it may change neither the length nor the entries of
  // the source.
  copy.Append({7, 7});
  EXPECT_EQ(copy[4], (MoveEntry{7, 7}));
  EXPECT_EQ(record.GetSize(), 4u);
  EXPECT_FALSE(copy == record);
}

// What someone who replayed the first entries of a record keeps, and whether each change of the
// record leaves those entries standing.
struct PrefixCase {
  const char* change;
  void (*apply)(MoveRecord&);
  bool holds;
};

MoveRecord TenEntries() {
  MoveRecord record;
  for (int32_t i = 1; i <= 10; ++i) {
    record.Append({i, 1});
  }
  return record;
}

// A case is named by its change, in messages and in the test's name.
void PrintTo(const PrefixCase& c, std::ostream* os) {
  *os << c.change;
}

class RecordPrefixTest : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(RecordPrefixTest, TellsWhetherTheFirstSixEntriesStillStand) {
  MoveRecord record = TenEntries();
  // Six of ten entries are remembered, which leaves four behind the prefix that may change freely.
  const RecordPrefix prefix = RecordPrefix::Of(record, 6);
  GetParam().apply(record);
  EXPECT_EQ(prefix.Holds(record), GetParam().holds) << GetParam().change;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RecordPrefixTest,
    ::testing::Values(PrefixCase{"nothing", [](MoveRecord&) {}, true},
                      PrefixCase{"an append",
                                 [](MoveRecord& r) {
                                   r.Append({5, 5});
                                 },
                                 true},
                      PrefixCase{"a cut after them", [](MoveRecord& r) { r.Truncate(6); }, true},
                      PrefixCase{"a cut after them and a new tail",
                                 [](MoveRecord& r) {
                                   r.Truncate(6);
                                   r.Append({9, 9});
                                 },
                                 true},
                      PrefixCase{"a cut into them", [](MoveRecord& r) { r.Truncate(5); }, false},
                      PrefixCase{"a cut into them and the same entries again",
                                 [](MoveRecord& r) {
                                   // The record ends up equal to the one it started as, but
                                   // entries 4 to 6 were cut and written anew, and that is what
                                   // counts.
                                   r.Truncate(3);
                                   for (int32_t i = 4; i <= 10; ++i) {
                                     r.Append({i, 1});
                                   }
                                 },
                                 false},
                      PrefixCase{"an entry written where it stands",
                                 [](MoveRecord& r) {
                                   // Index 2 already holds (3, 1), so no value changes, yet the
                                   // write breaks the prefix.
                                   r.SetAtGrow(2, {3, 1});
                                 },
                                 false},
                      PrefixCase{"a copy of itself assigned",
                                 [](MoveRecord& r) { r = MoveRecord(r); }, false},
                      PrefixCase{"emptied and filled again",
                                 [](MoveRecord& r) {
                                   r.RemoveAll();
                                   r = TenEntries();
                                 },
                                 false},
                      PrefixCase{"grown by a size", [](MoveRecord& r) { r.SetSize(20); }, true}));

// A copy assigned over a longer record reuses its storage but is a record of its own: it has
// the other's entries and capacity, and what was replayed of it tells every later change.
TEST(RecordPrefixTest, ACopyAssignedOverALongerRecordTellsItsOwnChanges) {
  MoveRecord copy;
  for (int32_t i = 0; i < 100; ++i) {
    copy.Append({2, 2});
  }
  const MoveRecord ten = TenEntries();
  copy = ten;
  EXPECT_TRUE(copy == ten);
  EXPECT_EQ(copy.GetCapacity(), ten.GetCapacity());
  const RecordPrefix prefix = RecordPrefix::Of(copy, 6);
  // The two records are equal by value, but a prefix taken from one does not hold for the other.
  EXPECT_FALSE(RecordPrefix::Of(ten, 6).Holds(copy));
  copy.Append({5, 5});
  EXPECT_TRUE(prefix.Holds(copy));
  copy.Truncate(5);
  // This puts (6, 1) back at index 5, the very entry the cut removed, and the prefix still has to
  // fail.
  copy.Append({6, 1});
  EXPECT_FALSE(prefix.Holds(copy));
  const RecordPrefix again = RecordPrefix::Of(copy, 6);
  // The record is exactly six long here, so the cut removes nothing and the append falls behind
  // the prefix.
  copy.Truncate(6);
  copy.Append({7, 1});
  EXPECT_TRUE(again.Holds(copy));
  EXPECT_TRUE(ten == TenEntries());
}

TEST(RecordPrefixTest, AnEmptyPrefixAlwaysHolds) {
  MoveRecord record = TenEntries();
  const RecordPrefix prefix = RecordPrefix::Of(record, 0);
  record.RemoveAll();
  EXPECT_TRUE(prefix.Holds(record));
}

}  // namespace
