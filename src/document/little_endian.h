#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The record file's integers: little-endian, of 2 or 4 bytes.

// Writes the value's low bytes at `at` and returns where the next bytes go.
inline uint8_t* PutLe(uint8_t* at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    *at++ = static_cast<uint8_t>(value >> (8 * i));
  }
  return at;
}

inline uint32_t GetLe(std::span<const uint8_t> in, std::size_t offset, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) {
    value |= static_cast<uint32_t>(in[offset + static_cast<std::size_t>(i)]) << (8 * i);
  }
  return value;
}
