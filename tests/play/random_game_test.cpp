#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "play_harness.h"
#include "rules/liberties.h"
#include "support/chain_check.h"
#include "support/document_edit.h"
#include "support/point_print.h"

namespace {

// The chains of the playing area, head first; the pass cells are left out.
std::vector<Chain> BoardChains(const CClientDoc& doc) {
  std::vector<Chain> chains;
  for (const Chain& chain : ChainsOf(doc.GetChainList())) {
    if (IsPlayable(chain.front(), doc.GetBoardSize())) {
      chains.push_back(chain);
    }
  }
  return chains;
}

// What must hold after every accepted move under automatic capture.
::testing::AssertionResult PositionHolds(const CClientDoc& doc) {
  const ::testing::AssertionResult consistent = ChainsConsistent(doc, doc.GetBoardSize());
  if (!consistent) {
    return consistent;
  }
  for (std::size_t i = 0; i < doc.GetChainList().size(); ++i) {
    const Chain& chain = doc.GetChainList()[i];
    const PointState state = doc.GetBoard().At(chain.front());
    if (IsPlayable(chain.front(), doc.GetBoardSize()) && (state == kBlack || state == kWhite) &&
        CountLibertiesQuiet(doc.GetBoard(), chain) == 0) {
      return ::testing::AssertionFailure() << "a black or white chain without liberty stayed";
    }
  }
  const int32_t n = LineCount(doc.GetBoardSize());
  for (int32_t x = 0; x < kGridSide; ++x) {
    for (int32_t y = 0; y < kGridSide; ++y) {
      const Point p{x, y};
      const bool passCell =
          p == PassPoint(doc.GetBoardSize()) || p == TailPassPoint(doc.GetBoardSize());
      const bool playable = x >= 1 && x <= n && y >= 1 && y <= n;
      if (!playable && !passCell && doc.GetBoard().At(p) != kOffBoard) {
        return ::testing::AssertionFailure() << "border cell " << x << ", " << y << " changed";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

struct RandomGame {
  BoardSize size;
  uint32_t seed;
  int moves;
  bool handEdits = false;  // right clicks now and then take stones or chains off
};

void PrintTo(const RandomGame& g, std::ostream* os) {
  *os << LineCount(g.size) << " lines, seed " << g.seed << (g.handEdits ? ", hand edits" : "");
}

// A right click on a random stone, deleting it or its chain.
void EditByHand(PlayHarness& h, std::mt19937& rng) {
  const int32_t n = LineCount(h.doc.GetBoardSize());
  std::vector<Point> stones;
  for (int32_t x = 1; x <= n; ++x) {
    for (int32_t y = 1; y <= n; ++y) {
      if (h.doc.GetBoard().At({x, y}) != kEmpty) {
        stones.push_back({x, y});
      }
    }
  }
  if (stones.empty()) {
    return;
  }
  if (rng() % 3 == 0) {
    h.play.OnDeleteChainMode();
  } else {
    h.play.OnDeleteStoneMode();
  }
  h.play.OnRButtonDown(stones[rng() % stones.size()]);
}

class RandomGameTest : public ::testing::TestWithParam<RandomGame> {};

// Clicks random empty points, mostly near one corner, passing now and then or when nothing is
// accepted for a while, and checks the position after every accepted move; then the whole game must
// replay to the same position.
TEST_P(RandomGameTest, EveryAcceptedMoveLeavesAConsistentPosition) {
  const RandomGame& game = GetParam();
  PlayHarness h(game.size);
  std::mt19937 rng(game.seed);
  const int32_t n = LineCount(game.size);
  int accepted = 0;
  int refusedInARow = 0;
  int refusals = 0;
  int captures = 0;
  while (accepted < game.moves) {
    if (rng() % 50 == 0 || refusedInARow == 40) {
      h.play.OnPass();
      refusedInARow = 0;
      continue;
    }
    if (game.handEdits && rng() % 10 == 0) {
      EditByHand(h, rng);
      ASSERT_TRUE(PositionHolds(h.doc)) << "after a hand edit at move " << h.doc.GetMoveCount();
      continue;
    }
    // Three clicks in four go to the upper-left 7 x 7 corner, so that big boards see fights.
    const bool corner = rng() % 4 != 0;
    std::vector<Point> empty;
    std::vector<Point> cornerEmpty;
    for (int32_t x = 1; x <= n; ++x) {
      for (int32_t y = 1; y <= n; ++y) {
        if (h.doc.GetBoard().At({x, y}) == kEmpty) {
          empty.push_back({x, y});
          if (x <= 7 && y <= 7) {
            cornerEmpty.push_back({x, y});
          }
        }
      }
    }
    const std::vector<Point>& candidates = corner && !cornerEmpty.empty() ? cornerEmpty : empty;
    const Point p = candidates[rng() % candidates.size()];
    const GameState before(h.doc);
    const std::string refusal = h.Click(p);
    if (!refusal.empty()) {
      ASSERT_TRUE(GameState(h.doc) == before) << "refused with " << refusal;
      ++refusals;
      ++refusedInARow;
      continue;
    }
    refusedInARow = 0;
    ++accepted;
    ASSERT_EQ(h.doc.GetMoveCount(), before.moveCount + 1);
    ASSERT_EQ(h.doc.GetMoves().GetSize(), static_cast<std::size_t>(h.doc.GetMoveCount()));
    ASSERT_EQ(h.doc.GetMoves()[h.doc.GetMoves().GetSize() - 1], p);
    ASSERT_EQ(h.doc.GetBoard().At(p), StateByNumber(h.doc.GetMoveCount()));
    ASSERT_TRUE(PositionHolds(h.doc))
        << "after move " << h.doc.GetMoveCount() << " at (" << p.x << ", " << p.y << ")";
    int32_t stones = 0;
    for (int32_t x = 1; x <= n; ++x) {
      for (int32_t y = 1; y <= n; ++y) {
        stones += h.doc.GetBoard().At({x, y}) != kEmpty;
      }
    }
    captures += stones < static_cast<int32_t>(n * n - empty.size()) + 1 ? 1 : 0;
  }
  // The game must really have met the rules it is meant to test.
  EXPECT_GT(captures, 5);
  EXPECT_GT(refusals, 5);
  if (game.handEdits) {
    return;  // a replay brings the stones taken off by hand back
  }

  const BoardGrid board = h.doc.GetBoard();
  const std::vector<Chain> chains = BoardChains(h.doc);
  h.play.OnRewindToStart();
  h.play.OnRunToEnd();
  EXPECT_EQ(DiagramOf(h.doc.GetBoard(), game.size), DiagramOf(board, game.size));
  EXPECT_EQ(BoardChains(h.doc), chains);
  h.play.OnStepBack();
  h.play.OnStepForward();
  EXPECT_EQ(DiagramOf(h.doc.GetBoard(), game.size), DiagramOf(board, game.size));
  EXPECT_EQ(BoardChains(h.doc), chains);
}

INSTANTIATE_TEST_SUITE_P(Games, RandomGameTest,
                         ::testing::Values(RandomGame{BoardSize::Lines9, 1, 300},
                                           RandomGame{BoardSize::Lines9, 2, 200},
                                           RandomGame{BoardSize::Lines13, 3, 200},
                                           RandomGame{BoardSize::Lines19, 4, 200},
                                           RandomGame{BoardSize::Lines9, 5, 200, true},
                                           RandomGame{BoardSize::Lines19, 6, 150, true}));

}  // namespace
