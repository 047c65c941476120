#include "files/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/magic.h>
#include <sys/statfs.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void Report(FileError* error, const FileError& what) {
  if (error != nullptr) {
    *error = what;
  }
}

// Fails with the system's error number of the moment.
bool Fail(FileError* error) {
  Report(error, FileError::System(errno));
  return false;
}

// Reads an open regular file to its end, at most maxBytes: straight into the vector, the size
// the file says and one byte more to see its end where it has grown; a file that says it is
// empty is read in steps.
std::optional<std::vector<uint8_t>> ReadOpenFile(int fd, const struct stat& info,
                                                 std::size_t maxBytes, FileError* error) {
  constexpr std::size_t kStep = 65536;
  std::size_t expected = kStep;
  const bool sized = info.st_size > 0;
  if (sized) {
    expected = static_cast<std::size_t>(info.st_size) + 1;
  }
  std::vector<uint8_t> bytes(std::min(expected, maxBytes));
  std::size_t filled = 0;
  while (filled < maxBytes) {
    if (filled == bytes.size()) {
      bytes.resize(std::min(bytes.size() + kStep, maxBytes));
    }
    const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      Fail(error);
      return std::nullopt;
    }
    if (n == 0) {
      break;
    }
    filled += static_cast<std::size_t>(n);
    // A file that tells its size and gives less than was asked for (its size and one byte) is
    // at its end: no read to learn it.
    if (sized && filled < bytes.size()) {
      break;
    }
  }
  bytes.resize(filled);
  return bytes;
}

// Closes the descriptor when it goes.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : m_fd(fd) {}
  ~FileDescriptor() {
    if (m_fd >= 0) {
      ::close(m_fd);
    }
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return m_fd; }
  // Closes now; false when the close reports a failed write.
  bool Close() {
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int m_fd;
};

// A name beside the target that no other file has yet: the target's name with the process and
// a counter.
std::string TemporaryName(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  static const std::string pid = std::to_string(::getpid());
  return target + ".tmp-" + pid + "-" + std::to_string(counter++);
}

// Set once a link through the descriptor itself has been refused: the process lacks the
// privilege, and every later file goes through /proc at once.
std::atomic<bool> g_emptyPathRefused{false};

// Gives the nameless file of fd the name `name` in the folder of dirfd (AT_FDCWD: the name as
// it is); the name must not exist. The link through the descriptor itself needs
// CAP_DAC_READ_SEARCH on older systems; the one through /proc needs no privilege but looks up a
// path of its own.
int LinkNameless(int fd, int dirfd, const char* name) {
  if (!g_emptyPathRefused.load(std::memory_order_relaxed)) {
    if (::linkat(fd, "", dirfd, name, AT_EMPTY_PATH) == 0) {
      return 0;
    }
    if (errno == EEXIST) {
      return EEXIST;
    }
    if (errno == ENOENT || errno == EPERM) {
      g_emptyPathRefused.store(true, std::memory_order_relaxed);
    }
  }
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, self.c_str(), dirfd, name, AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// The nameless file gets the target's name: at once when nothing may be replaced, else through
// a temporary name and a rename over the target.
bool NameTheFile(int fd, const std::string& target, bool replace, FileError* error) {
  if (!replace) {
    const int failure = LinkNameless(fd, AT_FDCWD, target.c_str());
    errno = failure;
    return failure == 0 || Fail(error);
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string temp = TemporaryName(target);
    const int failure = LinkNameless(fd, AT_FDCWD, temp.c_str());
    if (failure == EEXIST) {
      continue;
    }
    if (failure != 0) {
      errno = failure;
      return Fail(error);
    }
    if (std::rename(temp.c_str(), target.c_str()) == 0) {
      return true;
    }
    const int renameFailure = errno;
    ::unlink(temp.c_str());
    errno = renameFailure;
    return Fail(error);
  }
  errno = EEXIST;
  return Fail(error);
}

// Where the system has no nameless files: a named temporary beside the target, renamed over it
// or, when nothing may be replaced, linked to the target's name and removed.
bool WriteThroughNamedFile(const std::string& target, std::span<const uint8_t> bytes,
                           std::optional<mode_t> mode, WriteOptions options, FileError* error) {
  // A name of our own with O_EXCL rather than mkstemp, so a new file gets the mode that the
  // umask gives every new file.
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = TemporaryName(target);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode.value_or(0666));
    if (fd < 0 && errno != EEXIST) {
      return Fail(error);
    }
  }
  if (fd < 0) {
    return Fail(error);
  }
  FileDescriptor file(fd);
  bool ok = (!mode || ::fchmod(fd, *mode) == 0) && WriteAll(fd, bytes) &&
            (!options.syncToDisk || ::fsync(fd) == 0);
  int failure = ok ? 0 : errno;
  if (!file.Close() && ok) {
    ok = false;
    failure = errno;
  }
  if (ok) {
    ok = options.replace ? std::rename(temp.c_str(), target.c_str()) == 0
                         : ::link(temp.c_str(), target.c_str()) == 0;
    failure = ok ? 0 : errno;
    if (ok && options.replace) {
      return true;
    }
  }
  ::unlink(temp.c_str());
  errno = failure;
  return ok || Fail(error);
}

