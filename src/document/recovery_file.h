#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/client_doc.h"
#include "document/record_notes.h"

// What the window keeps of a game not yet saved, so that a crash or a kill does not take it:
// the board, the position, the file the game belongs to, and the record with its information and
// comments. The file starts with the line "KAVO-RECOVERY 1"; the lines "size N", "move K" and
// "path L" follow, then the L bytes of the path and a line feed, then the record as a ".kvo"
// file holds it.
struct RecoveredGame {
  BoardSize size = BoardSize::Lines9;
  int32_t moveCount = 0;
  std::string path;
  MoveRecord moves;
  RecordNotes notes;
};

std::vector<uint8_t> StoreRecovery(const CClientDoc& doc);
// Nothing for bytes that are not such a file.
std::optional<RecoveredGame> LoadRecovery(std::span<const uint8_t> bytes);

// The game back in the document as it was left: its board and record, its path and title,
// stepped to its position, and modified, since it was never saved.
void RestoreGame(CClientDoc& doc, const RecoveredGame& game);
