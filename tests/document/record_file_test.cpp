/*
 * Pins the byte layout of a stored move record by comparing StoreRecord and LoadRecord against
 * bytes written out by hand, so an error shared by both sides cannot cancel itself out. A record
 * is a 16-bit count, or 0xFFFF followed by a 32-bit count, and then eight bytes per entry.
 * RecordOf and EntriesOf turn plain lists into a MoveRecord and back, so results compare by
 * content. The load cases cover cut, oversized and padded input, and a round trip across the long
 * count form closes the set.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "document/record_file.h"
#include "support/point_print.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Entries = std::vector<MoveEntry>;

MoveRecord RecordOf(const Entries& entries) {
  MoveRecord record;
  for (const MoveEntry& e : entries) {
    record.Append(e);
  }
  return record;
}

Entries EntriesOf(const MoveRecord& record) {
  return {record.Entries().begin(), record.Entries().end()};
}

// Count 3, then x and y of each move as four bytes, low byte first: 2 + 3 * 8 = 26 bytes. Other
// cases skip the first two bytes to put the same entries under a different header.
const Bytes kThreeMoves = {0x03, 0x00,                                      //
                           0x04, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,  //
                           0x06, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00,  //
                           0x05, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00};

TEST(StoreRecordTest, ACountThenTheRawPairs) {
  EXPECT_EQ(StoreRecord(RecordOf({{4, 4}, {6, 6}, {5, 3}})), kThreeMoves);
  EXPECT_EQ(StoreRecord(MoveRecord{}), (Bytes{0x00, 0x00}));
}

TEST(StoreRecordTest, CoordinatesAreLittleEndianTwosComplement) {
  // -1 becomes four 0xFF bytes, 21 is 0x15, and the smallest int32_t, 0x80000000, ends in 0x80
  // because the high byte comes last.
  EXPECT_EQ(StoreRecord(RecordOf({{-1, 21}, {std::numeric_limits<int32_t>::min(), 0x01020304}})),
            (Bytes{0x02, 0x00,                                      //
                   0xFF, 0xFF, 0xFF, 0xFF, 0x15, 0x00, 0x00, 0x00,  //
                   0x00, 0x00, 0x00, 0x80, 0x04, 0x03, 0x02, 0x01}));
}

TEST(StoreRecordTest, TheLongCountFormStartsAt65535Entries) {
  MoveRecord record;
  record.SetSize(65534);
  // Index 65533 is the last of the 65534 slots, so this fills it without growing the record. 65534
  // is the largest short count, since 0xFFFF is taken as the mark of the long form.
  record.SetAtGrow(65533, {7, 8});
  Bytes bytes = StoreRecord(record);
  ASSERT_EQ(bytes.size(), 2u + 8u * 65534u);
  EXPECT_EQ(bytes[0], 0xFE);
  EXPECT_EQ(bytes[1], 0xFF);
  // The last entry fills the last eight bytes: x starts at size - 8 and y at size - 4, with the
  // low byte first.
  EXPECT_EQ(bytes[bytes.size() - 8], 7);
  EXPECT_EQ(bytes[bytes.size() - 4], 8);

  // One entry more makes the count 65535, which equals the mark itself, so the header grows from
  // two bytes to six: FF FF, then 65535 as FF FF 00 00. The entries move back by four bytes.
  record.Append({9, 10});
  bytes = StoreRecord(record);
  ASSERT_EQ(bytes.size(), 6u + 8u * 65535u);
  EXPECT_EQ((Bytes{bytes.begin(), bytes.begin() + 6}), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
  EXPECT_EQ(bytes[6 + 8 * 65533], 7);
  EXPECT_EQ(bytes[6 + 8 * 65534], 9);
  EXPECT_EQ(bytes[6 + 8 * 65534 + 4], 10);
}

struct LoadCase {
  const char* name;
  Bytes bytes;
  LoadStatus status;
  Entries entries;
};

// Lets gtest name a failing case instead of dumping its bytes.
void PrintTo(const LoadCase& c, std::ostream* os) {
  *os << c.name;
}

class LoadRecordTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadRecordTest, ReadsTheCountAndAsManyEntriesAsTheFileHolds) {
  const LoadCase& c = GetParam();
  MoveRecord record = RecordOf({{1, 2}, {3, 4}});  // whatever was there goes
  EXPECT_EQ(LoadRecord(c.bytes, record), c.status);
  // The two moves put in beforehand must be gone after every status: the Malformed cases expect an
  // empty record too, and the CutShort ones just the whole entries read.
  EXPECT_EQ(EntriesOf(record), c.entries);
}

// Takes the first part by value, so a constant such as kThreeMoves is copied and stays unchanged.
Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// CountAboveAMillion announces 0x000F4241 = 1,000,001, one past the largest count that loads.
// CutInsideAnEntry drops the last four bytes, the y of the third move, so that move is left out
// whole. The names become part of the test names, for which gtest wants unique ones without
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadRecordTest,
    ::testing::Values(
        LoadCase{"Empty", {}, LoadStatus::Ok, {}},
        LoadCase{"OneByte", {0x00}, LoadStatus::Malformed, {}},
        LoadCase{"CountZero", {0x00, 0x00}, LoadStatus::Ok, {}},
        LoadCase{"ThreeMoves", kThreeMoves, LoadStatus::Ok, {{4, 4}, {6, 6}, {5, 3}}},
        LoadCase{"TrailingBytesIgnored",
                 Concat(kThreeMoves, {0x01, 0x02, 0x03}),
                 LoadStatus::Ok,
                 {{4, 4}, {6, 6}, {5, 3}}},
        LoadCase{"LongCountMissing", {0xFF, 0xFF}, LoadStatus::Malformed, {}},
        LoadCase{"LongCountCut", {0xFF, 0xFF, 0x01, 0x00, 0x00}, LoadStatus::Malformed, {}},
        LoadCase{"LongCountOfThree",
                 Concat({0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00},
                        Bytes(kThreeMoves.begin() + 2, kThreeMoves.end())),
                 LoadStatus::Ok,
                 {{4, 4}, {6, 6}, {5, 3}}},
        LoadCase{"LongCountOfZero", {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}, LoadStatus::Ok, {}},
        // A file that ends early gives the whole entries it holds, and no invented ones.
        LoadCase{"ShortOfItsCount",
                 Concat({0x05, 0x00}, Bytes(kThreeMoves.begin() + 2, kThreeMoves.end())),
                 LoadStatus::CutShort,
                 {{4, 4}, {6, 6}, {5, 3}}},
        LoadCase{"CutInsideAnEntry",
                 Bytes(kThreeMoves.begin(), kThreeMoves.end() - 4),
                 LoadStatus::CutShort,
                 {{4, 4}, {6, 6}}},
        LoadCase{"CutInsideANumber", {0x01, 0x00, 0x05, 0x01}, LoadStatus::CutShort, {}},
        LoadCase{"LongCountWithoutEntries",
                 {0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00},
                 LoadStatus::CutShort,
                 {}},
        LoadCase{
            "CountAboveAMillion", {0xFF, 0xFF, 0x41, 0x42, 0x0F, 0x00}, LoadStatus::Malformed, {}},
        LoadCase{"LargestCount", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, LoadStatus::Malformed, {}},
        LoadCase{"NegativeCoordinates",
                 {0x01, 0x00, 0xFB, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80},
                 LoadStatus::Ok,
                 {{-5, std::numeric_limits<int32_t>::min()}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadRecordTest, AMillionEntriesStillLoad) {
  MoveRecord record;
  Bytes bytes = Concat({0xFF, 0xFF, 0x40, 0x42, 0x0F, 0x00}, {0x02, 0, 0, 0, 0x03, 0, 0, 0});
  // The header says 0x000F4240 = 1,000,000. Growing the vector fills the rest with zero bytes, so
  // the entries after the first read as (0, 0) until the last byte is set.
  bytes.resize(6 + 8 * std::size_t{1'000'000});
  // The last byte of the file is the high byte of the last y, which makes it 0x07000000.
  bytes.back() = 0x07;
  ASSERT_EQ(LoadRecord(bytes, record), LoadStatus::Ok);
  EXPECT_EQ(record.GetSize(), 1'000'000u);
  // Capacity equal to size shows that the load reserves what the count asks for instead of growing
  // step by step.
  EXPECT_EQ(record.GetCapacity(), 1'000'000u);
  EXPECT_EQ(record[0], (MoveEntry{2, 3}));
  EXPECT_EQ(record[999'999], (MoveEntry{0, 0x07000000}));
}

TEST(WholeRecordFileSizeTest, CountsTheHeaderAndTheEntriesAnnounced) {
  EXPECT_EQ(WholeRecordFileSize(kThreeMoves), 26u);
  // The size follows from the count alone, with no entries present: 0x3B28 is 15144. A header too
  // short to hold its count gives no size.
  EXPECT_EQ(WholeRecordFileSize(Bytes{0x28, 0x3B}), 2u + 8u * 15144u);
  EXPECT_EQ(WholeRecordFileSize(Bytes{0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00}), 14u);
  EXPECT_EQ(WholeRecordFileSize(Bytes{0x01}), std::nullopt);
  EXPECT_EQ(WholeRecordFileSize(Bytes{0xFF, 0xFF, 0x01}), std::nullopt);
}

TEST(LoadRecordTest, StoredRecordsLoadBackUnchanged) {
  MoveRecord record;
  for (int32_t i = 0; i < 70000; ++i) {
    // 70000 entries need the long count form. x runs from -1 to 21 and y falls from 1000 to
    // -68999, so negative numbers make the trip as well.
    record.Append({i % 23 - 1, 1000 - i});
  }
  MoveRecord loaded;
  ASSERT_EQ(LoadRecord(StoreRecord(record), loaded), LoadStatus::Ok);
  EXPECT_TRUE(loaded == record);
}

}  // namespace
