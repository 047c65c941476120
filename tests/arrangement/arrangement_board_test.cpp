#include "arrangement/arrangement_board.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "rules/capture.h"
#include "rules/forbidden_moves.h"
#include "support/board_diagram.h"
#include "support/point_print.h"

namespace {

constexpr Point kStartLiberty{77, 88};

ArrangementBoard::Spot SpotOf(Point p) {
  return ArrangementBoard::SpotOf(p);
}

// The same stones on the arrangement board and, as the rules keep them, on a grid with a chain
// list: each stone set, then UpdateChains and the capture pass. The board follows the counts of
// the capture passes from the start unless told otherwise.
struct BoardAndRules {
  explicit BoardAndRules(BoardSize size, bool followPassCounts = true)
      : board(size, kStartLiberty) {
    StartRules(size, followPassCounts);
  }

  // Both empty again: the board restarted as it stands, the rules' position new.
  void Restart(BoardSize size) {
    board.Restart(size, kStartLiberty);
    rules = Position();
    StartRules(size, true);
  }

  void StartRules(BoardSize size, bool followPassCounts) {
    if (followPassCounts) {
      board.FollowPassCounts();
    }
    ResetBoard(rules.m_board, size);
    rules.m_nLibertyX = kStartLiberty.x;
    rules.m_nLibertyY = kStartLiberty.y;
  }

  void Play(Point p, PointState state) {
    board.Play(SpotOf(p), state);
    rules.m_board.Set(p, state);
    UpdateChains(rules.m_chainList, rules.m_board, p);
    RemoveDeadChains(rules);
  }

  // Stones in reading order of the picture, from its top-left point.
  void PlayAll(const Diagram& rows) {
    for (const DiagramStone& stone : StonesOf(rows)) {
      Play(stone.point, stone.state);
    }
  }

  Point RulesLiberty() const { return {rules.m_nLibertyX, rules.m_nLibertyY}; }

