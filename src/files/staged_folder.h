#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "files/file_io.h"

// A folder that does not exist yet, built under a private name beside it (".NAME.kavo-XXXXXX",
// mode 0700) and given its name when the work is done: until then no other user sees a file in
// it and it has no name anyone looks for, so its files may be written under their own names at
// once, without the nameless file and the link that a folder others see needs for every file.
//
// While it lives it holds a lock (flock) on the private folder, which the system lets go when
// the process ends in any way: a private folder of the same name that nobody holds was left by
// a run that was killed, and the next one removes it.
class StagedFolder {
 public:
  // Nothing when anything has the folder's name already, or the private one cannot be made
  // beside it (the folder above does not exist, the name is too long, ...). Removes first the
  // private folders of this name, of this user, that no living run holds.
  static std::optional<StagedFolder> Make(const std::string& folder);

  StagedFolder(StagedFolder&& other) noexcept;
  StagedFolder& operator=(StagedFolder&& other) noexcept;
  StagedFolder(const StagedFolder&) = delete;
  StagedFolder& operator=(const StagedFolder&) = delete;
  ~StagedFolder();

  // Where a path below the folder (the folder as given and a '/', then a path without a ".."
  // step) is written meanwhile; nothing for any other path.
  std::optional<std::string> Staged(const std::string& path) const;
  const std::string& Path() const { return m_staged; }

  // Gives the private folder the mode that a folder made now would get, then the folder's
  // name, unless nothing was written into it: then it goes. False, with the reason, when the
  // name was taken meanwhile or cannot be given; the files stay where they are.
  bool Finish(FileError& error);

 private:
  StagedFolder(std::string folder, std::string prefix, std::string staged, mode_t mode, int lock)
      : m_folder(std::move(folder)),
        m_prefix(std::move(prefix)),
        m_staged(std::move(staged)),
        m_mode(mode),
        m_lock(lock) {}

  std::string m_folder;  // without a '/' at the end
  std::string m_prefix;  // the folder as given, ending in '/'
  std::string m_staged;
  mode_t m_mode;
  int m_lock;  // the private folder's descriptor, which holds the lock; -1 once moved away
};
