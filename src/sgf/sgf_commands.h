#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/client_doc.h"
#include "messages/user_message.h"
#include "sgf/sgf_reader.h"

struct SgfImportResult {
  // The message to show, when the import failed; the document is then unchanged.
  std::optional<UserMessage> message;
  // Moves appended to the record.
  std::size_t moves = 0;
  // The file's SZ when it names one number, else 0.
  int32_t boardSize = 0;
  // The file places setup stones, which a record of moves leaves out.
  bool hasSetupStones = false;
  // What the record leaves out of the file, one notice each, in the order of LeftOutNotices:
  // the setup stones' first when the file has them.
  std::vector<UserMessage> notices;
};

// The notices of an imported game: its setup stones (the handicap stones among them), the
// variations its main line passes by, and the games after the first in the file; none for what
// it does not have.
std::vector<UserMessage> LeftOutNotices(const SgfGame& game);

// No SGF file larger than this is read: a game record is a few kilobytes, a large collection
// in one file a few megabytes.
inline constexpr std::size_t kMaxSgfFileBytes = std::size_t{64} << 20;

// Appends the moves of the file's main line to the record: two letters a-z give the point
// (letter - 96, letter - 96); any other value is the pass point of the document's board size.
// The file's game information, when it gives any, becomes the document's; its comments go to their
// moves, counted on from the moves the record held before. Places nothing; sets the modified flag.
// A record that would hold more than kMaxRecordEntries entries, which no record file may, is
// refused and the record left as it was.
SgfImportResult ImportSgfBytes(CClientDoc& doc, std::span<const uint8_t> bytes);
// The bytes of an SGF file: only a regular file of at most kMaxSgfFileBytes is read; otherwise
// nothing, and the message to show says why.
std::optional<std::vector<uint8_t>> ReadSgfFile(const std::string& path,
                                                std::optional<UserMessage>& message);
// ReadSgfFile, then ImportSgfBytes.
SgfImportResult ImportSgfFile(CClientDoc& doc, const std::string& path);

// The whole record as SGF for the document's board size, with its information and comments.
std::string ExportSgfText(const CClientDoc& doc);

// Writes ExportSgfText, replacing the file at once so a failed write leaves the old file whole;
// without mayReplace an existing file is left alone and the export fails. Nothing when it
// worked.
std::optional<UserMessage> ExportSgfFile(const CClientDoc& doc, const std::string& path,
                                         bool mayReplace = true);
