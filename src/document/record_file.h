#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "document/move_record.h"

// The ".kvo" record file: the entry count (16-bit little-endian, or FF FF and a 32-bit count
// from 65535 entries on), then every entry as two 32-bit little-endian integers. No header.

// A count above this is taken for a damaged file rather than a game.
inline constexpr uint32_t kMaxRecordEntries = 1'000'000;
// No record file's moves need more bytes than this.
inline constexpr std::size_t kMaxRecordFileBytes = 6 + 8 * std::size_t{kMaxRecordEntries};

std::vector<uint8_t> StoreRecord(const MoveRecord& record);

enum class LoadStatus { Ok, CutShort, Malformed };

// An empty file gives an empty record. A file too short to hold its count, or announcing more
// than kMaxRecordEntries, is malformed. A file shorter than its count is cut short: the record
// holds the whole entries that the file holds, and nothing in place of the missing ones.
LoadStatus LoadRecord(std::span<const uint8_t> bytes, MoveRecord& record);

// What follows the entries that the count announces: nothing for bytes that cannot begin a
// record file or that end before them.
std::span<const uint8_t> AfterRecord(std::span<const uint8_t> bytes);

// A digest of a file's bytes (64-bit FNV-1a), to tell whether a file still holds what was read
// from it or written to it.
uint64_t RecordDigest(std::span<const uint8_t> bytes);

// The size of the whole record file that begins with these bytes (its count and the entries it
// announces); nothing when they cannot begin a record file.
std::optional<uint64_t> WholeRecordFileSize(std::span<const uint8_t> head);
