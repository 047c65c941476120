#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "differential/game_pair.h"
#include "sgf/sgf_reader.h"
#include "support/sgf_corpus.h"
#include "support/temp_dir.h"

namespace {

// Fewer records under the sanitizers, where each costs many times as much.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
constexpr uint32_t kRecords = 12;
constexpr std::size_t kSgfStride = 8;
#else
constexpr uint32_t kRecords = 60;
constexpr std::size_t kSgfStride = 1;
#endif

// A game played by clicks on a few lines of the board, so that it captures, puts chains in
// atari and converts flower stones often; now and then a pass.
MoveRecord PlayedGame(std::mt19937& random, BoardSize size, int32_t lines, int32_t moves) {
  CClientDoc doc;
  CClientPlay play(doc);
  play.OnBoardSize(size);
  int32_t refused = 0;
  while (doc.GetMoveCount() < moves) {
    const Point p{1 + static_cast<int32_t>(random() % static_cast<uint32_t>(lines)),
                  1 + static_cast<int32_t>(random() % static_cast<uint32_t>(lines))};
    if (random() % 50 == 0 || ++refused == 100) {
      play.OnPass();
      refused = 0;
      continue;
    }
    if (doc.GetBoard().At(p) == kEmpty && play.RefusalFor(p).empty()) {
      play.OnLButtonDown(p);
      refused = 0;
    }
  }
  return doc.GetMoves();
}

// Entries a game never writes: stones onto taken points, passes and cells off the playing area.
MoveRecord AnyEntries(std::mt19937& random, int32_t lines, int32_t moves) {
  MoveRecord record;
  for (int32_t i = 0; i < moves; ++i) {
    const uint32_t roll = random() % 40;
    if (roll == 0) {
      record.Append(PassPoint(BoardSize::Lines19));
    } else if (roll == 1) {
      record.Append({static_cast<int32_t>(random() % 22), static_cast<int32_t>(random() % 22)});
    } else {
      record.Append({1 + static_cast<int32_t>(random() % static_cast<uint32_t>(lines)),
                     1 + static_cast<int32_t>(random() % static_cast<uint32_t>(lines))});
    }
  }
  return record;
}

// Opens the record in both, runs to the end as the first action (in either capture mode), then
// steps back, jumps and runs to the end again, comparing everything after each.
::testing::AssertionResult EndAfterOpeningMatches(const TempDir& dir, const MoveRecord& record,
                                                  BoardSize size, bool manualCapture) {
  GamePair pair;
  pair.OpenInBoth(dir, record, size);
  // Opening lays the record out unseen: the document shows the start of the game.
  if (auto same = SameState(pair); !same) {
    return same << " after opening (" << record.GetSize() << " entries)";
  }
  if (manualCapture) {
    pair.Both([](auto& play) { play.OnToggleCaptureMode(); });
  }
  const char* steps[] = {"run to end", "step back", "back ten", "run to end", "click"};
  for (const char* step : steps) {
    const std::string what = step;
    pair.Both([&](auto& play) {
      if (what == "run to end") {
        play.OnRunToEnd();
      } else if (what == "step back") {
        play.OnStepBack();
      } else if (what == "back ten") {
        play.OnStepBackTen();
      } else {
        for (int32_t x = 1; x <= 19; ++x) {
          if (play.RefusalFor({x, x}).empty()) {
            play.OnLButtonDown({x, x});
            break;
          }
        }
      }
    });
    if (auto same = SameState(pair); !same) {
      return same << " after " << what << " (" << record.GetSize() << " entries)";
    }
  }
  return ::testing::AssertionSuccess();
}

struct RecordKind {
  const char* name;
  BoardSize size;
  int32_t lines;
  bool played;
};

// The first run to the end after opening replays the whole record: on played games, crowded
// ones and records with entries no game writes, in automatic and in manual capture.
TEST(EndAfterOpeningTest, RandomRecordsMatchTheReference) {
  const RecordKind kinds[] = {
      {"played on 19 lines", BoardSize::Lines19, 19, true},
      {"played in a corner", BoardSize::Lines9, 5, true},
      {"played on 13 lines", BoardSize::Lines13, 13, true},
      {"any entries on 19 lines", BoardSize::Lines19, 19, false},
      {"any entries in a corner", BoardSize::Lines9, 4, false},
  };
  const TempDir dir;
  for (const RecordKind& kind : kinds) {
    for (uint32_t seed = 1; seed <= kRecords; ++seed) {
      std::mt19937 random(seed);
      const auto moves = static_cast<int32_t>(20 + random() % 600);
      const MoveRecord record = kind.played ? PlayedGame(random, kind.size, kind.lines, moves)
                                            : AnyEntries(random, kind.lines, moves);
      ASSERT_TRUE(EndAfterOpeningMatches(dir, record, kind.size, seed % 5 == 0))
          << kind.name << ", seed " << seed;
    }
  }
}

// The same on the real games of the sample, passes written as the board's pass point.
TEST(EndAfterOpeningTest, RealGamesMatchTheReference) {
  const TempDir dir;
  std::size_t opened = 0;
  for (const char* folder : {"engine-games", "ai-games"}) {
    const auto files =
        sgf_corpus::EveryNth(sgf_corpus::FilesBelow(sgf_corpus::Sample() / folder), kSgfStride);
    for (const auto& file : files) {
      const auto bytes = ReadWholeFile(file.string());
      ASSERT_TRUE(bytes.has_value()) << file;
      const auto game = ReadSgf(*bytes);
      if (!game || game->moves.empty()) {
        continue;
      }
      const BoardSize size = game->boardSize == 9    ? BoardSize::Lines9
                             : game->boardSize == 13 ? BoardSize::Lines13
                                                     : BoardSize::Lines19;
      MoveRecord record;
      for (const SgfMove& move : game->moves) {
        record.Append(move.point.value_or(PassPoint(size)));
      }
      ASSERT_TRUE(EndAfterOpeningMatches(dir, record, size, false)) << file;
      ++opened;
    }
  }
  EXPECT_GT(opened, 0u);
}

}  // namespace
