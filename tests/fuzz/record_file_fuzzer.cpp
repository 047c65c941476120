// Feeds arbitrary bytes to the ".kvo" loader. A record that loads, whole or cut short, must be
// stored and loaded back whole to the same entries.
#include <cstdlib>
#include <vector>

#include "document/record_file.h"

namespace {

void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MoveRecord record;
  if (LoadRecord(std::span<const uint8_t>(data, size), record) == LoadStatus::Malformed) {
    return 0;
  }
  Require(record.GetSize() <= kMaxRecordEntries);
  const std::vector<uint8_t> stored = StoreRecord(record);
  MoveRecord again;
  Require(LoadRecord(stored, again) == LoadStatus::Ok);
  Require(again == record);
  return 0;
}
