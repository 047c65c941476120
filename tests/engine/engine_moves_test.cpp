/*
 * Tests the judgement of an engine's move and the choice of a replacement on positions built by
 * hand. IsIllegalEngineMove judges a point for the colour that is due next in the document, so the
 * number of stones placed before it matters as much as where they stand. ChooseFallbackMove draws
 * at random from the points that pass this judgement and gives nothing when there are none.
 */
#include "engine/engine_moves.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "support/board_diagram.h"
#include "support/document_edit.h"
#include "support/document_moves.h"
#include "support/ko_record.h"
#include "support/point_print.h"

namespace {

// The position before the engine's move and a point it might reply with.
struct EngineMoveCase {
  const char* name;
  std::vector<Point> moves;  // placed in the colour sequence from move 1
  // May lie off the board, as a reply can name such a point.
  Point reply;
  bool illegal;
};

TEST(EngineMovesTest, JudgesTheEnginesMoveByTheThreeColourRules) {
  // The length of each list sets the colour tested. Three moves make the reply move 4, which is
  // white, and seven make it move 8, white again. Nine make it move 10, a flower, and nineteen
  // make it move 20, also a flower. Adding or dropping a distant filler stone would therefore test
  // another rule.
  const EngineMoveCase cases[] = {
      {"occupied", {{5, 5}}, {5, 5}, true},
      {"left of the board", {{5, 5}}, {0, 5}, true},
      {"below the board", {{5, 5}}, {5, 10}, true},
      {"on a pass cell", {{5, 5}}, PassPoint(BoardSize::Lines9), true},
      {"far away", {{5, 5}}, {-7, 100000}, true},
      {"free point", {{5, 5}}, {3, 3}, false},
      {"white suicide", {{2, 1}, {9, 9}, {1, 2}}, {1, 1}, true},
      {"white capturing", {{2, 1}, {9, 9}, {1, 2}, {3, 1}, {5, 5}, {2, 2}, {6, 6}}, {1, 1}, false},
      {"ko", KoRecord(), kKoRetake, true},
      {"opponent's eye",
       {{2, 1}, {9, 9}, {1, 2}, {8, 9}, {5, 5}, {7, 9}, {5, 4}, {6, 9}, {3, 7}},
       {1, 1},
       true},
      {"opponent's tiger's mouth",
       {{2, 1}, {9, 9}, {5, 5}, {8, 9}, {5, 4}, {7, 9}, {5, 3}, {6, 9}, {3, 7}},
       {1, 1},
       true},
      {"filling a last liberty",
       {{4, 5}, {5, 5}, {6, 5}, {9, 9}, {5, 4}, {9, 8}, {1, 9}, {9, 7}, {1, 1}},
       {5, 6},
       true},
      {"flower beside the chain in atari, not on its liberty",
       {{4, 5}, {5, 5}, {6, 5}, {9, 9}, {5, 4}, {9, 8}, {1, 9}, {9, 7}, {1, 1}},
       {3, 3},
       false},
      // Black or white there would be suicide; a flower move is never tested for it.
      {"flower enclosed by flowers and the edge",
       {{5, 5},
        {9, 9},
        {5, 4},
        {9, 8},
        {5, 3},
        {9, 7},
        {5, 2},
        {9, 6},
        {2, 1},
        {1, 2},
        {7, 5},
        {9, 5},
        {7, 4},
        {9, 4},
        {7, 3},
        {9, 3},
        {7, 2},
        {9, 2},
        {3, 7}},
       {1, 1},
       false},
  };
  for (const EngineMoveCase& c : cases) {
    CClientDoc doc;
    for (const Point& p : c.moves) {
      doc.PlaceStone(p, false);
    }
    // A stone that was not placed would shift the colour of the reply, so the count is checked
    // before the verdict.
    ASSERT_EQ(doc.GetMoveCount(), static_cast<int32_t>(c.moves.size())) << c.name;
    EXPECT_EQ(IsIllegalEngineMove(doc, c.reply), c.illegal) << c.name;
  }
}

// White everywhere but for the holes: single holes are suicide for black, and the points of the
// three-point hole on the top edge are the only legal ones.
const Diagram kThreeLegalPoints = {
    ". . . O O O O O O", "O O O O O O O O O", "O O O O O O O O O",
    "O O O O O O O O O", "O O O O . O O O O", "O O O O O O O O O",
    "O O O O O O . O O", "O O O O O O O O O", "O O O O O O O O .",
};

TEST(EngineMovesTest, FallbackIsUniformAmongThePointsThatPass) {
  CClientDoc doc;
  SetStones(doc, kThreeLegalPoints);
  std::mt19937 random(1);
  std::map<std::pair<int32_t, int32_t>, int> counts;
  for (int i = 0; i < 3000; ++i) {
    // The document does not change between draws, so each one picks from the same three points,
    // (1, 1), (2, 1) and (3, 1).
    const std::optional<Point> p = ChooseFallbackMove(doc, random);
    ASSERT_TRUE(p.has_value());
    ++counts[{p->x, p->y}];
  }
  ASSERT_EQ(counts.size(), 3u);
  for (const auto& [point, count] : counts) {
    EXPECT_EQ(point.second, 1);
    EXPECT_LE(point.first, 3);
    // 3000 draws over three points give about 1000 each with a standard deviation near 26, so the
    // bounds lie almost six deviations away. The fixed seed makes the result repeat.
    EXPECT_GT(count, 850) << point.first;
    EXPECT_LT(count, 1150) << point.first;
  }
}

TEST(EngineMovesTest, FallbackFollowsTheSeed) {
  CClientDoc doc;
  PlaceAll(doc, {{5, 5}, {4, 4}, {6, 6}});
  std::mt19937 first(42);
  std::mt19937 second(42);
  for (int i = 0; i < 20; ++i) {
    const std::optional<Point> p = ChooseFallbackMove(doc, first);
    ASSERT_TRUE(p.has_value());
    // Both generators start from 42 and are used equally often on the same position, so they stay
    // in step. An extra draw on one side would part them.
    EXPECT_EQ(p, ChooseFallbackMove(doc, second));
    EXPECT_FALSE(IsIllegalEngineMove(doc, *p));
  }
}

TEST(EngineMovesTest, FallbackFindsNothingWhenNoPointPasses) {
  CClientDoc doc;
  SetStones(doc, {
                     "O O O O O O O O O",
                     "O O O O O O O O O",
                     "O O . O O O O O O",
                     "O O O O O O O O O",
                     "O O O O . O O O O",
                     "O O O O O O O O O",
                     "O O O O O O . O O",
                     "O O O O O O O O O",
                     "O O O O O O O O .",
                 });
  std::mt19937 random(3);
  // Each of the four holes is a single point walled in by white, so the black stone due next would
  // have no liberty in any of them.
  EXPECT_EQ(ChooseFallbackMove(doc, random), std::nullopt);
}

}  // namespace
