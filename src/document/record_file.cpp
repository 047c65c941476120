#include "document/record_file.h"

#include <algorithm>
#include <cstring>

namespace {

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
}

uint32_t GetLe(std::span<const uint8_t> in, std::size_t offset, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) {
    value |= static_cast<uint32_t>(in[offset + static_cast<std::size_t>(i)]) << (8 * i);
  }
  return value;
}

}  // namespace

std::vector<uint8_t> StoreRecord(const MoveRecord& record) {
  const std::size_t n = record.GetSize();
  std::vector<uint8_t> out;
  out.reserve(6 + 8 * n);
  if (n < 0xFFFF) {
    PutLe(out, static_cast<uint32_t>(n), 2);
  } else {
    PutLe(out, 0xFFFF, 2);
    PutLe(out, static_cast<uint32_t>(n), 4);
  }
  for (const MoveEntry& e : record.Entries()) {
    PutLe(out, static_cast<uint32_t>(e.x), 4);
    PutLe(out, static_cast<uint32_t>(e.y), 4);
  }
  return out;
}

LoadStatus LoadRecord(std::span<const uint8_t> bytes, MoveRecord& record) {
  record.RemoveAll();
  if (bytes.empty()) {
    return LoadStatus::Ok;
  }
  if (bytes.size() < 2) {
    return LoadStatus::Malformed;
  }
  std::size_t offset = 2;
  uint32_t count = GetLe(bytes, 0, 2);
  if (count == 0xFFFF) {
    if (bytes.size() < 6) {
      return LoadStatus::Malformed;
    }
    count = GetLe(bytes, 2, 4);
    offset = 6;
  }
  if (count > kMaxRecordEntries) {
    return LoadStatus::Malformed;
  }
  if (count == 0) {
    return LoadStatus::Ok;
  }
  record.SetSize(count);
  // Raw entry bytes, as far as the file goes; what it lacks stays zero.
  std::vector<uint8_t> raw(static_cast<std::size_t>(count) * 8, 0);
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
              std::min(raw.size(), bytes.size() - offset), raw.begin());
  for (std::size_t i = 0; i < count; ++i) {
    record.SetAtGrow(i, MoveEntry{static_cast<int32_t>(GetLe(raw, 8 * i, 4)),
                                  static_cast<int32_t>(GetLe(raw, 8 * i + 4, 4))});
  }
  return LoadStatus::Ok;
}