// Makes the folder and those on the way to it; one that exists already is no failure.
bool MakeFolders(const std::string& folder) {
  if (::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST) {
    return true;
  }
  const std::size_t slash = folder.find_last_of('/');
  if (errno != ENOENT || slash == std::string::npos || slash == 0) {
    return false;
  }
  return MakeFolders(folder.substr(0, slash)) &&
         (::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST);
}

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? std::string(".") : folder;
}

}  // namespace

bool FileError::IsNotFound() const {
  return kind == Kind::System && code == ENOENT;
}

std::string DescribeFileError(const FileError& error) {
  switch (error.kind) {
    case FileError::Kind::TooLarge:
      return "larger than " + std::to_string(error.limit >> 20) + " MB";
    case FileError::Kind::NotRegularFile:
      return "not a regular file";
    case FileError::Kind::System:
      break;
  }
  switch (error.code) {
    case ENOENT:
      return "no such file or folder";
    case EACCES:
    case EPERM:
      return "permission denied";
    case EISDIR:
      return "is a folder";
    case ENOTDIR:
      return "a part of the path is not a folder";
    case EEXIST:
      return "exists";
    case ENOSPC:
      return "no space left on the device";
    case EROFS:
      return "the file system is read-only";
    default:
      break;
  }
  return std::strerror(error.code);
}

namespace {

// Files of the kernel's own file systems (/proc, /sys) call themselves regular, tell no size or
// a made-up one, and change from one read to the next: nothing is read from them as a file.
bool IsKernelFile(int fd) {
#ifdef __linux__
  struct statfs where {};
  if (::fstatfs(fd, &where) != 0) {
    return false;
  }
  switch (static_cast<unsigned long>(where.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case BPF_FS_MAGIC:
      return true;
    default:
      return false;
  }
#else
  (void)fd;
  return false;
#endif
}

// Reads the file `name` in the folder of folderFd (AT_FDCWD: the name as it is) when it is a
// regular file: whole when it holds at most maxBytes, else its first maxBytes, or nothing with
// refuseLarger.
std::optional<std::vector<uint8_t>> ReadRegularFileAt(int folderFd, const char* name,
                                                      std::size_t maxBytes, bool refuseLarger,
                                                      FileError& error) {
  // O_NONBLOCK: opening a named pipe must not wait for a writer before it is refused.
  const int fd = ::openat(folderFd, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    Fail(&error);
    return std::nullopt;
  }
  FileDescriptor file(fd);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    Fail(&error);
    return std::nullopt;
  }
  if (S_ISDIR(info.st_mode)) {
    error = FileError::System(EISDIR);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode) || IsKernelFile(fd)) {
    error = {FileError::Kind::NotRegularFile, 0, 0};
    return std::nullopt;
  }
  if (!refuseLarger) {
    return ReadOpenFile(fd, info, maxBytes, &error);
  }
  if (static_cast<uint64_t>(info.st_size) > maxBytes) {
    error = {FileError::Kind::TooLarge, 0, maxBytes};
    return std::nullopt;
  }
  // A file that grows while it is read stops at the limit plus one byte, and is refused too.
  std::optional<std::vector<uint8_t>> bytes = ReadOpenFile(fd, info, maxBytes + 1, &error);
  if (bytes && bytes->size() > maxBytes) {
    error = {FileError::Kind::TooLarge, 0, maxBytes};
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::size_t maxBytes,
                                                  FileError* error) {
  FileError failure;
  std::optional<std::vector<uint8_t>> bytes =
      ReadRegularFileAt(AT_FDCWD, path.c_str(), maxBytes, false, failure);
  if (!bytes) {
    Report(error, failure);
  }
  return bytes;
}

std::optional<std::vector<uint8_t>> ReadRegularFile(const std::string& path, std::size_t maxBytes,
                                                    FileError& error) {
  return ReadRegularFileAt(AT_FDCWD, path.c_str(), maxBytes, true, error);
}

namespace {

bool WriteNewFile(const std::string& path, std::span<const uint8_t> bytes, WriteOptions options,
                  FileError* error) {
  // Replace the file a link points to, not the link (unless links are not followed); keep an
  // existing file's mode, and refuse one that may not be written, as writing into it would. A
  // file that may replace nothing needs no look first: the link that names it fails with EEXIST
  // when anything has the name.
  std::string target = path;
  struct stat existing {};
  bool exists = options.replace && ::lstat(path.c_str(), &existing) == 0;
  const bool linkReplaced = exists && S_ISLNK(existing.st_mode) && !options.followLinks;
  if (exists && S_ISLNK(existing.st_mode) && options.followLinks) {
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
      target = resolved;
      std::free(resolved);
    }
    exists = ::stat(target.c_str(), &existing) == 0;
  }
  if (exists && !linkReplaced && S_ISDIR(existing.st_mode)) {
    errno = EISDIR;
    return Fail(error);
  }
  if (exists && !linkReplaced &&
      (!S_ISREG(existing.st_mode) || ::access(target.c_str(), W_OK) != 0)) {
    if (S_ISREG(existing.st_mode)) {
      return Fail(error);
    }
    Report(error, {FileError::Kind::NotRegularFile, 0, 0});
    return false;
  }
  std::optional<mode_t> mode = options.mode;
  if (!mode && exists && !linkReplaced) {
    mode = existing.st_mode & 07777;
  }

