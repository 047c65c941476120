/*
 * Checks on real games that the fast arrangement and the reference one give the same result. The
 * test runs once per corpus folder, takes evenly spaced files from it and loads each game into two
 * documents, which are arranged separately and then compared. The first file with a failure ends
 * its folder's run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "arrangement/arrangement.h"
#include "document/client_doc.h"
#include "files/file_io.h"
#include "reference/arrangement.h"
#include "reference/reference_doc.h"
#include "sgf/sgf_reader.h"
#include "support/sgf_corpus.h"

namespace {

// Every how-many-th file of a folder is arranged: KAVO_DIFFERENTIAL_STRIDE, else a wider
// stride under the sanitizers.
std::size_t Stride() {
  if (const char* text = std::getenv("KAVO_DIFFERENTIAL_STRIDE")) {
    // atoi gives 0 for text that is no number, so the lower bound of 1 turns "0" or "abc" into
    // every file.
    return static_cast<std::size_t>(std::max(1, std::atoi(text)));
  }
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
  return 100;
#else
  return 4;
#endif
}

// Any size other than 9 or 13 is arranged on 19 lines, a 15-line game for example.
BoardSize SizeOf(int32_t sz) {
  return sz == 9 ? BoardSize::Lines9 : sz == 13 ? BoardSize::Lines13 : BoardSize::Lines19;
}

// Arranges the file's moves through the fast code and the reference; the records, the passes
// made and the working board after every entry must be the same.
void ExpectSameArrangement(const std::filesystem::path& file) {
  const auto bytes = ReadWholeFile(file.string());
  ASSERT_TRUE(bytes.has_value()) << file;
  const auto game = ReadSgf(*bytes);
  if (!game) {
    // A file that does not parse as a game is passed over without failing the test.
    return;
  }
  CClientDoc fast;
  reference::ReferenceDoc slow;
  slow.m_boardSize = SizeOf(game->boardSize);
  fast.SetBoardSize(slow.m_boardSize);
  // An SGF move without a point is a pass; both records store it as this same point.
  const Point pass = PassPoint(slow.m_boardSize);
  MoveRecord record;
  for (const SgfMove& move : game->moves) {
    record.Append(move.point.value_or(pass));
    slow.m_moves.Append(move.point.value_or(pass));
  }
  fast.ReplaceRecord(std::move(record));
  std::vector<BoardGrid> fastBoards;
  std::vector<BoardGrid> slowBoards;
  // Each board is copied as it is reported, so that the two sequences can be compared once both
  // runs are over.
  const ArrangeResult a =
      ArrangeGoRecord(fast, [&](std::size_t, const BoardGrid& b) { fastBoards.push_back(b); });
  const reference::ArrangeResult b = reference::ArrangeGoRecord(
      slow, [&](std::size_t, const BoardGrid& g) { slowBoards.push_back(g); });
  EXPECT_TRUE(fast.GetMoves() == slow.m_moves) << file;
  EXPECT_EQ(a.passesMade, b.passesMade) << file;
  // The comparison stops at the end of the shorter sequence, so both iterators must reach their
  // ends. With 120 equal boards against 121, the first is at its end but the second is not, and
  // the check fails reporting index 120.
  const auto firstDifference =
      std::mismatch(fastBoards.begin(), fastBoards.end(), slowBoards.begin(), slowBoards.end());
  EXPECT_TRUE(firstDifference.first == fastBoards.end() &&
              firstDifference.second == slowBoards.end())
      << file << ": boards differ after entry " << (firstDifference.first - fastBoards.begin());
  EXPECT_TRUE(fast.GetBoard() == slow.m_board) << file;
  EXPECT_EQ(fast.GetChainList().size(), slow.m_chainList.size()) << file;
  // What the arrangement leaves in the document besides the record.
  EXPECT_EQ(fast.GetLiberty().x, slow.m_nLibertyX) << file;
  EXPECT_EQ(fast.GetLiberty().y, slow.m_nLibertyY) << file;
  EXPECT_EQ(fast.GetArrangeConvert(), slow.m_nArrangeConvert) << file;
  EXPECT_EQ(fast.GetArrangeAtari8(), slow.m_nArrangeAtari8) << file;
  EXPECT_EQ(fast.GetArrangeAtari9(), slow.m_nArrangeAtari9) << file;
  EXPECT_TRUE(fast.Consistent()) << file;
}

class RealGamesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RealGamesTest, ArrangementMatchesTheReference) {
  const std::vector<std::filesystem::path> all = sgf_corpus::FilesIn(GetParam());
  if (all.empty()) {
    // Reported as skipped, so an absent folder does not look like a pass.
    GTEST_SKIP() << "the SGF corpus has no " << GetParam() << "/";
  }
  // At least 20 files of a folder, however small it is.
  const std::size_t stride = std::min(Stride(), std::max<std::size_t>(1, all.size() / 20));
  // With a stride of 4, a folder of 40 files is capped at 40 / 20 = 2, and one of 10 files gets 0
  // raised to 1, so all of them are taken.
  const std::vector<std::filesystem::path> files = sgf_corpus::EveryNth(all, stride);
  for (const auto& file : files) {
    ExpectSameArrangement(file);
    // A failed assertion in the helper leaves only the helper, so the loop has to look for it
    // here.
    if (HasFailure()) {
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, RealGamesTest,
                         ::testing::Values("pro", "pro-small-boards", "engine-games", "ai-games",
                                           "encodings-and-samples"));

}  // namespace
