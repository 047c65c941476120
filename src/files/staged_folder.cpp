#include "files/staged_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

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

// The private folder open for its lock, without following a link; -1 when it cannot be.
int OpenFolder(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Takes the lock of a private folder open as fd, waiting for it or not; false when another
// holds it or the file system has no locks.
bool TakeLock(int fd, bool wait) {
  while (::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0) {
    if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

// Whether the folder open as fd still has the path: a run that removed it held its lock first.
bool StillAt(int fd, const std::string& path) {
  struct stat held {};
  struct stat named {};
  return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Removes the private folders "STEM" and six characters in `above` that are this user's and
// that no run holds: their runs were killed, since a run lets its lock go only when it ends.
void RemoveDeadStagedFolders(const std::string& above, const std::string& stem) {
  DIR* listing = ::opendir(above.empty() ? "." : above.c_str());
  if (listing == nullptr) {
    return;
  }
  std::vector<std::string> found;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name.size() == stem.size() + 6 && name.starts_with(stem)) {
      found.push_back(above + std::string(name));
    }
  }
  ::closedir(listing);
  for (const std::string& path : found) {
    const int fd = OpenFolder(path);
    if (fd < 0) {
      continue;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() && TakeLock(fd, false) &&
        StillAt(fd, path)) {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
    ::close(fd);
  }
}

// A new private folder from the pattern, open and locked: its path and descriptor, or nothing.
std::optional<std::pair<std::string, int>> MakeLockedFolder(const std::string& pattern) {
  while (true) {
    std::string staged = pattern;
    if (::mkdtemp(staged.data()) == nullptr) {
      return std::nullopt;
    }
    const int fd = OpenFolder(staged);
    if (fd < 0) {
      ::rmdir(staged.c_str());
      return std::nullopt;
    }
    if (!TakeLock(fd, true)) {
      ::close(fd);
      ::rmdir(staged.c_str());
      return std::nullopt;
    }
    // Between mkdtemp and the lock, another run may have found the folder free and removed it.
    if (StillAt(fd, staged)) {
      return std::pair{std::move(staged), fd};
    }
    ::close(fd);
  }
}

}  // namespace

std::optional<StagedFolder> StagedFolder::Make(const std::string& folder) {
  std::string name = folder;
  while (name.size() > 1 && name.back() == '/') {
    name.pop_back();
  }
  if (name.empty() || name == "/") {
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
  const std::string stem = "." + last + ".kavo-";
  RemoveDeadStagedFolders(above, stem);
  struct stat existing {};
  if (::lstat(name.c_str(), &existing) == 0 || errno != ENOENT) {
    return std::nullopt;
  }
  std::optional<std::pair<std::string, int>> staged = MakeLockedFolder(above + stem + "XXXXXX");
  if (!staged) {
    return std::nullopt;
  }
  std::string prefix = folder.back() == '/' ? folder : folder + '/';
  return StagedFolder(std::move(name), std::move(prefix), std::move(staged->first), NewFolderMode(),
                      staged->second);
}

StagedFolder::StagedFolder(StagedFolder&& other) noexcept
    : m_folder(std::move(other.m_folder)),
      m_prefix(std::move(other.m_prefix)),
      m_staged(std::move(other.m_staged)),
      m_mode(other.m_mode),
      m_lock(std::exchange(other.m_lock, -1)) {}

StagedFolder& StagedFolder::operator=(StagedFolder&& other) noexcept {
  if (this != &other) {
    if (m_lock >= 0) {
      ::close(m_lock);
    }
    m_folder = std::move(other.m_folder);
    m_prefix = std::move(other.m_prefix);
    m_staged = std::move(other.m_staged);
    m_mode = other.m_mode;
    m_lock = std::exchange(other.m_lock, -1);
  }
  return *this;
}

StagedFolder::~StagedFolder() {
  if (m_lock >= 0) {
    ::close(m_lock);
  }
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
