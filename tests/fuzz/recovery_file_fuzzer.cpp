// Feeds arbitrary bytes to the recovery-file reader, as a window reads the file that a crash
// left behind. What it gives must keep every bound of the file (a path of at most PATH_MAX, a
// record a record file can hold); restored into a document, the game must be stored and read
// back whole to the same game, with the digest of its file. The file at a path of the input is
// never looked at: the game is restored without its digest, which is given back afterwards.
//
// As in the record fuzzer, only records of at most 512 entries are restored, as many as the
// 4 KB inputs of the fuzz runs hold.
#include <cstdlib>

#include "document/client_doc.h"
#include "document/record_file.h"
#include "document/recovery_file.h"

namespace {

constexpr std::size_t kMaxEntriesRestored = 512;

void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<RecoveredGame> game = LoadRecovery(std::span<const uint8_t>(data, size));
  if (!game) {
    return 0;
  }
  Require(game->path.size() <= kMaxRecoveryPathBytes);
  Require(game->moves.GetSize() <= kMaxRecordEntries);
  Require(game->moveCount >= 0 && static_cast<uint32_t>(game->moveCount) <= kMaxRecordEntries);
  Require(DamageNotice(*game).has_value() == game->damaged);
  if (game->moves.GetSize() > kMaxEntriesRestored) {
    return 0;
  }
  RecoveredGame withoutDigest = *game;
  withoutDigest.fileDigest.reset();
  CClientDoc doc;
  RestoreGame(doc, withoutDigest);
  Require(doc.IsModified() && doc.GetPathName() == game->path && !doc.GetFileDigest());
  doc.SetFileDigest(game->fileDigest);
  Require(doc.GetMoveCount() <= game->moveCount);
  const std::optional<RecoveredGame> again = LoadRecovery(StoreRecovery(doc));
  Require(again.has_value() && !again->damaged);
  Require(again->size == doc.GetBoardSize() && again->path == game->path &&
          again->fileDigest == game->fileDigest);
  Require(again->moveCount == doc.GetMoveCount() && again->moves == doc.GetMoves());
  return 0;
}
