#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "files/file_io.h"

// A folder that does not exist yet, built under a private name beside it (".NAME.kavo-XXXXXX",
// mode 0700) and given its name when the work is done: until then no other user sees a file in
// it and it has no name anyone looks for, so its files may be written under their own names at
// once, without the nameless file and the link that a folder others see needs for every file.
class StagedFolder {
 public:
  // Nothing when anything has the folder's name already, or the private one cannot be made
  // beside it (the folder above does not exist, the name is too long, ...).
  static std::optional<StagedFolder> Make(const std::string& folder);

  // Where a path below the folder (the folder as given and a '/', then a path without a ".."
  // step) is written meanwhile; nothing for any other path.
  std::optional<std::string> Staged(const std::string& path) const;
  const std::string& Path() const { return m_staged; }

  // Gives the private folder the mode that a folder made now would get, then the folder's
  // name, unless nothing was written into it: then it goes. False, with the reason, when the
  // name was taken meanwhile or cannot be given; the files stay where they are.
  bool Finish(FileError& error);

 private:
  StagedFolder(std::string folder, std::string prefix, std::string staged, mode_t mode)
      : m_folder(std::move(folder)),
        m_prefix(std::move(prefix)),
        m_staged(std::move(staged)),
        m_mode(mode) {}

  std::string m_folder;  // without a '/' at the end
  std::string m_prefix;  // the folder as given, ending in '/'
  std::string m_staged;
  mode_t m_mode;
};
