#include "play/file_kind.h"

#include <filesystem>
#include <system_error>

#include "document/record_file.h"
#include "document/record_notes.h"
#include "files/file_io.h"
#include "messages/window_texts.h"
#include "sgf/sgf_signature.h"
#include "support/file_names.h"

namespace {

// Enough for a byte-order mark, some blanks and "(;", and for the count of a record file.
constexpr std::size_t kHeadBytes = 64;

}  // namespace

bool OpensAsSgf(const std::string& path) {
  if (HasExtension(path, shell::kSgfExtension)) {
    return true;
  }
  const std::optional<std::vector<uint8_t>> head = ReadWholeFile(path, kHeadBytes);
  if (!head || !LooksLikeSgf(*head)) {
    return false;
  }
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  const std::optional<uint64_t> whole = WholeRecordFileSize(*head);
  if (error || !whole || *whole > size) {
    return true;
  }
  if (*whole == size) {
    return false;
  }
  // A record followed by its game information and comments is a record all the same.
  const std::optional<std::vector<uint8_t>> bytes =
      ReadWholeFile(path, static_cast<std::size_t>(*whole) + kNotesTagBytes);
  return !bytes || !BeginsNotes(AfterRecord(*bytes));
}
