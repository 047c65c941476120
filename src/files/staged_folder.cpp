#include "files/staged_folder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string_view>

namespace {

// Whether the relative path climbs out of where it starts.
bool HasParentStep(std::string_view path) {
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    if (path.substr(start, slash - start) == "..") {
      return true;
    }
    start = slash + 1;
  }
  return false;
}

// The mode that mkdir(path, 0777) gives now. The umask can only be read by setting it; the
// folder is staged before any thread that makes files starts.
mode_t NewFolderMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0777 & ~mask;
}

}  // namespace

std::optional<StagedFolder> StagedFolder::Make(const std::string& folder) {
  std::string name = folder;
  while (name.size() > 1 && name.back() == '/') {
    name.pop_back();
  }
  struct stat existing {};
  if (name.empty() || name == "/" || ::lstat(name.c_str(), &existing) == 0 || errno != ENOENT) {
    return std::nullopt;
  }
  const std::size_t slash = name.find_last_of('/');
  const std::string above = slash == std::string::npos ? std::string()
                            : slash == 0               ? std::string("/")
                                                       : name.substr(0, slash + 1);
  const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
  if (last == "." || last == "..") {
    return std::nullopt;
  }
  std::string staged = above + "." + last + ".kavo-XXXXXX";
  if (::mkdtemp(staged.data()) == nullptr) {
    return std::nullopt;
  }
  std::string prefix = folder.back() == '/' ? folder : folder + '/';
  return StagedFolder(std::move(name), std::move(prefix), std::move(staged), NewFolderMode());
}

std::optional<std::string> StagedFolder::Staged(const std::string& path) const {
  if (!path.starts_with(m_prefix)) {
    return std::nullopt;
  }
  const std::string_view below = std::string_view(path).substr(m_prefix.size());
  if (below.empty() || HasParentStep(below)) {
    return std::nullopt;
  }
  std::string staged;
  staged.reserve(m_staged.size() + 1 + below.size());
  staged += m_staged;
  staged += '/';
  staged += below;
  return staged;
}

bool StagedFolder::Finish(FileError& error) {
  if (::rmdir(m_staged.c_str()) == 0) {
    return true;
  }
  if (::chmod(m_staged.c_str(), m_mode) != 0) {
    error = FileError::System(errno);
    return false;
  }
  // Never over anything that took the name meanwhile, an empty folder included.
  if (::renameat2(AT_FDCWD, m_staged.c_str(), AT_FDCWD, m_folder.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  // A file system that cannot refuse to replace: a plain rename, which would replace no more
  // than an empty folder, once nothing has the name.
  struct stat existing {};
  if (errno == EINVAL && ::lstat(m_folder.c_str(), &existing) != 0 && errno == ENOENT &&
      std::rename(m_staged.c_str(), m_folder.c_str()) == 0) {
    return true;
  }
  error = FileError::System(errno);
  return false;
}
