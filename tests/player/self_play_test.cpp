// Seeded games of Kavo's player against itself on every board size, each move replayed through
// the rules core and through the straightforward reference: every stone it plays is allowed by
// both, the boards stay equal, and the record replays to the same board, conversions included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>

#include <string>

#include "document/client_doc.h"
#include "player/kavo_player.h"
#include "reference/reference_play.h"
#include "support/board_diagram.h"

namespace {

struct SelfPlayCase {
  BoardSize size;
  int32_t games;
  int64_t playouts;
  int64_t moveCap;
};

struct Tally {
  int64_t moves = 0;
  int64_t flowerStones = 0;
  int64_t conversions = 0;
  int64_t passes = 0;
  // The earliest move number of a pass in any game.
  int64_t firstPass = INT64_MAX;
};

void PlaySelfGame(const SelfPlayCase& c, uint64_t seed, Tally& tally) {
  CClientDoc doc;
  doc.SetBoardSize(c.size);
  doc.OnNewDocument();
  reference::ReferencePlay reference;
  reference.OnBoardSize(c.size);
  PlayerSettings settings;
  settings.playouts = c.playouts;
  settings.seed = seed;
  KavoPlayer black(settings);
  settings.seed = seed + 1000;
  KavoPlayer white(settings);
  int32_t passesInARow = 0;
  while (passesInARow < 2 && doc.GetMoveCount() < c.moveCap) {
    const int64_t number = doc.GetMoveCount() + 1;
    const PlayerMove move = (number % 2 != 0 ? black : white).ChooseMove(doc);
    SCOPED_TRACE("seed " + std::to_string(seed) + ", move " + std::to_string(number));
    if (move.pass) {
      doc.RecordPass(PassPoint(c.size));
      reference.OnPass();
      ++passesInARow;
      ++tally.passes;
      tally.firstPass = std::min(tally.firstPass, number);
    } else {
      ASSERT_TRUE(IsPlayable(move.point, c.size));
      ASSERT_EQ(doc.Judge(move.point, move.convert), MoveVerdict::Allowed);
      if (move.convert) {
        reference.OnFlowerConversion();
        ASSERT_TRUE(reference.m_bFlowerConvert);
        ++tally.conversions;
      }
      ASSERT_EQ(reference.RefusalFor(move.point), "");
      doc.PlaceStone(move.point, move.convert);
      doc.NoteConversionChance(move.point);
      reference.OnLButtonDown(move.point);
      passesInARow = 0;
      tally.flowerStones += static_cast<int64_t>(IsFlowerDigit(LastDigit(number)) && !move.convert);
    }
    ASSERT_EQ(doc.GetBoard(), reference.m_doc.m_board);
    ++tally.moves;
  }
  // Stepping through the record infers the conversions again and comes to the same board.
  CClientDoc replay;
  replay.SetBoardSize(c.size);
  replay.ReplaceRecord(doc.GetMoves());
  replay.RunToEnd();
  EXPECT_EQ(DiagramOf(replay.GetBoard(), c.size), DiagramOf(doc.GetBoard(), c.size))
      << "seed " << seed;
}

void PrintTo(const SelfPlayCase& c, std::ostream* os) {
  *os << LineCount(c.size) << " lines";
}

class SelfPlayTest : public testing::TestWithParam<SelfPlayCase> {};

TEST_P(SelfPlayTest, EveryMoveIsAllowedByTheRulesAndTheReference) {
  const SelfPlayCase& c = GetParam();
  Tally tally;
  for (int32_t game = 0; game < c.games; ++game) {
    PlaySelfGame(c, static_cast<uint64_t>(game) + 1, tally);
    if (HasFatalFailure()) {
      return;
    }
  }
  // The games reach the flower moves, which are stones of their own choice.
  EXPECT_GT(tally.flowerStones, 0);
  EXPECT_GT(tally.moves, c.games * 20);
  // Nobody passes while half the board is still to be played for.
  const int64_t points = int64_t{LineCount(c.size)} * LineCount(c.size);
  EXPECT_GT(tally.firstPass, points / 2);
}

INSTANTIATE_TEST_SUITE_P(BoardSizes, SelfPlayTest,
                         testing::Values(SelfPlayCase{BoardSize::Lines9, 8, 40, 4 * 81},
                                         SelfPlayCase{BoardSize::Lines13, 2, 30, 250},
                                         SelfPlayCase{BoardSize::Lines19, 1, 20, 200}),
                         [](const testing::TestParamInfo<SelfPlayCase>& info) {
                           return "lines" + std::to_string(LineCount(info.param.size));
                         });

}  // namespace
