#include "document/recovery_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "files/file_io.h"
#include "messages/message_texts.h"

namespace {

// Files of version 1 tell nothing of what the game's file held.
constexpr std::string_view kFirstLine = "KAVO-RECOVERY 2\n";
constexpr std::string_view kFirstLineOfVersion1 = "KAVO-RECOVERY 1\n";
// The "file" line of a game without a digest of its file.
constexpr std::string_view kNoDigest = "-";

void AppendLine(std::vector<uint8_t>& out, std::string_view name, std::string_view value) {
  const std::string line = std::string(name) + " " + std::string(value) + "\n";
  out.insert(out.end(), line.begin(), line.end());
}

// A line of a name and a number is never longer.
constexpr std::size_t kMaxNumberLineBytes = 32;

// Reads "NAME VALUE\n" at offset and gives VALUE; nothing when the bytes there are not that
// line.
std::optional<std::string_view> ReadValue(std::span<const uint8_t> bytes, std::size_t& offset,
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
  offset += end + 1;
  return line.substr(name.size() + 1, end - name.size() - 1);
}

// The whole text as a number in the base; nothing when it is not one.
template <typename Number>
std::optional<Number> NumberOf(std::string_view text, int base = 10) {
  Number value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || ec != std::errc{} || ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

std::optional<int64_t> ReadLine(std::span<const uint8_t> bytes, std::size_t& offset,
                                std::string_view name) {
  const std::optional<std::string_view> value = ReadValue(bytes, offset, name);
  return value ? NumberOf<int64_t>(*value) : std::nullopt;
}

// The "file" line: the digest in hexadecimal, or "-". False when it is neither.
bool ReadDigest(std::span<const uint8_t> bytes, std::size_t& offset, RecoveredGame& game) {
  const std::optional<std::string_view> value = ReadValue(bytes, offset, "file");
  if (!value) {
    return false;
  }
  if (*value == kNoDigest) {
    return true;
  }
  game.fileDigest = NumberOf<uint64_t>(*value, 16);
  return game.fileDigest.has_value();
}

// The fields before the record, each within its bounds; false at the first that is not.
bool ReadHead(std::span<const uint8_t> bytes, std::size_t& offset, bool withDigest,
              RecoveredGame& game) {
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
  if (withDigest && !ReadDigest(bytes, offset, game)) {
    return false;
  }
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
  AppendLine(out, "size", std::to_string(LineCount(doc.GetBoardSize())));
  AppendLine(out, "move", std::to_string(doc.GetMoveCount()));
  std::string digest(kNoDigest);
  if (const std::optional<uint64_t>& fileDigest = doc.GetFileDigest()) {
    std::array<char, 16> hex{};
    digest.assign(hex.data(),
                  std::to_chars(hex.data(), hex.data() + hex.size(), *fileDigest, 16).ptr);
  }
  AppendLine(out, "file", digest);
  AppendLine(out, "path", std::to_string(doc.GetPathName().size()));
  out.insert(out.end(), doc.GetPathName().begin(), doc.GetPathName().end());
  out.push_back('\n');
  const std::vector<uint8_t> record =
      StoreRecordFile(doc.GetMoves(), doc.GetGameInfo(), doc.GetComments());
  out.insert(out.end(), record.begin(), record.end());
  return out;
}

namespace {

bool StartsWith(std::span<const uint8_t> bytes, std::string_view line) {
  return bytes.size() >= line.size() && std::equal(line.begin(), line.end(), bytes.begin());
}

}  // namespace

std::optional<RecoveredGame> LoadRecovery(std::span<const uint8_t> bytes) {
  const bool version1 = StartsWith(bytes, kFirstLineOfVersion1);
  if (!version1 && !StartsWith(bytes, kFirstLine)) {
    return std::nullopt;
  }
  std::size_t offset = (version1 ? kFirstLineOfVersion1 : kFirstLine).size();
  RecoveredGame game;
  if (!ReadHead(bytes, offset, !version1, game)) {
    // Without its path the game goes without a name, rather than under a wrong one.
    game.path.clear();
    game.fileDigest.reset();
    game.damaged = true;
    return game;
  }
  const std::span<const uint8_t> record = bytes.subspan(offset);
  game.damaged = LoadRecord(record, game.moves) != LoadStatus::Ok;
  // Damaged notes are lost, not the game.
  LoadNotes(AfterRecord(record), game.notes);
  return game;
}

void RestoreGame(CClientDoc& doc, const RecoveredGame& game) {
  doc.SetBoardSize(game.size);
  doc.OnNewDocument();
  doc.ReplaceRecord(game.moves);
  doc.SetPathName(game.path);
  // The file is the game's own only while it holds what the game last read from it or wrote
  // to it; else Save asks, rather than write over whatever the path now names.
  if (game.fileDigest && !game.path.empty()) {
    const std::optional<std::vector<uint8_t>> held =
        ReadWholeFile(game.path, kMaxNotedRecordFileBytes);
    if (held && RecordDigest(*held) == *game.fileDigest) {
      doc.SetFileDigest(game.fileDigest);
    }
  }
  doc.SetGameInfo(game.notes.info);
  doc.SetComments(game.notes.comments);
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