  const int fd =
      ::open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode.value_or(0666));
  if (fd < 0) {
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
      return WriteThroughNamedFile(target, bytes, mode, options, error);
    }
    return Fail(error);
  }
  FileDescriptor file(fd);
  if (!((!mode || ::fchmod(fd, *mode) == 0) && WriteAll(fd, bytes) &&
        (!options.syncToDisk || ::fsync(fd) == 0))) {
    return Fail(error);
  }
  // A new file takes its name at once; only one that replaces another passes through a
  // temporary name (and so does a new one that another program created meanwhile).
  bool named = NameTheFile(fd, target, options.replace && exists, error);
  if (!named && options.replace && !exists && error->code == EEXIST) {
    named = NameTheFile(fd, target, true, error);
  }
  if (!named) {
    // Neither /proc nor the privilege to link a descriptor: the file is written again, named.
    if ((error->code == ENOENT || error->code == EPERM) && ::access("/proc/self/fd", F_OK) != 0) {
      return WriteThroughNamedFile(target, bytes, mode, options, error);
    }
    return false;
  }
  return file.Close() || Fail(error);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                         WriteOptions options, FileError* error) {
  FileError failure;
  if (WriteNewFile(path, bytes, options, &failure)) {
    return true;
  }
  Report(error, failure);
  return false;
}

HeldFolder::~HeldFolder() {
  if (m_folderFd >= 0) {
    ::close(m_folderFd);
  }
}

std::pair<int, const char*> HeldFolder::Open(const std::string& path, bool make) {
  const std::size_t slash = path.find_last_of('/');
  const std::string_view folder = slash == std::string::npos ? std::string_view(".")
                                  : slash == 0               ? std::string_view("/")
                                               : std::string_view(path).substr(0, slash);
  const char* name = slash == std::string::npos ? path.c_str() : path.c_str() + slash + 1;
  if (m_folderFd >= 0 && folder == m_folder) {
    return {m_folderFd, name};
  }
  if (m_folderFd >= 0) {
    ::close(m_folderFd);
  }
  m_folder = folder;
  constexpr int kFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
  m_folderFd = ::open(m_folder.c_str(), kFlags);
  if (m_folderFd < 0 && make && errno == ENOENT && MakeFolders(m_folder)) {
    m_folderFd = ::open(m_folder.c_str(), kFlags);
  }
  m_nFailure = m_folderFd < 0 ? errno : 0;
  return {m_folderFd, name};
}

std::optional<std::vector<uint8_t>> FolderReader::Read(const std::string& path,
                                                       std::size_t maxBytes, FileError& error) {
  // A folder that cannot be opened, and a path that ends in '/', give their reason through
  // the path.
  const auto [folderFd, name] = m_folder.Open(path, false);
  if (folderFd < 0 || *name == '\0') {
    return ReadRegularFile(path, maxBytes, error);
  }
  return ReadRegularFileAt(folderFd, name, maxBytes, true, error);
}

bool FolderWriter::Write(const std::string& path, std::span<const uint8_t> bytes, bool replace,
                         FileError& error) {
  const WriteOptions options{.replace = replace, .syncToDisk = false};
  const auto [folderFd, name] = m_folder.Open(path, true);
  // A folder that cannot be made or opened fails the write with its own reason (a folder above
  // that may not be written, rather than the missing folder that follows from it).
  if (folderFd < 0) {
    error = FileError::System(m_folder.Failure());
    return false;
  }
  // A replacement and a system without nameless files take the way by the path.
  if (replace) {
    return WriteFileAtomically(path, bytes, options, &error);
  }
  const int fd = ::openat(folderFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) {
    return WriteFileAtomically(path, bytes, options, &error);
  }
  FileDescriptor file(fd);
  if (!WriteAll(fd, bytes)) {
    return Fail(&error);
  }
  const int failure = LinkNameless(fd, folderFd, name);
  if (failure == EEXIST) {
    error = FileError::System(EEXIST);
    return false;
  }
  if (failure != 0) {
    return WriteFileAtomically(path, bytes, options, &error);
  }
  return file.Close() || Fail(&error);
}

bool FolderWriter::WritePrivate(const std::string& path, std::span<const uint8_t> bytes,
                                bool replace, FileError& error) {
  const auto [folderFd, name] = m_folder.Open(path, true);
  if (folderFd < 0) {
    return Write(path, bytes, replace, error);
  }
  const int fd = ::openat(folderFd, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    // Only what is to be replaced goes the long way.
    return errno == EEXIST && replace ? Write(path, bytes, replace, error) : Fail(&error);
  }
  FileDescriptor file(fd);
  if (WriteAll(fd, bytes) && file.Close()) {
    return true;
  }
  Fail(&error);
  ::unlinkat(folderFd, name, 0);
  return false;
}

std::string FileTitle(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}
