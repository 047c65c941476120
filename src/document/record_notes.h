#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "document/game_notes.h"
#include "document/move_record.h"
#include "document/record_file.h"

// What a ".kvo" file may hold after its moves: the game information and the comments, in a
// block that a reader of the moves alone never reaches, since it follows the entries that the
// count announces. The block is the tag "KVONOTES", a 16-bit version (1), the 32-bit length of
// its body, the body, and the CRC-32 of version, length and body. The body holds a 16-bit count
// of information fields, each its two-letter SGF property name, a 32-bit length and the text;
// then a 32-bit count of comments in rising move order, each its 32-bit move number, a 32-bit
// length and the text. Every integer is little-endian; no text is empty. A game with neither
// information nor comments has no block, so its file keeps the bytes of a record alone.
struct RecordNotes {
  GameInfo info;
  MoveComments comments;

  friend bool operator==(const RecordNotes&, const RecordNotes&) = default;
};

// No file's block is longer than this; a longer one is taken for damage.
inline constexpr std::size_t kMaxNotesBytes = std::size_t{128} << 20;
// No record file with its block needs more bytes than this; the rest of a longer file is never
// read.
inline constexpr std::size_t kMaxNotedRecordFileBytes = kMaxRecordFileBytes + kMaxNotesBytes;

// The block, or no bytes when there is neither information nor a comment.
std::vector<uint8_t> StoreNotes(const GameInfo& info, const MoveComments& comments);

enum class NotesStatus {
  // The bytes after the moves are no block: none at all, or bytes of no meaning to Kavo.
  None,
  Ok,
  // A block that is cut short, fails its checksum, is of a later version or does not parse.
  Damaged,
};

// The bytes after a record's entries begin with the block's tag.
bool BeginsNotes(std::span<const uint8_t> afterMoves);
// How many bytes after the entries tell whether a block follows.
inline constexpr std::size_t kNotesTagBytes = 8;

// Reads the block at the start of the bytes that follow a record's entries. Only with Ok does
// `notes` hold anything.
NotesStatus LoadNotes(std::span<const uint8_t> afterMoves, RecordNotes& notes);

// The whole file: the record as StoreRecord writes it, then the notes' block.
std::vector<uint8_t> StoreRecordFile(const MoveRecord& record, const GameInfo& info,
                                     const MoveComments& comments);
