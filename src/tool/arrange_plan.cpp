#include "tool/arrange_plan.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>

#include "files/file_io.h"
#include "tool/record_input.h"

namespace fs = std::filesystem;

namespace {

// The output of one input: `relative` is its path below the input folder (a file given by
// itself: its name).
std::string OutputPath(const fs::path& input, const fs::path& relative,
                       const ArrangeOutputs& outputs) {
  if (outputs.file) {
    return *outputs.file;
  }
  if (outputs.folder) {
    return (fs::path(*outputs.folder) / relative)
        .replace_extension(outputs.sgf ? ".sgf" : ".kvo")
        .string();
  }
  return fs::path(input).replace_extension(outputs.sgf ? ".arranged.sgf" : ".kvo").string();
}

// The path of a file found below a folder (".sgf" in some case, which is how the file was
// found) with that extension replaced; built as text, since a collection feels every path
// object.
std::string ReplaceSgfExtension(std::string path, std::string_view extension) {
  path.replace(path.size() - 4, 4, extension);
  return path;
}

// A folder's path as the start of the paths below it.
std::string AsPrefix(const std::string& folder) {
  return folder.empty() || folder.back() == '/' ? folder : folder + '/';
}

// Whether the path is absolute and has no empty, "." or ".." part and no trailing separator:
// then it is its own lexically normal form.
bool IsPlainAbsolute(std::string_view path) {
  if (path.size() < 2 || path[0] != '/' || path[1] == '/' || path.back() == '/') {
    return false;
  }
  std::size_t start = 1;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) {
      end = path.size();
    }
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") {
      return false;
    }
    start = end + 1;
  }
  return true;
}

std::string FolderError(int code) {
  return DescribeFileError(FileError::System(code));
}

// Why an entry named *.sgf, of the type the listing gives, is not arranged; empty for a regular
// file or a link to one.
std::string WhyPassedOver(const std::string& path, unsigned char type) {
  switch (type) {
    case DT_REG:
      return {};
    case DT_LNK:
      break;
    case DT_FIFO:
      return "a named pipe, not a regular file";
    case DT_SOCK:
      return "a socket, not a regular file";
    case DT_CHR:
    case DT_BLK:
      return "a device, not a regular file";
    case DT_UNKNOWN:
      return "cannot be examined";
    default:
      return "not a regular file";
  }
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    switch (errno) {
      case ENOENT:
        return "a link that leads nowhere";
      case ELOOP:
        return "a loop of links";
      default:
        return "a link that cannot be followed: " + FolderError(errno);
    }
  }
  if (S_ISREG(info.st_mode)) {
    return {};
  }
  return S_ISDIR(info.st_mode) ? "a link to a folder, which is not followed"
                               : "a link to something that is not a regular file";
}

// The path of an entry of the folder, joined as std::filesystem joins them.
std::string EntryPath(const std::string& folder, std::string_view name) {
  std::string path;
  path.reserve(folder.size() + 1 + name.size());
  path += folder;
  if (!folder.empty() && folder.back() != '/') {
    path += '/';
  }
  path += name;
  return path;
}

}  // namespace

ArrangePlan::ArrangePlan(std::vector<std::string> inputs, ArrangeOutputs outputs)
    : m_inputs(std::move(inputs)), m_outputs(std::move(outputs)) {
  std::error_code ec;
  if (m_outputs.file && (m_inputs.size() != 1 || fs::is_directory(m_inputs.front(), ec))) {
    m_error = "-o names the output of exactly one input file; use --out-dir for more";
    m_inputs.clear();
    return;
  }
  m_rememberOutputs = m_inputs.size() > 1;
  if (m_rememberOutputs) {
    m_cwd = AsPrefix(fs::current_path(ec).string());
  }
}

bool ArrangePlan::Next(ArrangeJob& job) {
  job = ArrangeJob{};
  while (!m_folders.empty() || m_nextInput < m_inputs.size()) {
    if (m_folders.empty() ? NextInput(job) : NextBelowFolder(job)) {
      MarkTaken(job);
      return true;
    }
  }
  return false;
}

bool ArrangePlan::NextInput(ArrangeJob& job) {
  const std::string& input = m_inputs[m_nextInput++];
  std::error_code ec;
  if (!fs::is_directory(input, ec)) {
    const fs::path path(input);
    job.input = input;
    job.output = OutputPath(path, path.filename(), m_outputs);
    return true;
  }
  std::string reason;
  if (!Enter(input, reason)) {
    job.input = input;
    job.failure = ArrangeFailure::CannotRead;
    job.reason = std::move(reason);
    return true;
  }
  m_inputFolder = input;
  m_inputPrefix = AsPrefix(input);
  return false;
}

