#include "document/recovery_file.h"

#include <charconv>
#include <string_view>

#include "document/file_io.h"
#include "document/record_file.h"
#include "messages/message_texts.h"

namespace {

constexpr std::string_view kFirstLine = "KAVO-RECOVERY 1\n";

void AppendLine(std::vector<uint8_t>& out, std::string_view name, int64_t value) {
  const std::string line = std::string(name) + " " + std::to_string(value) + "\n";
  out.insert(out.end(), line.begin(), line.end());
}

// Reads "NAME VALUE\n" at offset; nothing when the bytes there are not that line.
std::optional<int64_t> ReadLine(std::span<const uint8_t> bytes, std::size_t& offset,
                                std::string_view name) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (text.substr(offset, name.size() + 1) != std::string(name) + " ") {
    return std::nullopt;
  }
  const std::size_t end = text.find('\n', offset);
  if (end == std::string_view::npos) {
    return std::nullopt;
  }
  int64_t value = 0;
  const char* first = text.data() + offset + name.size() + 1;
  const auto [ptr, ec] = std::from_chars(first, text.data() + end, value);
  if (ec != std::errc{} || ptr != text.data() + end) {
    return std::nullopt;
  }
  offset = end + 1;
  return value;
}

}  // namespace

std::vector<uint8_t> StoreRecovery(const CClientDoc& doc) {
  std::vector<uint8_t> out(kFirstLine.begin(), kFirstLine.end());
  AppendLine(out, "size", LineCount(doc.GetBoardSize()));
  AppendLine(out, "move", doc.GetMoveCount());
  AppendLine(out, "path", static_cast<int64_t>(doc.GetPathName().size()));
  out.insert(out.end(), doc.GetPathName().begin(), doc.GetPathName().end());
  out.push_back('\n');
  const std::vector<uint8_t> record =
      StoreRecordFile(doc.GetMoves(), doc.GetGameInfo(), doc.GetComments());
  out.insert(out.end(), record.begin(), record.end());
  return out;
}

std::optional<RecoveredGame> LoadRecovery(std::span<const uint8_t> bytes) {
  if (bytes.size() < kFirstLine.size() ||
      !std::equal(kFirstLine.begin(), kFirstLine.end(), bytes.begin())) {
    return std::nullopt;
  }
  std::size_t offset = kFirstLine.size();
  const std::optional<int64_t> size = ReadLine(bytes, offset, "size");
  const std::optional<int64_t> move = size ? ReadLine(bytes, offset, "move") : std::nullopt;
  const std::optional<int64_t> pathLength = move ? ReadLine(bytes, offset, "path") : std::nullopt;
  if (!pathLength || (*size != 19 && *size != 13 && *size != 9) || *move < 0 ||
      *move > kMaxRecordEntries || *pathLength < 0 ||
      static_cast<uint64_t>(*pathLength) + 1 > bytes.size() - offset ||
      bytes[offset + static_cast<std::size_t>(*pathLength)] != '\n') {
    return std::nullopt;
  }
  RecoveredGame game;
  game.size = static_cast<BoardSize>(*size);
  game.moveCount = static_cast<int32_t>(*move);
  game.path.assign(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                   bytes.begin() + static_cast<std::ptrdiff_t>(offset + *pathLength));
  offset += static_cast<std::size_t>(*pathLength) + 1;
  const std::span<const uint8_t> record = bytes.subspan(offset);
  if (LoadRecord(record, game.moves) != LoadStatus::Ok) {
    return std::nullopt;
  }
  // Damaged notes are lost, not the game.
  LoadNotes(AfterRecord(record), game.notes);
  return game;
}

void RestoreGame(CClientDoc& doc, const RecoveredGame& game) {
  doc.SetBoardSize(game.size);
  doc.OnNewDocument();
  doc.ReplaceRecord(game.moves);
  doc.SetPathName(game.path);
  doc.SetGameInfo(game.notes.info);
  doc.SetComments(game.notes.comments);
  while (doc.GetMoveCount() < game.moveCount && doc.CanStepForward()) {
    doc.StepForward();
  }
  doc.SetModifiedFlag();
}
