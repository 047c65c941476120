#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Files as the tests write and expect them.

using Entry = std::pair<int32_t, int32_t>;

// A ".kvo" record of fewer than 65535 entries: the 16-bit count, then every entry as two
// 32-bit little-endian integers.
std::vector<uint8_t> KvoBytes(const std::vector<Entry>& entries);

std::vector<uint8_t> TextBytes(std::string_view text);
std::string BytesText(const std::vector<uint8_t>& bytes);