// Entries sort as the paths below the folder sort: a folder that can be listed by its name and
// a '/', so that its files come where their paths would; a file, or a folder that cannot be
// listed (a job of its own), by its name alone. Links to folders are not followed, so a link
// cannot lead the walk in a circle; a link to a file is the file. The folder is read as the
// system lists it, the type of each entry from the listing where it tells it.
bool ArrangePlan::Enter(const std::string& folder, std::string& reason) {
  OpenFolder open{folder, {}, 0};
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) {
    reason = FolderError(errno);
    return false;
  }
  int listError = 0;
  while (true) {
    errno = 0;
    const dirent* entry = ::readdir(listing);
    if (entry == nullptr) {
      listError = errno;
      break;
    }
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") {
      continue;
    }
    unsigned char type = entry->d_type;
    if (type == DT_UNKNOWN) {
      struct stat info {};
      if (::lstat(EntryPath(folder, name).c_str(), &info) == 0) {
        type = static_cast<unsigned char>(IFTODT(info.st_mode));
      }
    }
    if (type == DT_DIR) {
      open.entries.push_back({std::string(name) + '/', {}, true, false, {}});
    } else if (IsSgfName(name)) {
      open.entries.push_back(
          {std::string(name), {}, false, false, WhyPassedOver(EntryPath(folder, name), type)});
    }
  }
  ::closedir(listing);
  if (listError != 0) {
    reason = FolderError(listError);
    return false;
  }
  std::vector<FolderEntry>& entries = open.entries;
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.key < b.key; });
  // A folder whose name some file's name continues with a character before '/' ("games" and
  // "games.sgf") would sort after that file if it cannot be listed: it is tried now.
  bool moved = false;
  for (std::size_t i = 1; i < entries.size(); ++i) {
    FolderEntry& entry = entries[i];
    const std::string_view name = std::string_view(entry.key).substr(0, entry.key.size() - 1);
    if (!entry.folder || entries[i - 1].key <= name) {
      continue;
    }
    DIR* probe = ::opendir(EntryPath(folder, name).c_str());
    if (probe == nullptr) {
      entry.unreadable = FolderError(errno);
      entry.key = std::string(name);
      moved = true;
    } else {
      ::closedir(probe);
    }
  }
  if (moved) {
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.key < b.key; });
  }
  // Files whose names differ only in the case of ".sgf" have one output: the first keeps it.
  std::vector<std::pair<std::string_view, std::size_t>> stems;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].folder && entries[i].skipped.empty()) {
      const std::string_view key = entries[i].key;
      stems.emplace_back(key.substr(0, key.size() - 4), i);
    }
  }
  std::sort(stems.begin(), stems.end());
  for (std::size_t i = 1; i < stems.size(); ++i) {
    if (stems[i].first == stems[i - 1].first) {
      entries[stems[i].second].outputTaken = true;
    }
  }
  m_folders.push_back(std::move(open));
  return true;
}

bool ArrangePlan::NextBelowFolder(ArrangeJob& job) {
  OpenFolder& current = m_folders.back();
  if (current.next == current.entries.size()) {
    m_folders.pop_back();
    return false;
  }
  FolderEntry& entry = current.entries[current.next++];
  if (entry.folder) {
    std::string_view name = entry.key;
    if (name.ends_with('/')) {
      name.remove_suffix(1);
    }
    std::string path = EntryPath(current.path, name);
    std::string reason = std::move(entry.unreadable);
    if (!reason.empty() || !Enter(path, reason)) {
      job.input = std::move(path);
      job.failure = ArrangeFailure::CannotRead;
      job.reason = std::move(reason);
      return true;
    }
    return false;
  }
  std::string file = EntryPath(current.path, entry.key);
  if (!entry.skipped.empty()) {
    job.input = std::move(file);
    job.failure = ArrangeFailure::Skipped;
    job.reason = std::move(entry.skipped);
    return true;
  }
  if (m_outputs.folder && file.starts_with(m_inputPrefix)) {
    job.output =
        ReplaceSgfExtension(AsPrefix(*m_outputs.folder) + file.substr(m_inputPrefix.size()),
                            m_outputs.sgf ? ".sgf" : ".kvo");
  } else if (m_outputs.folder) {
    const fs::path path(file);
    job.output = OutputPath(path, path.lexically_relative(m_inputFolder), m_outputs);
  } else {
    job.output = ReplaceSgfExtension(file, m_outputs.sgf ? ".arranged.sgf" : ".kvo");
  }
  job.input = std::move(file);
  if (entry.outputTaken) {
    job.failure = ArrangeFailure::OutputTaken;
  }
  return true;
}

// Paths are compared as written, made absolute and normal; the check against the input files
// themselves is made when the file is written.
void ArrangePlan::MarkTaken(ArrangeJob& job) {
  if (!m_rememberOutputs || job.failure != ArrangeFailure::None) {
    return;
  }
  std::string key = !job.output.empty() && job.output[0] == '/' ? job.output : m_cwd + job.output;
  if (!IsPlainAbsolute(key)) {
    key = fs::path(key).lexically_normal().string();
  }
  if (!m_outputsSeen.insert(std::move(key)).second) {
    job.failure = ArrangeFailure::OutputTaken;
  }
}
