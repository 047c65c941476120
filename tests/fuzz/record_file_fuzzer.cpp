// Feeds arbitrary bytes to the ".kvo" loader, then replays what loads as the program would. A
// record that loads, whole or cut short, must be stored and loaded back whole to the same
// entries; replayed, a step back and a step forward must come back to the position of the run
// to the end; exported as SGF and imported again it keeps its length; arranged twice it is
// arranged once. The block of information and comments after the moves, when it loads, is
// stored and loaded back the same, and its texts (when UTF-8 within the import's limits) come
// back from an SGF export and import; when it does not load it leaves nothing behind.
//
// The loader keeps its own limits. The harness replays and arranges only records of at most 512
// entries, as many as the 4 KB inputs of the fuzz runs hold: longer runs of the fuzzer with
// larger inputs would otherwise slow to a few runs a second on replays that find nothing a short
// record does not.
#include <cstdlib>
#include <vector>

#include "arrangement/arrangement.h"
#include "document/client_doc.h"
#include "document/record_file.h"
#include "document/record_notes.h"
#include "sgf/sgf_commands.h"
#include "sgf/sgf_reader.h"
#include "sgf/sgf_writer.h"
#include "sgf/text_decoding.h"

namespace {

// The longest record that the harness replays and arranges.
constexpr uint32_t kMaxEntriesReplayed = 512;

void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

void Replay(const MoveRecord& record, BoardSize size) {
  CClientDoc doc;
  doc.SetBoardSize(size);
  doc.OnNewDocument();
  doc.ReplaceRecord(record);
  doc.RunToEnd();
  Require(static_cast<std::size_t>(doc.GetMoveCount()) == record.GetSize());
  const BoardGrid end = doc.GetBoard();
  if (doc.CanStepBack()) {
    doc.StepBack();
    doc.StepForward();
    Require(doc.GetBoard() == end);
    doc.RewindToStart();
    doc.StepForward();
  }

  CClientDoc imported;
  imported.SetBoardSize(size);
  imported.OnNewDocument();
  const std::string sgf = WriteSgf(record, size);
  const SgfImportResult result =
      ImportSgfBytes(imported, std::span(reinterpret_cast<const uint8_t*>(sgf.data()), sgf.size()));
  Require(!result.message && imported.GetMoves().GetSize() == record.GetSize());

  ArrangeGoRecord(imported);
  const MoveRecord once = imported.GetMoves();
  ArrangeGoRecord(imported);
  Require(imported.GetMoves() == once);
}

bool ImportKeepsText(std::string_view text, std::size_t maxBytes) {
  return text.size() <= maxBytes &&
         IsValidUtf8(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// The notes exported as SGF with the record and read back are the same notes, as far as an
// import can keep them.
void ExportKeepsNotes(const MoveRecord& record, const RecordNotes& notes) {
  for (const auto& [name, field] : kGameInfoProperties) {
    if (!ImportKeepsText(notes.info.*field, kMaxGameInfoBytes)) {
      return;
    }
  }
  MoveComments exported;
  for (const auto& [move, text] : notes.comments) {
    if (!ImportKeepsText(text, kMaxCommentBytes)) {
      return;
    }
    if (static_cast<std::size_t>(move) <= record.GetSize()) {
      exported.emplace(move, text);
    }
  }
  const std::string sgf = WriteSgf(record, BoardSize::Lines19, notes.info, notes.comments);
  const std::optional<SgfGame> game =
      ReadSgf(std::span(reinterpret_cast<const uint8_t*>(sgf.data()), sgf.size()));
  Require(game && game->moves.size() == record.GetSize());
  Require(game->info == notes.info && game->comments == exported);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  MoveRecord record;
  if (LoadRecord(bytes, record) == LoadStatus::Malformed) {
    return 0;
  }
  Require(record.GetSize() <= kMaxRecordEntries);
  const std::vector<uint8_t> stored = StoreRecord(record);
  MoveRecord again;
  Require(LoadRecord(stored, again) == LoadStatus::Ok);
  Require(again == record);

  RecordNotes notes;
  const NotesStatus notesStatus = LoadNotes(AfterRecord(bytes), notes);
  Require(notesStatus == NotesStatus::Ok || notes == RecordNotes{});
  const std::vector<uint8_t> whole = StoreRecordFile(record, notes.info, notes.comments);
  RecordNotes notesAgain;
  Require(LoadRecord(whole, again) == LoadStatus::Ok && again == record);
  Require(LoadNotes(AfterRecord(whole), notesAgain) ==
              (notes == RecordNotes{} ? NotesStatus::None : NotesStatus::Ok) &&
          notesAgain == notes);
  if (record.GetSize() <= kMaxEntriesReplayed) {
    ExportKeepsNotes(record, notes);
  }
  if (record.GetSize() <= kMaxEntriesReplayed) {
    static constexpr BoardSize kSizes[] = {BoardSize::Lines19, BoardSize::Lines13,
                                           BoardSize::Lines9};
    Replay(record, kSizes[size % 3]);
  }
  return 0;
}
