#include "sgf/sgf_commands.h"

#include <utility>
#include <vector>

#include "document/file_messages.h"
#include "document/record_file.h"
#include "messages/message_texts.h"
#include "sgf/sgf_reader.h"
#include "sgf/sgf_writer.h"

std::vector<UserMessage> LeftOutNotices(const SgfGame& game) {
  std::vector<UserMessage> notices;
  const auto notice = [&](std::string_view text, std::size_t count) {
    if (count > 0) {
      notices.emplace_back(MessageKind::FileNotice,
                           texts::WithArgument(text, std::to_string(count)));
    }
  };
  notice(texts::kSgfSetupStonesLeftOut, game.setupPoints);
  notice(texts::kSgfVariationsLeftOut, game.variationsLeftOut);
  notice(texts::kSgfOtherGamesLeftOut, game.games > 1 ? game.games : 0);
  return notices;
}

namespace {

// The comments of a game appended after `moves` moves: a comment joins one already on its move.
MoveComments CommentsAfter(const MoveComments& kept, int32_t moves, MoveComments added) {
  if (moves == 0 && kept.empty()) {
    return added;
  }
  MoveComments comments = kept;
  for (auto& [move, text] : added) {
    std::string& comment = comments[moves + move];
    comment = comment.empty() ? std::move(text) : comment + '\n' + text;
  }
  return comments;
}

}  // namespace

SgfImportResult ImportSgfBytes(CClientDoc& doc, std::span<const uint8_t> bytes) {
  SgfImportResult result;
  std::optional<SgfGame> game = ReadSgf(bytes);
  if (!game) {
    result.message = UserMessage(MessageKind::FileError, std::string(texts::kBadFileFormat));
    return result;
  }
  // A record that the program would refuse to open again is not made.
  if (game->moves.size() > kMaxRecordEntries - doc.GetMoves().GetSize()) {
    result.message = UserMessage(
        MessageKind::FileError, std::string(texts::kRecordTooLong),
        "more than " + std::to_string(kMaxRecordEntries) + " moves, the most a record file holds");
    return result;
  }
  // Every B or W property is one move, so a value that names no point still takes its move
  // number: it becomes a pass.
  const Point pass = PassPoint(doc.GetBoardSize());
  const auto movesBefore = static_cast<int32_t>(doc.GetMoves().GetSize());
  if (doc.GetMoves().empty() && !game->moves.empty()) {
    // A game imported into an empty record is its record: laid out in storage of its length.
    MoveRecord record;
    record.SetSize(game->moves.size());
    record.Truncate(0);
    for (const SgfMove& move : game->moves) {
      record.Append(move.point.value_or(pass));
    }
    doc.ReplaceRecord(std::move(record));
    doc.SetModifiedFlag();
  } else {
    std::vector<MoveEntry> entries;
    entries.reserve(game->moves.size());
    for (const SgfMove& move : game->moves) {
      entries.push_back(move.point.value_or(pass));
    }
    doc.ImportMoves(entries);
  }
  // A file that says nothing of the game leaves what the document says, which the user may
  // have written.
  if (!game->info.Empty()) {
    doc.SetGameInfo(std::move(game->info));
  }
  doc.SetComments(CommentsAfter(doc.GetComments(), movesBefore, std::move(game->comments)));
  result.moves = game->moves.size();
  result.boardSize = game->boardSize;
  result.hasSetupStones = game->hasSetupStones;
  result.notices = LeftOutNotices(*game);
  return result;
}

std::optional<std::vector<uint8_t>> ReadSgfFile(const std::string& path,
                                                std::optional<UserMessage>& message) {
  FileError error;
  std::optional<std::vector<uint8_t>> bytes = ReadRegularFile(path, kMaxSgfFileBytes, error);
  if (!bytes) {
    message = ReadFailureMessage(error);
  }
  return bytes;
}

SgfImportResult ImportSgfFile(CClientDoc& doc, const std::string& path) {
  SgfImportResult result;
  // Only a failed read fills this message; after a good one, ImportSgfBytes builds its own result.
  const std::optional<std::vector<uint8_t>> bytes = ReadSgfFile(path, result.message);
  if (!bytes) {
    return result;
  }
  return ImportSgfBytes(doc, *bytes);
}

std::string ExportSgfText(const CClientDoc& doc) {
  return WriteSgf(doc.GetMoves(), doc.GetBoardSize(), doc.GetGameInfo(), doc.GetComments());
}

std::optional<UserMessage> ExportSgfFile(const CClientDoc& doc, const std::string& path,
                                         bool mayReplace) {
  const std::string sgf = ExportSgfText(doc);
  // This points into sgf's buffer, so sgf must stay alive and unchanged until the write returns.
  const auto* data = reinterpret_cast<const uint8_t*>(sgf.data());
  FileError error;
  if (!WriteFileAtomically(path, std::span<const uint8_t>(data, sgf.size()),
                           WriteOptions{.replace = mayReplace}, &error)) {
    return SaveFailureMessage(error);
  }
  return std::nullopt;
}
