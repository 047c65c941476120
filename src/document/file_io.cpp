#include "document/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return std::nullopt;
  }
  // Reads straight into the vector: the size the file says, and one byte more to see its end
  // where it has grown; devices and pipes that say nothing are read in steps.
  constexpr std::size_t kStep = 65536;
  std::size_t expected = kStep;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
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
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) {
      break;
    }
    filled += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(filled);
  return bytes;
}

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, bool syncToDisk) {
  // Replace the file a link points to, not the link; keep an existing file's mode, and refuse
  // one that may not be written, as writing into it would.
  std::string target = path;
  struct stat existing {};
  bool exists = ::lstat(path.c_str(), &existing) == 0;
  if (exists && S_ISLNK(existing.st_mode)) {
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
      target = resolved;
      std::free(resolved);
    }
    exists = ::stat(target.c_str(), &existing) == 0;
  }
  if (exists && (!S_ISREG(existing.st_mode) || ::access(target.c_str(), W_OK) != 0)) {
    return false;
  }

  // A name of our own with O_EXCL rather than mkstemp, so a new file gets the mode that the
  // umask gives every new file.
  static std::atomic<unsigned> counter{0};
  static const std::string pid = std::to_string(::getpid());
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = target + ".tmp-" + pid + "-" + std::to_string(counter++);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) {
      return false;
    }
  }
  if (fd < 0) {
    return false;
  }
  bool ok = (!exists || ::fchmod(fd, existing.st_mode & 07777) == 0) && WriteAll(fd, bytes) &&
            (!syncToDisk || ::fsync(fd) == 0);
  ok = ::close(fd) == 0 && ok;
  if (ok && std::rename(temp.c_str(), target.c_str()) == 0) {
    return true;
  }
  ::unlink(temp.c_str());
  return false;
}

std::string FileTitle(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}
