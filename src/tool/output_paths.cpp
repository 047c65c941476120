/*
 * Swaps extensions as text alone, but compares two paths by asking the file system.
 */
#include "tool/output_paths.h"

#include <filesystem>
#include <system_error>

std::string WithExtension(const std::string& path, std::string_view extension) {
  return std::filesystem::path(path).replace_extension(extension).string();
}

bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code ignored;
  // A failed lookup gives false instead of an exception.
  return std::filesystem::equivalent(a, b, ignored);
}
