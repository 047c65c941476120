/*
 * Supplies the SGF games other code measures, in three stages that each build on the one before: a
 * folder, the bytes of its files, and the records parsed from those bytes. Each stage is a
 * function-local static, so the work happens once, on the first call, and later calls return the
 * same object; a benchmark should therefore make that call outside its timed loop.
 */
#include "sgf_games.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/file_io.h"
#include "rules/board_grid.h"
#include "sgf/sgf_reader.h"

const std::filesystem::path& GamesFolder() {
  static const std::filesystem::path folder = [] {
    const char* named = std::getenv("KAVO_BENCH_GAMES");
    // An empty variable counts as unset, so the sample folder is used then too.
    return named != nullptr && *named != '\0'
               ? std::filesystem::path(named)
               : std::filesystem::path(KAVO_SGF_SAMPLE_DIR) / "ai-games";
  }();
  return folder;
}

const std::vector<std::vector<uint8_t>>& GameFiles() {
  static const std::vector<std::vector<uint8_t>> files = [] {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GamesFolder())) {
      std::string extension = entry.path().extension().string();
      // Lowercased so that "GAME.SGF" is taken as well; the unsigned char parameter keeps bytes
      // above 127 from reaching tolower as negative values, which is undefined.
      std::transform(extension.begin(), extension.end(), extension.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (entry.is_regular_file() && extension == ".sgf") {
        paths.push_back(entry.path());
      }
    }
    // Directory iteration order is unspecified; sorting makes the game order repeatable between
    // runs.
    std::sort(paths.begin(), paths.end());
    std::vector<std::vector<uint8_t>> bytes;
    for (const auto& path : paths) {
      // A file that yields no content is skipped, so the list can be shorter than the paths.
      if (auto content = ReadWholeFile(path.string())) {
        bytes.push_back(std::move(*content));
      }
    }
    return bytes;
  }();
  return files;
}

const std::vector<MoveRecord>& GameRecords() {
  static const std::vector<MoveRecord> records = [] {
    std::vector<MoveRecord> games;
    const Point pass = PassPoint(BoardSize::Lines19);
    for (const auto& bytes : GameFiles()) {
      const auto game = ReadSgf(bytes);
      // Unparsed files leave no gap, so an index here need not match the one in GameFiles().
      if (!game) {
        continue;
      }
      MoveRecord record;
      for (const SgfMove& move : game->moves) {
        // A move without a point is stored as the 19-line pass point, whatever board size the game
        // itself has.
        record.Append(move.point.value_or(pass));
      }
      games.push_back(std::move(record));
    }
    return games;
  }();
  return records;
}
