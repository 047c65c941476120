#include "play/file_kind.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "document/file_io.h"
#include "document/record_file.h"
#include "sgf/sgf_signature.h"

namespace {

// Enough for a byte-order mark, some blanks and "(;", and for the count of a record file.
constexpr std::size_t kHeadBytes = 64;

bool HasSgfExtension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".sgf";
}

}  // namespace

bool OpensAsSgf(const std::string& path) {
  if (HasSgfExtension(path)) {
    return true;
  }
  const std::optional<std::vector<uint8_t>> head = ReadWholeFile(path, kHeadBytes);
  if (!head || !LooksLikeSgf(*head)) {
    return false;
  }
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  const std::optional<uint64_t> whole = WholeRecordFileSize(*head);
  return error || !whole || *whole != size;
}
