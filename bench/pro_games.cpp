/*
 * Loads the SGF files under the shared pro folder and turns them into move records, in two stages
 * that each run once and keep their result for the life of the process. The records are built from
 * the cached bytes, so asking for them first also reads the files.
 */
#include "pro_games.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "document/file_io.h"
#include "rules/board_grid.h"
#include "sgf/sgf_reader.h"

const std::vector<std::vector<uint8_t>>& ProGameFiles() {
  static const std::vector<std::vector<uint8_t>> files = [] {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(KAVO_SHARED_SGF_DIR) + "/pro")) {
      if (entry.is_regular_file()) {
        paths.push_back(entry.path());
      }
    }
    // Directory iteration has no fixed order; sorting gives the same sequence of games on each
    // run.
    std::sort(paths.begin(), paths.end());
    std::vector<std::vector<uint8_t>> bytes;
    for (const auto& path : paths) {
      if (auto content = ReadWholeFile(path.string())) {
        bytes.push_back(std::move(*content));
      }
    }
    return bytes;
  }();
  return files;
}

const std::vector<MoveRecord>& ProGameRecords() {
  static const std::vector<MoveRecord> records = [] {
    std::vector<MoveRecord> games;
    const Point pass = PassPoint(BoardSize::Lines19);
    for (const auto& bytes : ProGameFiles()) {
      const auto game = ReadSgf(bytes);
      // A game that does not parse is left out, so an index here need not match the one in
      // ProGameFiles.
      if (!game) {
        continue;
      }
      MoveRecord record;
      for (const SgfMove& move : game->moves) {
        record.Append(move.point.value_or(pass));
      }
      games.push_back(std::move(record));
    }
    return games;
  }();
  return records;
}
