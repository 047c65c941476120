/*
 * Takes one planned job from SGF bytes to an arranged file on disk. A job that already failed in
 * planning comes straight back; otherwise the input is read, imported into the caller's reused
 * document, arranged there and written as record bytes or SGF text. A step that fails sets the
 * failure and ends the work, so nothing is written unless the import succeeded. The counts are
 * filled in before the write and stay set when it fails.
 */
#include "tool/arrange_file.h"

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "arrangement/arrangement.h"
#include "document/record_file.h"
#include "files/file_io.h"
#include "messages/message_texts.h"
#include "sgf/sgf_commands.h"
#include "sgf/sgf_writer.h"
#include "tool/record_input.h"

namespace {

// Serialises the document as it stands, so the call has to come after ArrangeGoRecord.
std::vector<uint8_t> OutputBytes(const CClientDoc& doc, bool sgf) {
  if (!sgf) {
    return StoreRecord(doc.GetMoves());
  }
  const std::string text = WriteSgf(doc.GetMoves(), doc.GetBoardSize());
  return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace

ArrangedFile ArrangeFile(CClientDoc& doc, ArrangeFolders& files, const ArrangeJob& job,
                         std::optional<BoardSize> size, const ArrangeOutputs& outputs,
                         InputIdentities& inputs) {
  ArrangedFile result;
  result.failure = job.failure;
  if (result.failure != ArrangeFailure::None) {
    result.reason = job.reason;
    return result;
  }
  // An output that may replace a file must not replace an input. One that may not is never
  // written over an existing file; only its failure must then say whether that is an input.
  if (outputs.MayReplace() && inputs.IsInput(job.output)) {
    result.failure = ArrangeFailure::OutputIsInput;
    return result;
  }
  FileError error;
  const std::optional<std::vector<uint8_t>> bytes =
      files.reader.Read(job.input, kMaxSgfFileBytes, error);
  if (!bytes) {
    result.failure = ArrangeFailure::CannotRead;
    result.reason = DescribeFileError(error);
    return result;
  }
  const SgfImportResult imported = ImportIntoNewDocument(doc, *bytes, size);
  if (imported.message) {
    // The kind of failure is read off the message text: kRecordTooLong gives TooLong, any other
    // message NoGame.
    const bool tooLong = imported.message->text == texts::kRecordTooLong;
    result.failure = tooLong ? ArrangeFailure::TooLong : ArrangeFailure::NoGame;
    result.reason = imported.message->reason;
    return result;
  }
  result.setupStones = imported.hasSetupStones;
  // Taken before arranging, so it counts the entries as imported.
  result.moves = doc.GetMoves().GetSize();
  result.passes = ArrangeGoRecord(doc).passesMade;
  // Without a staged folder, or when Staged gives no path for this output, the bytes go to
  // job.output itself.
  const std::optional<std::string> staged =
      files.staged != nullptr ? files.staged->Staged(job.output) : std::nullopt;
  const std::vector<uint8_t> output = OutputBytes(doc, outputs.sgf);
  const bool written = staged
                           ? files.writer.WritePrivate(*staged, output, outputs.MayReplace(), error)
                           : files.writer.Write(job.output, output, outputs.MayReplace(), error);
  if (!written) {
    const bool exists = error.kind == FileError::Kind::System && error.code == EEXIST;
    if (exists) {
      result.failure =
          inputs.IsInput(job.output) ? ArrangeFailure::OutputIsInput : ArrangeFailure::OutputExists;
    } else {
      result.failure = ArrangeFailure::CannotWrite;
      result.reason = DescribeFileError(error);
    }
  }
  return result;
}
