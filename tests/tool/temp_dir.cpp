/*
 * Gives a test a folder of its own and the helpers that write files and read them back as raw
 * bytes. The constructor creates the folder and the destructor deletes it, so paths taken from it
 * are good only while the object lives.
 */
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kavo-tool-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so `pattern` must be writable and holds the real name
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot create a temporary folder";
  }
  m_path = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(m_path, ignored);
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void WriteText(const std::string& path, std::string_view text) {
  // An ofstream creates the file but not its folders.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  WriteBytes(path, {text.begin(), text.end()});
}

std::map<std::string, std::vector<uint8_t>> FilesBelow(const std::filesystem::path& folder) {
  std::map<std::string, std::vector<uint8_t>> files;
  if (!std::filesystem::exists(folder)) {
    return files;
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[entry.path().lexically_relative(folder).string()] = ReadBytes(entry.path().string());
    }
  }
  return files;
}
