#include "play/move_outlook.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "document/document_state.h"
#include "messages/message_texts.h"
#include "play_harness.h"

namespace {

// Black's corner stone at 1,1 is put in atari by white's 8th move at 2,1: the 9th may be
// converted, and converted it stands black at 1,2.
constexpr Point kAtariGame[] = {{1, 1}, {9, 9}, {5, 5}, {9, 7}, {5, 6}, {9, 5}, {5, 7}, {2, 1}};
constexpr Point kLastLiberty{1, 2};

void PlayAtariGame(PlayHarness& h) {
  for (const Point p : kAtariGame) {
    ASSERT_EQ(h.Click(p), "") << testing::PrintToString(p);
  }
}

std::vector<Point> ConvertedPoints(const CClientDoc& doc) {
  const std::vector<bool> converted = ConvertedStones(doc);
  std::vector<Point> points;
  for (int32_t y = 1; y <= 9; ++y) {
    for (int32_t x = 1; x <= 9; ++x) {
      if (converted[static_cast<std::size_t>((y - 1) * 9 + (x - 1))]) {
        points.push_back({x, y});
      }
    }
  }
  return points;
}

TEST(MoveOutlook, TheComingFlowerStoneAndItsConversion) {
  PlayHarness h;
  PlayAtariGame(h);
  NextMove next = NextMoveOf(h.play);
  EXPECT_EQ(next.number, 9);
  EXPECT_EQ(next.placeInBlock, 9);
  EXPECT_EQ(next.state, kFlower);
  EXPECT_TRUE(next.convertible);
  EXPECT_EQ(NextColourWord(next), "可变黑白");
  // The flower stone may not fill the corner stone's last liberty, until it is converted.
  const std::vector<RefusedPoint> refused = ForbiddenPoints(h.play);
  ASSERT_FALSE(refused.empty());
  EXPECT_EQ(refused.front().point, kLastLiberty);
  EXPECT_EQ(refused.front().verdict, MoveVerdict::FillsLastLiberty);
  EXPECT_TRUE(IsFlowerProhibition(refused.front().verdict));

  h.play.OnFlowerConversion();
  next = NextMoveOf(h.play);
  EXPECT_EQ(next.state, kBlack);
  EXPECT_EQ(NextColourWord(next), "黑");
  for (const RefusedPoint& point : ForbiddenPoints(h.play)) {
    EXPECT_NE(point.point, kLastLiberty);
  }
  EXPECT_EQ(h.Click(kLastLiberty), "");
  next = NextMoveOf(h.play);
  EXPECT_EQ(next.placeInBlock, 10);
  EXPECT_FALSE(next.convertible);
  EXPECT_EQ(NextColourWord(next), "花");

  // The converted stone is known as converted however the position is reached again.
  EXPECT_EQ(ConvertedPoints(h.doc), std::vector<Point>{kLastLiberty});
  h.play.OnStepBack();
  EXPECT_TRUE(ConvertedPoints(h.doc).empty());
  h.play.OnStepForward();
  EXPECT_EQ(ConvertedPoints(h.doc), std::vector<Point>{kLastLiberty});
  h.play.OnRewindToStart();
  h.play.OnRunToEnd();
  EXPECT_EQ(ConvertedPoints(h.doc), std::vector<Point>{kLastLiberty});
}

TEST(MoveOutlook, NoFlowerMoveIsConvertibleWithoutTheAtari) {
  PlayHarness h;
  for (const Point p : {Point{1, 1}, Point{9, 9}, Point{5, 5}, Point{9, 7}, Point{5, 6},
                        Point{9, 5}, Point{5, 7}, Point{3, 3}}) {
    ASSERT_EQ(h.Click(p), "") << testing::PrintToString(p);
  }
  EXPECT_FALSE(NextMoveOf(h.play).convertible);
  EXPECT_EQ(NextColourWord(NextMoveOf(h.play)), "花");
  EXPECT_TRUE(ConvertedPoints(h.doc).empty());
}

// The list is asked before every redraw: asking must leave every field of the game as it was,
// the remembered single liberty among them, or the next click would be judged otherwise.
TEST(MoveOutlook, AskingChangesNothing) {
  PlayHarness h;
  std::mt19937 random(7);
  std::size_t refusedSeen = 0;
  for (int i = 0; i < 300; ++i) {
    h.play.OnLButtonDown(
        {static_cast<int32_t>(1 + random() % 9), static_cast<int32_t>(1 + random() % 9)});
    const DocumentState before = StateOf(h.doc);
    refusedSeen += ForbiddenPoints(h.play).size();
    ASSERT_TRUE(Holds(h.doc, before)) << "after action " << i;
  }
  EXPECT_GT(refusedSeen, 50u);
}

TEST(MoveOutlook, ArrangementSummaryCountsByRuleInTheTestsOrder) {
  const std::vector<ArrangedPass> made = {{8, MoveVerdict::FillsLastLiberty},
                                          {12, MoveVerdict::Suicide},
                                          {29, MoveVerdict::FillsLastLiberty}};
  const ArrangementSummary summary = SummarizeArrangement(made);
  EXPECT_EQ(summary.passes, 3u);
  ASSERT_EQ(summary.byRule.size(), 2u);
  EXPECT_EQ(summary.byRule[0].verdict, MoveVerdict::Suicide);
  EXPECT_EQ(summary.byRule[0].count, 1u);
  EXPECT_EQ(summary.byRule[1].verdict, MoveVerdict::FillsLastLiberty);
  EXPECT_EQ(summary.byRule[1].count, 2u);
  EXPECT_EQ(summary.moves, (std::vector<int64_t>{9, 13, 30}));
}

}  // namespace
