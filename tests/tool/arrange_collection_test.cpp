// kavo-tool arrange over a whole collection of real SGF files (the corpus of
// tests/support/sgf_corpus.h), with two jobs: every file that holds a game is arranged on the
// board it chooses, exactly the others are named, and the summary counts what was written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "document/record_file.h"
#include "files/file_io.h"
#include "sgf/sgf_reader.h"
#include "support/sgf_corpus.h"
#include "support/temp_dir.h"
#include "tool_process.h"

namespace {

namespace fs = std::filesystem;

// The number after "LABEL: " in the summary.
std::size_t SummaryCount(const std::string& out, const std::string& label) {
  const std::size_t at = out.find("\n" + label + ": ");
  const std::size_t start = at == std::string::npos ? out.find(label + ": ") : at + 1;
  EXPECT_NE(start, std::string::npos) << label << " missing in " << out;
  return std::stoul(out.substr(start + label.size() + 2));
}

// The files that the report names as failed, with the reason given.
std::vector<std::string> NamedAs(const std::string& err, const std::string& reason) {
  const std::string prefix = "kavo-tool arrange: ";
  const std::string suffix = ": " + reason;
  std::vector<std::string> names;
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(prefix) && line.ends_with(suffix)) {
      names.push_back(line.substr(prefix.size(), line.size() - prefix.size() - suffix.size()));
    }
  }
  return names;
}

// Each record entry is a point of the board or its pass point (N + 2, N + 1).
bool FitsTheBoard(const MoveRecord& record, int32_t lines) {
  return std::all_of(record.Entries().begin(), record.Entries().end(), [lines](const Point& p) {
    const bool onBoard = p.x >= 1 && p.x <= lines && p.y >= 1 && p.y <= lines;
    return onBoard || (p.x == lines + 2 && p.y == lines + 1);
  });
}

TEST(ArrangeCollection, ArrangesEveryGameAndNamesEveryOtherFile) {
  const fs::path& collection = sgf_corpus::Root();
  TempDir out;
  const ToolRun run =
      RunTool({"arrange", "--out-dir", out.Path().string(), "-j2", collection.string()});

  std::vector<std::string> withoutGame;
  std::size_t games = 0;
  std::size_t moves = 0;
  std::size_t checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(collection)) {
    if (!entry.is_regular_file() || !sgf_corpus::HasSgfExtension(entry.path())) {
      continue;
    }
    const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(entry.path().string());
    ASSERT_TRUE(bytes) << entry.path();
    const std::optional<SgfGame> game = ReadSgf(*bytes);
    const fs::path output =
        (out.Path() / entry.path().lexically_relative(collection)).replace_extension(".kvo");
    if (!game) {
      withoutGame.push_back(entry.path().string());
      EXPECT_FALSE(fs::exists(output)) << output;
      continue;
    }
    ++games;
    moves += game->moves.size();
    // Every move of the main line is in the arranged record, as a point of the board chosen
    // (the file's SZ when it is 19, 13 or 9, else 19) or as its pass point.
    const std::optional<std::vector<uint8_t>> written = ReadWholeFile(output.string());
    if (!written) {
      ADD_FAILURE() << "no output for " << entry.path();
      continue;
    }
    MoveRecord record;
    ASSERT_EQ(LoadRecord(*written, record), LoadStatus::Ok) << output;
    EXPECT_EQ(record.GetSize(), game->moves.size()) << entry.path();
    const int32_t sz = game->boardSize;
    const int32_t lines = sz == 19 || sz == 13 || sz == 9 ? sz : 19;
    EXPECT_TRUE(FitsTheBoard(record, lines)) << entry.path() << " on " << lines << " lines";
    ++checked;
  }
  // The collection holds at least one file without a game (an empty one); were it gone, this
  // test would no longer see the failure path. The sample holds a few hundred games.
  ASSERT_FALSE(withoutGame.empty());
  EXPECT_GE(games, 300u);
  EXPECT_EQ(checked, games);

  EXPECT_EQ(run.status, 1);
  std::vector<std::string> named = NamedAs(run.err, "holds no SGF game");
  std::sort(named.begin(), named.end());
  std::sort(withoutGame.begin(), withoutGame.end());
  EXPECT_EQ(named, withoutGame);

  std::size_t written = 0;
  for (const auto& entry : fs::recursive_directory_iterator(out.Path())) {
    written += entry.is_regular_file() ? 1 : 0;
  }
  EXPECT_EQ(SummaryCount(run.out, "games arranged"), written);
  EXPECT_EQ(written, games);
  EXPECT_EQ(SummaryCount(run.out, "moves"), moves);
  EXPECT_EQ(SummaryCount(run.out, "files failed"), withoutGame.size());
}

}  // namespace
