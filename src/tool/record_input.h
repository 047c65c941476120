#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "document/client_doc.h"
#include "messages/user_message.h"
#include "sgf/sgf_commands.h"

// The record of one input file in a new document, as the program makes it: New on the chosen
// board, then Import for an SGF file or Open for a record file.

// The board of an SGF file: the one asked for, else the file's SZ when it is 19, 13 or 9,
// else 19.
SgfImportResult ImportIntoNewDocument(CClientDoc& doc, std::span<const uint8_t> bytes,
                                      std::optional<BoardSize> size);
// As above from a file; one that cannot be read, or is not a regular file of at most
// kMaxSgfFileBytes, gives the message of why.
SgfImportResult ImportFileIntoNewDocument(CClientDoc& doc, const std::string& path,
                                          std::optional<BoardSize> size);

// A record file on the board asked for, else on the smallest board that holds its entries.
// A record cut short gives a FileNotice and is read all the same.
std::optional<UserMessage> OpenInNewDocument(CClientDoc& doc, const std::string& path,
                                             std::optional<BoardSize> size);

// The name ends in ".sgf", in any case (collections hold many ".SGF" files).
bool IsSgfPath(const std::filesystem::path& path);
// The same of a file's name alone, without a path object: a collection feels every one.
bool IsSgfName(std::string_view name);

// The warning for a file whose setup stones (AB/AW) the record of moves leaves out.
std::string SetupStonesWarning(const std::string& path);

// "N moves on the L-line board", for the line that names a file written.
std::string DescribeRecord(const CClientDoc& doc);
