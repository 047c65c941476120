#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/client_doc.h"
#include "messages/user_message.h"

struct SgfImportResult {
  // The message to show, when the import failed; the document is then unchanged.
  std::optional<UserMessage> message;
  // Moves appended to the record.
  std::size_t moves = 0;
  // The file's SZ when it names one number, else 0.
  int32_t boardSize = 0;
  // The file places setup stones, which a record of moves leaves out.
  bool hasSetupStones = false;
};

// Appends the moves of the file's main line to the record: two letters a-z give the point
// (letter - 96, letter - 96); any other value is the pass point of the document's board size.
// Places nothing; sets the modified flag.
SgfImportResult ImportSgfBytes(CClientDoc& doc, std::span<const uint8_t> bytes);
// The bytes of an SGF file; nothing, with the message to show, when it cannot be read.
std::optional<std::vector<uint8_t>> ReadSgfFile(const std::string& path,
                                                std::optional<UserMessage>& message);
// ReadSgfFile, then ImportSgfBytes.
SgfImportResult ImportSgfFile(CClientDoc& doc, const std::string& path);

// The whole record as SGF for the document's board size.
std::string ExportSgfText(const CClientDoc& doc);

// Writes ExportSgfText, replacing the file at once so a failed write leaves the old file whole.
// Nothing when it worked.
std::optional<UserMessage> ExportSgfFile(const CClientDoc& doc, const std::string& path);
