// Feeds arbitrary bytes to the ".kvo" loader, then replays what loads as the program would. A
// record that loads must be stored and loaded back to the same entries; replayed, a step back
// and a step forward must come back to the position of the run to the end; exported as SGF and
// imported again it keeps its length; arranged twice it is arranged once.
//
// The loader keeps its own limit (a million entries). The harness loads, replays and arranges
// only records of at most 512 entries, as many as the 4 KB inputs of the fuzz runs hold: a file
// of a few bytes that announces hundreds of thousands of (0, 0) entries costs a run most of a
// second and finds nothing that a short record does not, and such inputs would otherwise draw
// the fuzzer to them and slow it to a few runs a second.
#include <cstdlib>
#include <vector>

#include "document/client_doc.h"
#include "document/record_file.h"
#include "sgf/arrangement.h"
#include "sgf/sgf_commands.h"
#include "sgf/sgf_writer.h"

namespace {

// The longest record that the harness loads, replays and arranges; an input that announces more
// (and no more than the loader takes) is passed over.
constexpr uint32_t kMaxEntriesReplayed = 512;

void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// The entry count the file announces, as the loader reads it; nothing for a file too short.
std::optional<uint32_t> AnnouncedCount(std::span<const uint8_t> bytes) {
  if (bytes.size() < 2) {
    return std::nullopt;
  }
  const uint32_t count = bytes[0] | (uint32_t{bytes[1]} << 8);
  if (count != 0xFFFF) {
    return count;
  }
  if (bytes.size() < 6) {
    return std::nullopt;
  }
  return bytes[2] | (uint32_t{bytes[3]} << 8) | (uint32_t{bytes[4]} << 16) |
         (uint32_t{bytes[5]} << 24);
}

void Replay(const MoveRecord& record, BoardSize size) {
  CClientDoc doc;
  doc.m_boardSize = size;
  doc.OnNewDocument();
  doc.m_moves = record;
  doc.RunToEnd();
  Require(static_cast<std::size_t>(doc.m_nMoveCount) == record.GetSize());
  const BoardGrid end = doc.m_board;
  if (doc.CanStepBack()) {
    doc.StepBack();
    doc.StepForward();
    Require(doc.m_board == end);
    doc.RewindToStart();
    doc.StepForward();
  }

  CClientDoc imported;
  imported.m_boardSize = size;
  imported.OnNewDocument();
  const std::string sgf = WriteSgf(record, size);
  const SgfImportResult result =
      ImportSgfBytes(imported, std::span(reinterpret_cast<const uint8_t*>(sgf.data()), sgf.size()));
  Require(!result.message && imported.m_moves.GetSize() == record.GetSize());

  ArrangeGoRecord(imported);
  const MoveRecord once = imported.m_moves;
  ArrangeGoRecord(imported);
  Require(imported.m_moves == once);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const std::optional<uint32_t> announced = AnnouncedCount(bytes);
  if (announced && *announced > kMaxEntriesReplayed && *announced <= kMaxRecordEntries) {
    return -1;  // not worth a run, and kept out of the corpus
  }
  MoveRecord record;
  if (LoadRecord(bytes, record) != LoadStatus::Ok) {
    return 0;
  }
  Require(record.GetSize() <= kMaxRecordEntries);
  const std::vector<uint8_t> stored = StoreRecord(record);
  MoveRecord again;
  Require(LoadRecord(stored, again) == LoadStatus::Ok);
  Require(again == record);
  static constexpr BoardSize kSizes[] = {BoardSize::Lines19, BoardSize::Lines13, BoardSize::Lines9};
  Replay(record, kSizes[size % 3]);
  return 0;
}
