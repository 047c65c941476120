/*
 * Leaves the splitting of names to std::filesystem, so a dot in a folder's name never counts as an
 * extension.
 */
#include "support/file_names.h"

#include "support/text.h"

bool HasExtension(const std::filesystem::path& path, std::string_view extension) {
  return LowerCase(path.extension().string()) == LowerCase(extension);
}

std::string WithDefaultExtension(const std::string& path, std::string_view extension) {
  std::string result = path;
  if (!std::filesystem::path(path).has_extension()) {
    result.append(extension);
  }
  return result;
}
