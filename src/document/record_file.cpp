/*
 * Converts a record to and from its file bytes. CountOf reads the count in either form and tells
 * where the entries start, and loading, WholeRecordFileSize and AfterRecord all build on it, so
 * they agree on where the moves end.
 */
#include "document/record_file.h"

#include <algorithm>

#include "document/little_endian.h"

std::vector<uint8_t> StoreRecord(const MoveRecord& record) {
  const std::size_t n = record.GetSize();
  // 65535 itself needs the long form, because FF FF marks it: 65534 is stored as FE FF, 65535 as
  // FF FF FF FF 00 00.
  const bool longCount = n >= 0xFFFF;
  std::vector<uint8_t> out((longCount ? 6 : 2) + 8 * n);
  uint8_t* at = out.data();
  if (!longCount) {
    at = PutLe(at, static_cast<uint32_t>(n), 2);
  } else {
    at = PutLe(at, 0xFFFF, 2);
    at = PutLe(at, static_cast<uint32_t>(n), 4);
  }
  for (const MoveEntry& e : record.Entries()) {
    at = PutLe(at, static_cast<uint32_t>(e.x), 4);
    at = PutLe(at, static_cast<uint32_t>(e.y), 4);
  }
  return out;
}

namespace {

struct RecordCount {
  uint32_t count = 0;
  // Where the entries begin.
  std::size_t offset = 0;
};

std::optional<RecordCount> CountOf(std::span<const uint8_t> bytes) {
  if (bytes.size() < 2) {
    return std::nullopt;
  }
  const uint32_t count = GetLe(bytes, 0, 2);
  if (count != 0xFFFF) {
    return RecordCount{count, 2};
  }
  if (bytes.size() < 6) {
    return std::nullopt;
  }
  return RecordCount{GetLe(bytes, 2, 4), 6};
}

}  // namespace

LoadStatus LoadRecord(std::span<const uint8_t> bytes, MoveRecord& record) {
  record.RemoveAll();
  if (bytes.empty()) {
    return LoadStatus::Ok;
  }
  const std::optional<RecordCount> header = CountOf(bytes);
  if (!header || header->count > kMaxRecordEntries) {
    return LoadStatus::Malformed;
  }
  // The bytes at hand limit the entries, so a count that is too high reserves nothing for them. A
  // count of 3 followed by 20 bytes gives 20 / 8 = 2 entries and CutShort; bytes beyond the
  // announced entries do not matter here.
  const std::size_t present =
      std::min<std::size_t>(header->count, (bytes.size() - header->offset) / 8);
  if (present != 0) {
    record.SetSize(present);
    for (std::size_t i = 0; i < present; ++i) {
      const std::size_t at = header->offset + 8 * i;
      record.SetAtGrow(i, MoveEntry{static_cast<int32_t>(GetLe(bytes, at, 4)),
                                    static_cast<int32_t>(GetLe(bytes, at + 4, 4))});
    }
  }
  return present == header->count ? LoadStatus::Ok : LoadStatus::CutShort;
}

std::optional<uint64_t> WholeRecordFileSize(std::span<const uint8_t> head) {
  const std::optional<RecordCount> header = CountOf(head);
  if (!header) {
    return std::nullopt;
  }
  // Computed in 64 bits, as 8 times a 32-bit count can exceed 32 bits; kMaxRecordEntries is not
  // checked here.
  return header->offset + 8 * uint64_t{header->count};
}

std::span<const uint8_t> AfterRecord(std::span<const uint8_t> bytes) {
  const std::optional<uint64_t> whole = WholeRecordFileSize(bytes);
  if (!whole || *whole > bytes.size()) {
    return {};
  }
  return bytes.subspan(static_cast<std::size_t>(*whole));
}

uint64_t RecordDigest(std::span<const uint8_t> bytes) {
  uint64_t digest = 0xcbf29ce484222325;
  for (const uint8_t byte : bytes) {
    digest = (digest ^ byte) * 0x100000001b3;
  }
  return digest;
}
