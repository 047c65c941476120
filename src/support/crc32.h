#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace crc32_detail {

constexpr std::array<uint32_t, 256> MakeTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) {
      c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
    }
    table[n] = c;
  }
  return table;
}

inline constexpr std::array<uint32_t, 256> kTable = MakeTable();

}  // namespace crc32_detail

// The CRC-32 of zlib, PNG and Ethernet (reflected polynomial 0xEDB88320), which tells damaged
// bytes from whole ones. Written here because the page's WebAssembly build has no zlib.
class Crc32 {
 public:
  void Add(std::span<const uint8_t> bytes) {
    for (const uint8_t byte : bytes) {
      m_crc = crc32_detail::kTable[(m_crc ^ byte) & 0xFF] ^ (m_crc >> 8);
    }
  }
  uint32_t Value() const { return ~m_crc; }

 private:
  uint32_t m_crc = 0xFFFFFFFFU;
};
