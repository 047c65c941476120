/*
 * Builds the byte vectors that tests write to files or compare with, and turns bytes back into
 * text, one char for each byte.
 */
#include "record_bytes.h"

namespace {

void AppendLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int count) {
  for (int i = 0; i < count; ++i) {
    bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
}

}  // namespace

std::vector<uint8_t> KvoBytes(const std::vector<Entry>& entries) {
  std::vector<uint8_t> bytes;
  // The count takes two bytes, low byte first: eleven entries begin with 0B 00.
  AppendLittleEndian(bytes, static_cast<uint32_t>(entries.size()), 2);
  for (const auto& [x, y] : entries) {
    AppendLittleEndian(bytes, static_cast<uint32_t>(x), 4);
    AppendLittleEndian(bytes, static_cast<uint32_t>(y), 4);
  }
  return bytes;
}

std::vector<uint8_t> TextBytes(std::string_view text) {
  return {text.begin(), text.end()};
}

std::string BytesText(const std::vector<uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}
