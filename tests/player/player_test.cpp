// Kavo's player on chosen positions: it converts a flower move when the conversion captures,
// passes when the game is won and not when it is lost, answers with no legal move left by a
// pass, spends exactly its playout budget and repeats itself from a seed.
#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <vector>

#include "document/client_doc.h"
#include "player/kavo_player.h"

namespace {

// A move of a hand-made game: a stone, or a pass when nothing is given.
using Move = std::optional<Point>;

// A new 9-line game with the moves placed as clicks place them.
void Play(CClientDoc& doc, const std::vector<Move>& moves, BoardSize size = BoardSize::Lines9) {
  doc.SetBoardSize(size);
  doc.OnNewDocument();
  for (const Move& move : moves) {
    if (move) {
      ASSERT_EQ(doc.Judge(*move, false), MoveVerdict::Allowed) << move->x << "," << move->y;
      doc.PlaceStone(*move, false);
      doc.NoteConversionChance(*move);
    } else {
      doc.RecordPass(PassPoint(size));
    }
  }
}

PlayerSettings Budget(int64_t playouts, uint64_t seed = 1) {
  PlayerSettings settings;
  settings.playouts = playouts;
  settings.seed = seed;
  return settings;
}

// Black's stone at (1,3) and white's at (1,1) share their last liberty (1,2), and white's 8th
// move has just put black's in atari. A flower stone may not fill that liberty; converted,
// black's 9th move takes the white stone and saves its own, which white would take next.
TEST(KavoPlayer, ConvertsTheFlowerMoveWhenTheConversionCaptures) {
  CClientDoc doc;
  Play(doc, {Point{2, 1}, Point{1, 1}, Point{1, 3}, Point{2, 3}, Point{7, 7}, Point{7, 3},
             Point{3, 7}, Point{1, 4}});
  ASSERT_EQ(doc.GetFlowerConvertible(), 1);
  ASSERT_EQ(doc.Judge({1, 2}, false), MoveVerdict::FillsLastLiberty);

  KavoPlayer player(Budget(3000));
  const PlayerMove move = player.ChooseMove(doc);
  ASSERT_FALSE(move.pass);
  EXPECT_EQ(move.point, (Point{1, 2}));
  EXPECT_TRUE(move.convert);
  ASSERT_EQ(doc.Judge(move.point, move.convert), MoveVerdict::Allowed);
  doc.PlaceStone(move.point, move.convert);
  EXPECT_EQ(doc.GetBoard().At({1, 2}), kBlack);
  EXPECT_EQ(doc.GetBoard().At({1, 1}), kEmpty);
}

// In engine mode no conversion is proposed: the same position gets another move.
TEST(KavoPlayer, ProposesNoConversionWhenItMayNot) {
  CClientDoc doc;
  Play(doc, {Point{2, 1}, Point{1, 1}, Point{1, 3}, Point{2, 3}, Point{7, 7}, Point{7, 3},
             Point{3, 7}, Point{1, 4}});
  KavoPlayer player(Budget(1000));
  const PlayerMove move = player.ChooseMove(doc, false);
  EXPECT_FALSE(move.convert);
  if (!move.pass) {
    EXPECT_EQ(doc.Judge(move.point, false), MoveVerdict::Allowed);
  }
}

struct PassCase {
  const char* what;
  std::vector<Move> moves;
  bool passes;
};

void PrintTo(const PassCase& c, std::ostream* os) {
  *os << c.what;
}

class PlayerPassTest : public testing::TestWithParam<PassCase> {};

TEST_P(PlayerPassTest, PassesOnlyWhenThePassWins) {
  CClientDoc doc;
  Play(doc, GetParam().moves);
  KavoPlayer player(Budget(2000));
  const PlayerMove move = player.ChooseMove(doc);
  EXPECT_EQ(move.pass, GetParam().passes);
  if (!move.pass) {
    EXPECT_EQ(doc.Judge(move.point, move.convert), MoveVerdict::Allowed);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PlayerPassTest,
    testing::Values(
        // The empty board: black's first move is a stone.
        PassCase{"first_move", {}, false},
        // White passed after black's first stone: black's pass ends the game at B+73.5.
        PassCase{"won_after_a_pass", {Point{5, 5}, std::nullopt}, true},
        // White passed, but the board as it stands is white's by komi: black plays on.
        PassCase{
            "lost_after_a_pass", {Point{5, 5}, Point{4, 5}, Point{5, 4}, std::nullopt}, false}),
    [](const testing::TestParamInfo<PassCase>& info) { return std::string(info.param.what); });

// A board where the side to move has no legal point left: the 10th move, a flower stone of
// white's, on a board whose every empty point is black's one-liberty eye or tiger's mouth.
TEST(KavoPlayer, PassesWhenNoPointIsLegal) {
  CClientDoc doc;
  doc.SetBoardSize(BoardSize::Lines9);
  doc.OnNewDocument();
  // Black stones on every point but those of odd column and odd row, each of which becomes
  // black's one-liberty eye; white passes throughout, and so do black's flower moves.
  const auto pass = [&] { doc.RecordPass(PassPoint(BoardSize::Lines9)); };
  for (int32_t y = 1; y <= 9; ++y) {
    for (int32_t x = 1; x <= 9; ++x) {
      if (x % 2 != 0 && y % 2 != 0) {
        continue;
      }
      while (StateByNumber(doc.GetMoveCount() + 1) != kBlack) {
        pass();
      }
      ASSERT_EQ(doc.Judge({x, y}, false), MoveVerdict::Allowed) << x << "," << y;
      doc.PlaceStone({x, y}, false);
    }
  }
  while (LastDigit(doc.GetMoveCount() + 1) != 0) {
    pass();
  }
  // No point passes the verdict for the white flower move.
  for (int32_t x = 1; x <= 9; ++x) {
    for (int32_t y = 1; y <= 9; ++y) {
      ASSERT_NE(doc.Judge({x, y}, false), MoveVerdict::Allowed) << x << "," << y;
    }
  }
  KavoPlayer player(Budget(200));
  EXPECT_TRUE(player.ChooseMove(doc).pass);
}

// The budget is counted in playouts, not in time: a move spends exactly that many, the next
// one too although the tree kept from the first has visits of its own.
TEST(KavoPlayer, SpendsExactlyItsPlayoutBudget) {
  for (const BoardSize size : {BoardSize::Lines9, BoardSize::Lines19}) {
    CClientDoc doc;
    Play(doc, {}, size);
    KavoPlayer player(Budget(321));
    const PlayerMove first = player.ChooseMove(doc);
    EXPECT_EQ(first.playouts, 321);
    doc.PlaceStone(first.point, false);
    doc.PlaceStone({1, 1}, false);
    EXPECT_EQ(player.ChooseMove(doc).playouts, 321);
  }
}

// Searches on several threads share the budget out and sum their choices.
TEST(KavoPlayer, SharesItsBudgetOutAmongThreads) {
  CClientDoc doc;
  Play(doc, {Point{5, 5}, Point{4, 4}});
  PlayerSettings settings = Budget(301);
  settings.threads = 3;
  KavoPlayer player(settings);
  const PlayerMove move = player.ChooseMove(doc);
  EXPECT_EQ(move.playouts, 301);
  ASSERT_FALSE(move.pass);
  EXPECT_EQ(doc.Judge(move.point, move.convert), MoveVerdict::Allowed);
}

// The same seed gives the same game; the tree kept between moves is part of it.
TEST(KavoPlayer, RepeatsItsGameFromTheSameSeed) {
  const auto game = [](uint64_t seed) {
    CClientDoc doc;
    Play(doc, {});
    KavoPlayer black(Budget(150, seed));
    KavoPlayer white(Budget(150, seed + 1));
    std::vector<Point> moves;
    for (int32_t i = 0; i < 30; ++i) {
      KavoPlayer& mover = (doc.GetMoveCount() + 1) % 2 != 0 ? black : white;
      const PlayerMove move = mover.ChooseMove(doc);
      if (move.pass) {
        doc.RecordPass(PassPoint(BoardSize::Lines9));
        moves.push_back(PassPoint(BoardSize::Lines9));
      } else {
        doc.PlaceStone(move.point, move.convert);
        doc.NoteConversionChance(move.point);
        moves.push_back(move.point);
      }
    }
    return moves;
  };
  EXPECT_EQ(game(7), game(7));
  EXPECT_NE(game(7), game(8));
}

}  // namespace
