#include "document/recovery_file.h"

#include <charconv>
#include <string_view>

#include "document/file_io.h"
#include "messages/message_texts.h"

namespace {

constexpr std::string_view kFirstLine = "KAVO-RECOVERY 1\n";

void AppendLine(std::vector<uint8_t>& out, std::string_view name, int64_t value) {
  const std::string line = std::string(name) + " " + std::to_string(value) + "\n";
  out.insert(out.end(), line.begin(), line.end());
}

// A line of a name and a number is never longer.
constexpr std::size_t kMaxNumberLineBytes = 32;

// Reads "NAME VALUE\n" at offset; nothing when the bytes there are not that line.
std::optional<int64_t> ReadLine(std::span<const uint8_t> bytes, std::size_t& offset,
                                std::string_view name) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const std::string_view line = text.substr(offset, kMaxNumberLineBytes);
  if (!line.starts_with(name) || line.substr(name.size(), 1) != " ") {
    return std::nullopt;
  }
  const std::size_t end = line.find('\n');
  if (end == std::string_view::npos) {
    return std::nullopt;
  }
  int64_t value = 0;
  const char* first = line.data() + name.size() + 1;
  const auto [ptr, ec] = std::from_chars(first, line.data() + end, value);
  if (ec != std::errc{} || ptr != line.data() + end) {
    return std::nullopt;
  }
  offset += end + 1;
  return value;
}

// The fields before the record, each within its bounds; false at the first that is not.
bool ReadHead(std::span<const uint8_t> bytes, std::size_t& offset, RecoveredGame& game) {
  const std::optional<int64_t> size = ReadLine(bytes, offset, "size");
  if (!size || (*size != 19 && *size != 13 && *size != 9)) {
    return false;
  }
  game.size = static_cast<BoardSize>(*size);
  const std::optional<int64_t> move = ReadLine(bytes, offset, "move");
  if (!move || *move < 0 || *move > kMaxRecordEntries) {
    return false;
  }
  game.moveCount = static_cast<int32_t>(*move);
  const std::optional<int64_t> pathLength = ReadLine(bytes, offset, "path");
  if (!pathLength || *pathLength < 0 ||
      static_cast<uint64_t>(*pathLength) > kMaxRecoveryPathBytes ||
      static_cast<uint64_t>(*pathLength) + 1 > bytes.size() - offset ||
      bytes[offset + static_cast<std::size_t>(*pathLength)] != '\n') {
    return false;
  }
  game.path.assign(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                   bytes.begin() + static_cast<std::ptrdiff_t>(offset + *pathLength));
  offset += static_cast<std::size_t>(*pathLength) + 1;
  return true;
}

}  // namespace

std::vector<uint8_t> StoreRecovery(const CClientDoc& doc) {
  std::vector<uint8_t> out(kFirstLine.begin(), kFirstLine.end());
  AppendLine(out, "size", LineCount(doc.GetBoardSize()));
  AppendLine(out, "move", doc.GetMoveCount());
  AppendLine(out, "path", static_cast<int64_t>(doc.GetPathName().size()));
  out.insert(out.end(), doc.GetPathName().begin(), doc.GetPathName().end());
  out.push_back('\n');
  const std::vector<uint8_t> record = StoreRecord(doc.GetMoves());
  out.insert(out.end(), record.begin(), record.end());
  return out;
}

std::optional<RecoveredGame> LoadRecovery(std::span<const uint8_t> bytes) {
  if (bytes.size() < kFirstLine.size() ||
      !std::equal(kFirstLine.begin(), kFirstLine.end(), bytes.begin())) {
    return std::nullopt;
  }
  std::size_t offset = kFirstLine.size();
  RecoveredGame game;
  if (!ReadHead(bytes, offset, game)) {
    // Without its path the game goes without a name, rather than under a wrong one.
    game.path.clear();
    game.damaged = true;
    return game;
  }
  game.damaged = LoadRecord(bytes.subspan(offset), game.moves) != LoadStatus::Ok;
  return game;
}

void RestoreGame(CClientDoc& doc, const RecoveredGame& game) {
  doc.SetBoardSize(game.size);
  doc.OnNewDocument();
  doc.ReplaceRecord(game.moves);
  doc.SetPathName(game.path);
  while (doc.GetMoveCount() < game.moveCount && doc.CanStepForward()) {
    doc.StepForward();
  }
  doc.SetModifiedFlag();
}

std::optional<UserMessage> DamageNotice(const RecoveredGame& game) {
  if (!game.damaged) {
    return std::nullopt;
  }
  return UserMessage{
      MessageKind::FileNotice,
      texts::WithArgument(texts::kRecordCutShort, std::to_string(game.moves.GetSize()))};
}
