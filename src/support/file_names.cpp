#include "support/file_names.h"

#include <cstdint>
#include <cstdio>
#include <utility>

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

namespace {

// The code point of a character that must be escaped at the start of `rest` and the bytes it
// takes; 0 bytes for a character that may stand as it is.
std::pair<uint32_t, std::size_t> ControlAt(std::string_view rest) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(rest[i]); };
  if (byte(0) < 0x20 || byte(0) == 0x7F) {
    return {byte(0), 1};
  }
  // U+0080 to U+009F.
  if (rest.size() >= 2 && byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) {
    return {byte(1), 2};
  }
  if (rest.size() >= 3 && byte(0) == 0xE2 && (byte(1) == 0x80 || byte(1) == 0x81)) {
    const uint32_t code = 0x2000 + ((byte(1) & 0x3Fu) << 6) + (byte(2) & 0x3Fu);
    // U+2028 to U+202E: the separators and the embeddings and overrides; U+2066 to U+2069:
    // the isolates.
    if ((code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069)) {
      return {code, 3};
    }
  }
  return {0, 0};
}

}  // namespace

std::string ShownFileName(std::string_view name) {
  bool plain = true;
  for (std::size_t i = 0; i < name.size() && plain; ++i) {
    plain = ControlAt(name.substr(i)).second == 0;
  }
  if (plain) {
    return std::string(name);
  }
  std::string shown = "\"";
  for (std::size_t i = 0; i < name.size();) {
    const auto [code, length] = ControlAt(name.substr(i));
    if (length == 0) {
      if (name[i] == '"' || name[i] == '\\') {
        shown += '\\';
      }
      shown += name[i++];
      continue;
    }
    i += length;
    switch (code) {
      case '\n':
        shown += "\\n";
        break;
      case '\t':
        shown += "\\t";
        break;
      case '\r':
        shown += "\\r";
        break;
      default: {
        char escaped[16];
        std::snprintf(escaped, sizeof escaped, code < 0x80 ? "\\x%02X" : "\\u%04X", code);
        shown += escaped;
      }
    }
  }
  return shown + '"';
}
