#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Why a file could not be read or written: the system's error number, or a limit of the
// program's own.
struct FileError {
  enum class Kind : uint8_t {
    System,          // `code` is the system's error number (ENOENT, EACCES, EISDIR, EEXIST, ...)
    TooLarge,        // the file holds more than `limit` bytes
    NotRegularFile,  // a device, a pipe, a socket: nothing a game is read from
  };
  Kind kind = Kind::System;
  int code = 0;
  std::size_t limit = 0;

  static FileError System(int code) { return {Kind::System, code, 0}; }
  bool IsNotFound() const;

  friend bool operator==(const FileError&, const FileError&) = default;
};

// The reason in a few words, for kavo-tool's messages: "no such file or folder", "permission
// denied", "is a folder", "exists", "not a regular file", "larger than 64 MB", or the system's
// own text.
std::string DescribeFileError(const FileError& error);

// The whole file, or its first maxBytes bytes, opened for reading only; nothing when it cannot
// be opened or read, with the reason in *error when given. Only a regular file is read: a
// folder, a device, a named pipe (which is not waited on) and the kernel's files of /proc and
// /sys are refused before a byte is read.
std::optional<std::vector<uint8_t>> ReadWholeFile(
    const std::string& path, std::size_t maxBytes = std::numeric_limits<std::size_t>::max(),
    FileError* error = nullptr);

// A file that is read whole as the input of a command (an SGF file): as ReadWholeFile, and a
// file of more than maxBytes bytes is refused too.
std::optional<std::vector<uint8_t>> ReadRegularFile(const std::string& path, std::size_t maxBytes,
                                                    FileError& error);

struct WriteOptions {
  // An existing file at the path is replaced; without it an existing path (a file, a folder, a
  // link) is refused with EEXIST, decided by the system at the moment the new file gets its
  // name.
  bool replace = true;
  // Batch work that writes thousands of files may skip the flush to disk.
  bool syncToDisk = true;
  // Without it a link at the path is replaced by the new file, and what it leads to is left
  // alone (a file of the program's own, where a link is nothing the user made).
  bool followLinks = true;
  // The new file's mode in place of the old file's or the one the umask gives (0600 for a file
  // only its user may read).
  std::optional<mode_t> mode = std::nullopt;
};

// Writes the bytes into a file without a name in the target's folder and gives it the target's
// name only once it is whole, so the target is either the old file or the new one, never a
// half-written one, and no temporary file is left behind when the program is stopped at any
// moment; only a replacement passes through a temporary name, for the instant between two
// calls. A link is followed when replacing, unless options say otherwise; an existing file
// keeps its mode, and one that may not be written is refused. False when anything fails, with
// the reason in *error when given.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                         WriteOptions options = {}, FileError* error = nullptr);

// A folder held open (O_PATH) for files opened one after another in it, as batch work opens
// them: most of them in the folder of the one before, whose path is then not walked again.
class HeldFolder {
 public:
  HeldFolder() = default;
  ~HeldFolder();
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;

  // The descriptor of the folder that holds the path's file, and the file's name in it; the
  // descriptor is -1 when the folder cannot be opened (or made first, when `make` is set and
  // the folder and those on the way to it do not exist).
  std::pair<int, const char*> Open(const std::string& path, bool make);
  // Why the last Open gave -1: the system's error number of the step that failed.
  int Failure() const { return m_nFailure; }

 private:
  std::string m_folder;
  int m_folderFd = -1;
  int m_nFailure = 0;
};

// Reads input files one after another as ReadRegularFile does, each opened in the folder held.
// One reader serves one thread.
class FolderReader {
 public:
  std::optional<std::vector<uint8_t>> Read(const std::string& path, std::size_t maxBytes,
                                           FileError& error);

 private:
  HeldFolder m_folder;
};

// Writes new files one after another, into the folder held: a file is made, written and named
// without a walk of its path, and folders that do not exist yet are made. Each file is whole
// before it has its name, as with WriteFileAtomically (which replacements, and systems without
// nameless files, go through); nothing is flushed to disk. One writer serves one thread.
class FolderWriter {
 public:
  // As WriteFileAtomically, after making the folders on the way to the path.
  bool Write(const std::string& path, std::span<const uint8_t> bytes, bool replace,
             FileError& error);
  // As Write, into a folder that no one else looks into until the work is done (a
  // StagedFolder): a file that is not there yet is made under its name and written there, and
  // taken away again when it cannot be written whole.
  bool WritePrivate(const std::string& path, std::span<const uint8_t> bytes, bool replace,
                    FileError& error);

 private:
  HeldFolder m_folder;
};

// The file's name without its folder.
std::string FileTitle(const std::string& path);
