/*
 * Checks which stone is marked as the last move and which move numbers are shown, by clicking and
 * giving commands to a CClientPlay and then reading the marks worked out from the document it
 * changes. The marker needs the document alone, while the numbers also need the play object, whose
 * commands choose the number mode. Every test starts on an empty board of 19 lines and builds its
 * position step by step, so its calls depend on their order.
 */
#include "play/board_marks.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

class BoardMarksTest : public testing::Test {
 protected:
  BoardMarksTest() { play.OnBoardSize(BoardSize::Lines19); }

  void Click(std::initializer_list<Point> points) {
    for (const Point p : points) {
      play.OnLButtonDown(p);
    }
  }

  CClientDoc doc;
  // Built from doc, so doc must stay declared before it.
  CClientPlay play{doc};
};

TEST_F(BoardMarksTest, MarkerFollowsTheMoveCounterNotTheRecordsEnd) {
  EXPECT_EQ(LastMoveMarker(doc), std::nullopt);
  Click({{4, 4}, {16, 16}, {4, 16}});
  EXPECT_EQ(LastMoveMarker(doc), (Point{4, 16}));
  play.OnStepBack();
  EXPECT_EQ(LastMoveMarker(doc), (Point{16, 16}));
}

TEST_F(BoardMarksTest, NoMarkerAfterAPassOrOnAnEmptiedBoard) {
  Click({{4, 4}});
  play.OnPass();
  EXPECT_EQ(LastMoveMarker(doc), std::nullopt);

  play.OnDeleteStoneMode();
  // Takes back the pass, so move 1 at (4, 4) is the newest again. Removing its stone leaves the
  // counter at 1, but an empty point gets no marker.
  play.OnStepBack();
  play.OnRButtonDown({4, 4});
  EXPECT_EQ(doc.GetMoveCount(), 1);
  EXPECT_EQ(LastMoveMarker(doc), std::nullopt);
}

TEST_F(BoardMarksTest, NumberModesShowTheNewestNumbersOnStonesStillStanding) {
  Click({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
  EXPECT_TRUE(MoveNumbersToShow(doc, play).empty());

  play.OnNumbersLast();
  EXPECT_EQ(MoveNumbersToShow(doc, play), (std::vector<MoveNumberMark>{{{4, 4}, 4}}));

  play.OnNumbersLastTen();
  EXPECT_EQ(MoveNumbersToShow(doc, play),
            (std::vector<MoveNumberMark>{{{4, 4}, 4}, {{3, 3}, 3}, {{2, 2}, 2}, {{1, 1}, 1}}));

  play.OnStepBack();
  play.OnNumbersAll();
  EXPECT_EQ(MoveNumbersToShow(doc, play),
            (std::vector<MoveNumberMark>{{{3, 3}, 3}, {{2, 2}, 2}, {{1, 1}, 1}}));

  // The pass becomes move 4, the newest number, and has no point to stand on.
  play.OnPass();
  play.OnNumbersLast();
  EXPECT_TRUE(MoveNumbersToShow(doc, play).empty());
}

TEST_F(BoardMarksTest, LastTenNumbersStopTenMovesBack) {
  // Stones two lines apart: no move meets a rule.
  for (int32_t i = 0; i < 25; ++i) {
    // i = 0 gives (1, 1), i = 9 starts the next row at (1, 3) and i = 24 ends at (13, 5); x never
    // exceeds 17.
    play.OnLButtonDown({2 * (i % 9) + 1, 2 * (i / 9) + 1});
  }
  ASSERT_EQ(doc.GetMoveCount(), 25);
  play.OnNumbersLastTen();
  const auto marks = MoveNumbersToShow(doc, play);
  ASSERT_EQ(marks.size(), 10u);
  EXPECT_EQ(marks.front().number, 25);
  EXPECT_EQ(marks.back().number, 16);
}

TEST_F(BoardMarksTest, ARetakenPointCarriesOnlyItsNewestNumber) {
  // Black captures the white stone at (1, 1), white later plays there again.
  Click({{2, 1}, {1, 1}, {1, 2}});
  ASSERT_EQ(doc.GetBoard().At({1, 1}), kEmpty);
  Click({{5, 5}, {6, 6}, {7, 7}, {8, 8}});
  play.OnDeleteStoneMode();
  // Without its two black neighbours the corner has liberties again. Seven moves are played by
  // now, so White's return there is move 8, on the point where move 2 stood.
  play.OnRButtonDown({2, 1});
  play.OnRButtonDown({1, 2});
  Click({{1, 1}});
  play.OnNumbersAll();
  // Counts all marks on the corner, so an old 2 beside the 8 would be noticed.
  int shownAtCorner = 0;
  for (const MoveNumberMark& mark : MoveNumbersToShow(doc, play)) {
    if (mark.point == Point{1, 1}) {
      ++shownAtCorner;
      EXPECT_EQ(mark.number, 8);
    }
  }
  EXPECT_EQ(shownAtCorner, 1);
}

}  // namespace
