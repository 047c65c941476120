#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

// The collections of real SGF files that the tests read. The repository carries a sample of
// them (tests/data/sgf-sample, with the folders engine-games/, ai-games/ and
// encodings-and-samples/); a full collection, named by the environment variable
// KAVO_SGF_CORPUS, holds the same folders with all their files, and may hold pro/ and
// pro-small-boards/ besides. Tests of particular files read the sample; tests that walk a
// whole folder walk the corpus, which is the sample unless KAVO_SGF_CORPUS names another.
namespace sgf_corpus {

inline std::filesystem::path Sample() {
  return KAVO_SGF_SAMPLE_DIR;
}

// KAVO_SGF_CORPUS when it is set, else the sample. The first call says which on the output.
inline const std::filesystem::path& Root() {
  static const std::filesystem::path root = [] {
    const char* named = std::getenv("KAVO_SGF_CORPUS");
    const bool fromEnvironment = named != nullptr && *named != '\0';
    const std::filesystem::path path = fromEnvironment ? std::filesystem::path(named) : Sample();
    std::cout << "SGF corpus walked: " << path.string()
              << (fromEnvironment ? " (from KAVO_SGF_CORPUS)"
                                  : " (the committed sample; KAVO_SGF_CORPUS names another)")
              << std::endl;
    return path;
  }();
  return root;
}

inline bool HasSgfExtension(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".sgf";
}

// The SGF files (.sgf in any case) below the folder, in path order.
inline std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file() && HasSgfExtension(entry.path())) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The SGF files of one folder of the corpus, in path order: none when the corpus has no such
// folder, which the output then says. A corpus that is no folder at all is a failure.
inline std::vector<std::filesystem::path> FilesIn(std::string_view folder) {
  if (!std::filesystem::is_directory(Root())) {
    ADD_FAILURE() << "the SGF corpus " << Root() << " is no folder";
    return {};
  }
  const std::filesystem::path dir = Root() / folder;
  if (!std::filesystem::is_directory(dir)) {
    std::cout << "SGF corpus: no " << folder << "/ in " << Root().string() << std::endl;
    return {};
  }
  return FilesBelow(dir);
}

// Every n-th file, from the first.
inline std::vector<std::filesystem::path> EveryNth(const std::vector<std::filesystem::path>& files,
                                                   std::size_t n) {
  std::vector<std::filesystem::path> chosen;
  for (std::size_t i = 0; i < files.size(); i += n) {
    chosen.push_back(files[i]);
  }
  return chosen;
}

// About `count` files spread evenly over the list (all of them when it holds fewer): the same
// pick from a full folder and from its sample.
inline std::vector<std::filesystem::path> Spread(const std::vector<std::filesystem::path>& files,
                                                 std::size_t count) {
  return EveryNth(files, std::max<std::size_t>(1, files.size() / count));
}

}  // namespace sgf_corpus
