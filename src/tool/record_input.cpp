#include "tool/record_input.h"

#include "messages/window_texts.h"
#include "support/file_names.h"
#include "support/text.h"

namespace {

constexpr BoardSize kDefaultSize = BoardSize::Lines19;
// A record holds no board: it opens as it opens in a window that has just started, on the
// 9-line board unless its entries need a larger one.
constexpr BoardSize kRecordStartSize = BoardSize::Lines9;

void NewDocument(CClientDoc& doc, BoardSize size) {
  doc.SetBoardSize(size);
  doc.OnNewDocument();
}

std::optional<BoardSize> BoardOfSz(int32_t sz) {
  for (const BoardSize size : {BoardSize::Lines19, BoardSize::Lines13, BoardSize::Lines9}) {
    if (sz == LineCount(size)) {
      return size;
    }
  }
  return std::nullopt;
}

}  // namespace

SgfImportResult ImportIntoNewDocument(CClientDoc& doc, std::span<const uint8_t> bytes,
                                      std::optional<BoardSize> size) {
  // The pass entries depend on the board, which the file's SZ may name. Most files are
  // 19-line games, so they are read once; a file of another size is read again on its board.
  NewDocument(doc, size.value_or(kDefaultSize));
  SgfImportResult result = ImportSgfBytes(doc, bytes);
  if (!size && !result.message) {
    const std::optional<BoardSize> fileSize = BoardOfSz(result.boardSize);
    if (fileSize && *fileSize != doc.GetBoardSize()) {
      NewDocument(doc, *fileSize);
      result = ImportSgfBytes(doc, bytes);
    }
  }
  return result;
}

SgfImportResult ImportFileIntoNewDocument(CClientDoc& doc, const std::string& path,
                                          std::optional<BoardSize> size) {
  SgfImportResult result;
  const std::optional<std::vector<uint8_t>> bytes = ReadSgfFile(path, result.message);
  if (!bytes) {
    NewDocument(doc, size.value_or(kDefaultSize));
    return result;
  }
  return ImportIntoNewDocument(doc, *bytes, size);
}

std::optional<UserMessage> OpenInNewDocument(CClientDoc& doc, const std::string& path,
                                             std::optional<BoardSize> size) {
  NewDocument(doc, size.value_or(kRecordStartSize));
  std::optional<UserMessage> message = doc.OnOpenDocument(path);
  // Open picks a board that holds the record; the one asked for wins.
  if (size) {
    doc.SetBoardSize(*size);
  }
  return message;
}

bool IsSgfPath(const std::filesystem::path& path) {
  return HasExtension(path, shell::kSgfExtension);
}

bool IsSgfName(std::string_view name) {
  // ".sgf" alone is a name that starts with a dot and has no extension.
  const std::string_view extension = shell::kSgfExtension;
  return name.size() > extension.size() &&
         LowerCase(name.substr(name.size() - extension.size())) == LowerCase(extension);
}

std::string SetupStonesWarning(const std::string& path) {
  return "warning: " + ShownFileName(path) + ": setup stones (AB/AW) are left out of the record";
}

std::string DescribeRecord(const CClientDoc& doc) {
  return std::to_string(doc.GetMoves().GetSize()) + " moves on the " +
         std::to_string(LineCount(doc.GetBoardSize())) + "-line board";
}
