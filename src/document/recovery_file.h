#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/client_doc.h"
#include "document/record_file.h"
#include "document/record_notes.h"
#include "messages/user_message.h"

// What the window keeps of a game not yet saved, so that a crash or a kill does not take it:
// the board, the position, the file the game belongs to and what that file held, and the
// record with its information and comments. The file starts with the line "KAVO-RECOVERY 2"; the
// lines "size N", "move K", "file D" (the file's digest in hexadecimal, or "-") and "path L"
// follow, then the L bytes of the path and a line feed, then the record as a ".kvo" file holds it.
// Files of version 1, written before the digest, have no "file" line.
struct RecoveredGame {
  BoardSize size = BoardSize::Lines9;
  int32_t moveCount = 0;
  std::string path;
  std::optional<uint64_t> fileDigest;
  MoveRecord moves;
  RecordNotes notes;
  // Part of the file could not be read (cut short, or a field out of its bounds): the game
  // holds what came before the damage, and `moves` the whole entries read.
  bool damaged = false;
};

// No path is longer; a longer one is damage.
inline constexpr std::size_t kMaxRecoveryPathBytes = PATH_MAX;
// No recovery file needs more bytes than this; the rest of a longer one is never read.
inline constexpr std::size_t kMaxRecoveryFileBytes =
    256 + kMaxRecoveryPathBytes + kMaxNotedRecordFileBytes;

std::vector<uint8_t> StoreRecovery(const CClientDoc& doc);
// Nothing for bytes that do not begin as such a file; a file damaged after its first line
// gives what it still holds.
std::optional<RecoveredGame> LoadRecovery(std::span<const uint8_t> bytes);

// The game back in the document as it was left: its board and record, its path and title,
// stepped to its position, and modified, since it was never saved. The path is the document's
// file to save to (its digest) only while the file there holds what it held for the game.
void RestoreGame(CClientDoc& doc, const RecoveredGame& game);

// The notice after a damaged game was restored: the moves read, as a record file cut short
// says it; nothing for a whole one.
std::optional<UserMessage> DamageNotice(const RecoveredGame& game);
