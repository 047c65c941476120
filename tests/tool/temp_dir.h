#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A fresh folder under /tmp for one test, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string File(const std::string& name) const { return (m_path / name).string(); }
  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// Writes the text, making the folders on the way.
void WriteText(const std::string& path, std::string_view text);
// Every regular file below the folder, by its path relative to it; nothing for a folder that is
// not there.
std::map<std::string, std::vector<uint8_t>> FilesBelow(const std::filesystem::path& folder);