  ArrangementBoard board;
  Position rules;
};

// Every answer of the board against the rules' at one point: the tests as the arrangement asks
// them, each followed by the remembered liberty.
::testing::AssertionResult SameAnswersAt(BoardAndRules& pair, Point p, PointState state) {
  const ArrangementBoard::Spot spot = SpotOf(p);
  const auto differ = [&](const char* what) {
    return ::testing::AssertionFailure()
           << what << " differs at (" << p.x << ", " << p.y << ") for state " << state;
  };
  if (pair.board.At(spot) != pair.rules.m_board.At(p)) {
    return differ("the state");
  }
  bool empty = false;
  for (const Point& n : Neighbours(p)) {
    empty |= pair.rules.m_board.At(n) == kEmpty;
  }
  if (!IsEnclosed(pair.board.Around(spot)) != empty || !pair.board.IsEnclosed(spot) != empty) {
    return differ("an empty neighbour");
  }
  if (pair.board.IsSuicide(state, spot) != IsSuicide(pair.rules, state, p) ||
      pair.board.RememberedLiberty() != pair.RulesLiberty()) {
    return differ("IsSuicide");
  }
  if (pair.board.FillsLastLiberty(spot) != FillsLastLiberty(pair.rules, p) ||
      pair.board.RememberedLiberty() != pair.RulesLiberty()) {
    return differ("FillsLastLiberty");
  }
  for (int32_t digit : {8, 9}) {
    if (pair.board.PutsOpponentInAtari(digit, spot) != PutsOpponentInAtari(pair.rules, digit, p) ||
        pair.board.RememberedLiberty() != pair.RulesLiberty()) {
      return differ("PutsOpponentInAtari");
    }
  }
  for (int32_t digit : {9, 0}) {
    const bool rules = IsOpponentEye(pair.rules.m_board, digit, p) == 1 ||
                       IsOpponentTigersMouth(pair.rules.m_board, digit, p) == 1;
    const bool board =
        OpponentShapeOf(pair.board.Around(spot), FlowerSidesOf(digit)) != OpponentShape::None;
    if (board != rules) {
      return differ("the eye or tiger's mouth");
    }
  }
  return ::testing::AssertionSuccess();
}

// A point mostly on the board, sometimes on the border ring or anywhere.
Point AnyPoint(std::mt19937& random, int32_t lines) {
  const auto pick = [&](int32_t from, int32_t to) {
    return from + static_cast<int32_t>(random() % static_cast<uint32_t>(to - from + 1));
  };
  const uint32_t kind = random() % 20;
  if (kind == 0) {
    return {pick(-30, 30), pick(-30, 30)};
  }
  if (kind <= 2) {
    return {pick(0, lines + 1), pick(0, lines + 1)};
  }
  return {pick(1, lines), pick(1, lines)};
}

struct RandomGame {
  BoardSize size;
  uint32_t seed;
};

void PrintTo(const RandomGame& game, std::ostream* os) {
  *os << LineCount(game.size) << " lines, seed " << game.seed;
}

class ArrangementBoardRandomTest : public ::testing::TestWithParam<RandomGame> {};

// Crowded boards, where chains fall into atari, are taken, and flower stones take black and
// white chains at once: every answer and the remembered liberty are the rules', move by move.
TEST_P(ArrangementBoardRandomTest, AnswersAsTheRulesDo) {
  std::mt19937 random(GetParam().seed);
  const int32_t lines = LineCount(GetParam().size);
  BoardAndRules pair(GetParam().size);
  const PointState states[] = {kBlack, kWhite, kBlack, kWhite, kFlower};
  for (int32_t move = 0; move < 3 * lines * lines; ++move) {
    const Point p = AnyPoint(random, lines);
    ASSERT_TRUE(SameAnswersAt(pair, p, random() % 2 == 0 ? kBlack : kWhite)) << "move " << move;
    if (!IsPlayable(p, GetParam().size) || pair.rules.m_board.At(p) != kEmpty) {
      continue;
    }
    pair.Play(p, states[random() % 5]);
    ASSERT_EQ(pair.board.Grid(), pair.rules.m_board) << "move " << move;
    ASSERT_EQ(pair.board.RememberedLiberty(), pair.RulesLiberty()) << "move " << move;
    ASSERT_TRUE(pair.board.Consistent()) << "move " << move;
  }
}

// One board for game after game of every size, each left at some move with chains in atari,
// some of them taken in the game after: restarted, it answers as a new board from the first
// move on.
TEST(ArrangementBoardTest, ARestartedBoardAnswersAsANewOne) {
  std::mt19937 random(7);
  const PointState states[] = {kBlack, kWhite, kBlack, kWhite, kFlower};
  BoardAndRules pair(BoardSize::Lines19);
  for (const BoardSize size :
       {BoardSize::Lines19, BoardSize::Lines9, BoardSize::Lines13, BoardSize::Lines13,
        BoardSize::Lines9, BoardSize::Lines19, BoardSize::Lines19, BoardSize::Lines9}) {
    pair.Restart(size);
    ASSERT_EQ(pair.board.Grid(), pair.rules.m_board) << LineCount(size) << " lines";
    ASSERT_EQ(pair.board.RememberedLiberty(), kStartLiberty);
    ASSERT_TRUE(pair.board.Consistent());
    const int32_t lines = LineCount(size);
    const auto moves = static_cast<int32_t>(random() % static_cast<uint32_t>(3 * lines * lines));
    for (int32_t move = 0; move < moves; ++move) {
      const Point p = AnyPoint(random, lines);
      ASSERT_TRUE(SameAnswersAt(pair, p, random() % 2 == 0 ? kBlack : kWhite))
          << LineCount(size) << " lines, move " << move;
      if (IsPlayable(p, size) && pair.rules.m_board.At(p) == kEmpty) {
        pair.Play(p, states[random() % 5]);
      }
      ASSERT_EQ(pair.board.Grid(), pair.rules.m_board)
          << LineCount(size) << " lines, move " << move;
      ASSERT_EQ(pair.board.RememberedLiberty(), pair.RulesLiberty())
          << LineCount(size) << " lines, move " << move;
      ASSERT_TRUE(pair.board.Consistent()) << LineCount(size) << " lines, move " << move;
    }
  }
}

// Without following the passes' counts the board says nothing wrong: a liberty it gives is the
// rules', and once it follows them again it gives them all.
TEST_P(ArrangementBoardRandomTest, FollowingThePassesLateGivesTheSameLiberty) {
  std::mt19937 random(GetParam().seed);
  const int32_t lines = LineCount(GetParam().size);
  BoardAndRules pair(GetParam().size, /*followPassCounts=*/false);
  const int32_t moves = 3 * lines * lines;
  const int32_t followFrom = static_cast<int32_t>(random() % static_cast<uint32_t>(moves));
  int32_t known = 0;
  for (int32_t move = 0; move < moves; ++move) {
    if (move == followFrom) {
      pair.board.FollowPassCounts();
      ASSERT_TRUE(pair.board.Consistent());
    }
    const Point p = AnyPoint(random, lines);
    const PointState state = random() % 2 == 0 ? kBlack : kWhite;
    if (pair.board.FillsLastLiberty(SpotOf(p)) != FillsLastLiberty(pair.rules, p)) {
      FAIL() << "move " << move;
    }
    if (IsPlayable(p, GetParam().size) && pair.rules.m_board.At(p) == kEmpty) {
      pair.Play(p, random() % 5 == 0 ? kFlower : state);
    }
    ASSERT_EQ(pair.board.Grid(), pair.rules.m_board) << "move " << move;
    const std::optional<Point> liberty = pair.board.RememberedLiberty();
    if (liberty) {
      ++known;
      ASSERT_EQ(*liberty, pair.RulesLiberty()) << "move " << move;
    }
  }
  EXPECT_TRUE(pair.board.Consistent());
  EXPECT_GT(known, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Games, ArrangementBoardRandomTest,
    ::testing::Values(RandomGame{BoardSize::Lines9, 1}, RandomGame{BoardSize::Lines9, 2},
                      RandomGame{BoardSize::Lines9, 3}, RandomGame{BoardSize::Lines13, 4},
                      RandomGame{BoardSize::Lines13, 5}, RandomGame{BoardSize::Lines19, 6},
                      RandomGame{BoardSize::Lines19, 7}));

// A flower stone on the last liberty shared by a black and a white chain that touch: the chain
// nearer the head of the chain list goes, and the other one keeps the freed point as its only
// liberty. A stone that extends a chain moves it to the tail.
struct FlowerCaptureCase {
  const char* name;
  std::vector<DiagramStone> stones;  // in the order played
  Diagram after;
  Point remembered;
};

void PrintTo(const FlowerCaptureCase& c, std::ostream* os) {
  *os << c.name;
}

class FlowerCaptureTest : public ::testing::TestWithParam<FlowerCaptureCase> {};

TEST_P(FlowerCaptureTest, TheChainNearerTheHeadGoesFirst) {
  BoardAndRules pair(BoardSize::Lines9);
  pair.PlayAll({
      ". . *",
      ". . *",
      "* * .",
  });
  for (const DiagramStone& stone : GetParam().stones) {
    pair.Play(stone.point, stone.state);
  }
  pair.Play({2, 2}, kFlower);
  EXPECT_EQ(DiagramOf(pair.board.Grid(), 3, 3), GetParam().after);
  EXPECT_EQ(pair.board.RememberedLiberty(), GetParam().remembered);
  EXPECT_EQ(pair.board.Grid(), pair.rules.m_board);
  EXPECT_EQ(pair.board.RememberedLiberty(), pair.RulesLiberty());
  EXPECT_TRUE(pair.board.Consistent());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlowerCaptureTest,
    ::testing::Values(FlowerCaptureCase{"BlackOlder",
                                        {{{1, 1}, kBlack}, {{1, 2}, kBlack}, {{2, 1}, kWhite}},
                                        {
                                            ". O *",
                                            ". * *",
                                            "* * .",
                                        },
                                        {1, 1}},
                      FlowerCaptureCase{"WhiteOlder",
                                        {{{2, 1}, kWhite}, {{1, 1}, kBlack}, {{1, 2}, kBlack}},
                                        {
                                            "X . *",
                                            "X * *",
                                            "* * .",
                                        },
                                        {2, 1}},
                      // Black was made first, but its second stone moved it behind the white chain.
                      FlowerCaptureCase{"BlackExtendedLast",
                                        {{{1, 1}, kBlack}, {{2, 1}, kWhite}, {{1, 2}, kBlack}},
                                        {
                                            "X . *",
                                            "X * *",
                                            "* * .",
                                        },
                                        {2, 1}}),
    [](const ::testing::TestParamInfo<FlowerCaptureCase>& info) { return info.param.name; });

// A chain that touches its only liberty from three sides has three pseudo-liberties, all one
// point: it is in atari. Taking it gives each freed point back once to each chain beside it.
TEST(ArrangementBoardTest, LibertiesCountDistinctPointsBeforeAndAfterACapture) {
  BoardAndRules pair(BoardSize::Lines9);
  pair.PlayAll({
      "X X X O",
      "X . X O",
      "O * O .",
  });
  EXPECT_EQ(pair.board.FillsLastLiberty(SpotOf({2, 2})), 1);
  EXPECT_EQ(pair.board.RememberedLiberty(), (Point{2, 2}));
  EXPECT_EQ(pair.board.IsSuicide(kWhite, SpotOf({2, 2})), 0) << "it captures";

  pair.Play({2, 2}, kWhite);
  EXPECT_EQ(DiagramOf(pair.board.Grid(), 4, 3), (Diagram{
                                                    ". . . O",
                                                    ". O . O",
                                                    "O * O .",
                                                }));
  // The capturing stone has three liberties and the white corner chain, in atari before, two:
  // the pass counted no 1, and the liberty the test left stands.
  EXPECT_EQ(pair.board.PutsOpponentInAtari(9, SpotOf({2, 1})), 0);
  EXPECT_EQ(pair.board.PutsOpponentInAtari(9, SpotOf({1, 2})), 0);
  EXPECT_EQ(pair.board.RememberedLiberty(), (Point{2, 2}));
  EXPECT_EQ(pair.board.Grid(), pair.rules.m_board);
  EXPECT_TRUE(pair.board.Consistent());
}

// A point off the playing area reads as border, and so do its neighbours off the grid; the
// neighbours on the board are seen.
TEST(ArrangementBoardTest, PointsOffTheBoardReadAsBorder) {
  BoardAndRules pair(BoardSize::Lines9);
  pair.PlayAll({
      "X X",
      "O",
  });
  struct Case {
    Point point;
    bool emptyNeighbour;
  };
  for (const Case& c :
       {Case{{0, 1}, false}, Case{{0, 3}, true}, Case{{10, 5}, true}, Case{{11, 10}, false},
        Case{{21, 20}, false}, Case{{-40, 3}, false}, Case{{3, 22}, false}}) {
    const ArrangementBoard::Spot spot = SpotOf(c.point);
    EXPECT_EQ(pair.board.At(spot), kOffBoard) << c.point.x << ", " << c.point.y;
    EXPECT_EQ(!IsEnclosed(pair.board.Around(spot)), c.emptyNeighbour)
        << c.point.x << ", " << c.point.y;
    EXPECT_EQ(!pair.board.IsEnclosed(spot), c.emptyNeighbour) << c.point.x << ", " << c.point.y;
    EXPECT_TRUE(SameAnswersAt(pair, c.point, kWhite));
  }
}

// Without following the passes the remembered liberty is known only until a stone is played,
// then again after a test's count of 1; once the passes are followed, after a stone too.
TEST(ArrangementBoardTest, UnfollowedPassesLeaveTheLibertyUnknownUntilTheNextFollowedCount) {
  ArrangementBoard board(BoardSize::Lines9, kStartLiberty);
  EXPECT_EQ(board.RememberedLiberty(), kStartLiberty);
  board.Play(SpotOf({1, 1}), kBlack);
  board.Play(SpotOf({2, 1}), kWhite);
  EXPECT_EQ(board.RememberedLiberty(), std::nullopt) << "the pass counted (1, 2) unseen";
  EXPECT_EQ(board.PutsOpponentInAtari(8, SpotOf({2, 1})), 1);
  EXPECT_EQ(board.RememberedLiberty(), (Point{1, 2}));
  board.Play(SpotOf({5, 5}), kWhite);
  EXPECT_EQ(board.RememberedLiberty(), std::nullopt);

  board.FollowPassCounts();
  EXPECT_EQ(board.RememberedLiberty(), std::nullopt) << "nothing counted since";
  board.Play(SpotOf({6, 6}), kBlack);
  EXPECT_EQ(board.RememberedLiberty(), (Point{1, 2})) << "the pass counted the black corner";
  EXPECT_TRUE(board.Consistent());
}

}  // namespace
