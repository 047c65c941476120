#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "arrangement/arrangement.h"
#include "document/client_doc.h"
#include "reference/arrangement.h"
#include "reference/reference_doc.h"

namespace {

// One record of a series arranged one after another.
struct Game {
  const char* name;
  BoardSize size;
  uint32_t seed;
  int32_t entries;
  // The entry after which the fast side's observer throws, or -1 for none.
  int32_t stopAfter = -1;
};

// Points mostly on the board, often on stones already there (the record is crowded, so chains
// are taken again and again), and some passes and points off the board.
MoveRecord RandomRecord(const Game& game) {
  std::mt19937 random(game.seed);
  const auto pick = [&](int32_t from, int32_t to) {
    return from + static_cast<int32_t>(random() % static_cast<uint32_t>(to - from + 1));
  };
  const int32_t lines = LineCount(game.size);
  MoveRecord record;
  for (int32_t i = 0; i < game.entries; ++i) {
    const uint32_t kind = random() % 30;
    if (kind == 0) {
      record.Append(PassPoint(game.size));
    } else if (kind == 1) {
      record.Append({pick(0, kGridSide - 1), pick(-2, kGridSide + 1)});
    } else {
      record.Append({pick(1, lines), pick(1, lines)});
    }
  }
  return record;
}

// What an arrangement leaves behind: the record, the counts and flags, and the working board
// after every entry.
struct Arranged {
  MoveRecord moves;
  std::size_t passesMade = 0;
  std::vector<BoardGrid> boards;
  Point liberty;
  int32_t convert = 0;
  int32_t atari8 = 0;
  int32_t atari9 = 0;
};

// The game through the fast code on the document, which keeps what earlier games left in it
// (the board size, the liberty and the conversion flags they start from).
Arranged ArrangeFast(CClientDoc& doc, const Game& game) {
  doc.SetBoardSize(game.size);
  doc.ReplaceRecord(RandomRecord(game));
  Arranged arranged;
  const ArrangeResult result = ArrangeGoRecord(doc, [&](std::size_t i, const BoardGrid& board) {
    arranged.boards.push_back(board);
    if (static_cast<int32_t>(i) == game.stopAfter) {
      throw std::runtime_error("stopped");
    }
  });
  arranged.moves = doc.GetMoves();
  arranged.passesMade = result.passesMade;
  arranged.liberty = doc.GetLiberty();
  arranged.convert = doc.GetArrangeConvert();
  arranged.atari8 = doc.GetArrangeAtari8();
  arranged.atari9 = doc.GetArrangeAtari9();
  return arranged;
}

Arranged ArrangeReference(reference::ReferenceDoc& doc, const Game& game) {
  doc.m_boardSize = game.size;
  doc.m_moves = RandomRecord(game);
  Arranged arranged;
  arranged.passesMade = reference::ArrangeGoRecord(doc, [&](std::size_t, const BoardGrid& board) {
                          arranged.boards.push_back(board);
                        }).passesMade;
  arranged.moves = doc.m_moves;
  arranged.liberty = {doc.m_nLibertyX, doc.m_nLibertyY};
  arranged.convert = doc.m_nArrangeConvert;
  arranged.atari8 = doc.m_nArrangeAtari8;
  arranged.atari9 = doc.m_nArrangeAtari9;
  return arranged;
}

::testing::AssertionResult Same(const Arranged& fast, const Arranged& slow) {
  const auto boards =
      std::mismatch(fast.boards.begin(), fast.boards.end(), slow.boards.begin(), slow.boards.end());
  if (boards.first != fast.boards.end() || boards.second != slow.boards.end()) {
    return ::testing::AssertionFailure()
           << "the boards differ after entry " << (boards.first - fast.boards.begin());
  }
  if (!(fast.moves == slow.moves) || fast.passesMade != slow.passesMade) {
    return ::testing::AssertionFailure() << "the passes differ";
  }
  if (fast.liberty != slow.liberty || fast.convert != slow.convert || fast.atari8 != slow.atari8 ||
      fast.atari9 != slow.atari9) {
    return ::testing::AssertionFailure() << "the liberty or the conversion flags differ";
  }
  return ::testing::AssertionSuccess();
}

// Long and short games of every size, an empty one, and one whose observer stops it halfway:
// each starts where the one before left the thread's working board.
const std::vector<Game> kSeries = {
    {"a long crowded 19-line game", BoardSize::Lines19, 11, 700},
    {"a short 9-line game after it", BoardSize::Lines9, 12, 40},
    {"a crowded 9-line game", BoardSize::Lines9, 13, 400},
    {"a 13-line game", BoardSize::Lines13, 14, 300},
    {"a 19-line game stopped by its observer", BoardSize::Lines19, 15, 500, 260},
    {"a 19-line game after the stopped one", BoardSize::Lines19, 16, 150},
    {"an empty 13-line game", BoardSize::Lines13, 17, 0},
    {"a 13-line game after the empty one", BoardSize::Lines13, 18, 250},
    {"a 9-line game stopped at its first entry", BoardSize::Lines9, 19, 80, 0},
    {"a 9-line game of a few entries", BoardSize::Lines9, 20, 6},
    {"a 19-line game after all of them", BoardSize::Lines19, 21, 350},
};

TEST(RecordAfterRecord, EachGameArrangesAsTheReferenceDoes) {
  CClientDoc fast;
  reference::ReferenceDoc slow;
  for (const Game& game : kSeries) {
    SCOPED_TRACE(game.name);
    if (game.stopAfter >= 0) {
      // The record stays as it was, and so does everything the reference would have changed.
      const MoveRecord record = RandomRecord(game);
      EXPECT_THROW(ArrangeFast(fast, game), std::runtime_error);
      EXPECT_TRUE(fast.GetMoves() == record);
      continue;
    }
    EXPECT_TRUE(Same(ArrangeFast(fast, game), ArrangeReference(slow, game)));
    EXPECT_TRUE(fast.Consistent());
  }
}

// As `kavo-tool arrange -j2` does: two threads arrange at once, each its own series.
TEST(RecordAfterRecord, TwoThreadsArrangingAtOnceEachArrangeAsTheReferenceDoes) {
  std::vector<Game> series[2];
  for (std::size_t i = 0; i < kSeries.size(); ++i) {
    if (kSeries[i].stopAfter < 0) {
      series[i % 2].push_back(kSeries[i]);
      series[(i + 1) % 2].push_back(
          {kSeries[i].name, kSeries[i].size, kSeries[i].seed + 100, kSeries[i].entries});
    }
  }
  std::vector<Arranged> results[2];
  const auto run = [&](int32_t side) {
    CClientDoc doc;
    for (const Game& game : series[side]) {
      results[side].push_back(ArrangeFast(doc, game));
    }
  };
  std::thread other(run, 1);
  run(0);
  other.join();
  for (int32_t side = 0; side < 2; ++side) {
    reference::ReferenceDoc slow;
    for (std::size_t i = 0; i < series[side].size(); ++i) {
      SCOPED_TRACE(std::string(series[side][i].name) + " on thread " + std::to_string(side));
      EXPECT_TRUE(Same(results[side][i], ArrangeReference(slow, series[side][i])));
    }
  }
}

}  // namespace
