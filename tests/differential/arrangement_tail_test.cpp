#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "differential/game_pair.h"
#include "support/temp_dir.h"

namespace {

// Stones two lines apart, away from the corner: none touches another or the corner's two, so
// none of their liberty counts comes to 1.
std::vector<Point> QuietPoints(std::size_t count) {
  std::vector<Point> points;
  for (int32_t x = 3; x <= 9 && points.size() < count; x += 2) {
    for (int32_t y = 3; y <= 9 && points.size() < count; y += 2) {
      points.push_back({x, y});
    }
  }
  return points;
}

struct TailCase {
  const char* name;
  std::size_t quietBefore;
  bool atari;  // a black corner stone and the white stone that leaves it one liberty
  std::size_t quietAfter;
};

// The arrangement follows the liberty counts of the last few entries only, and runs the record
// again when none of them comes to 1: the remembered liberty must come out as the one the last
// count of 1 anywhere left, or the starting one when there was none, wherever in a block of ten
// the record ends.
TEST(ArrangementTailTest, TheRememberedLibertyIsTheLastCountOfOneWhereverItFalls) {
  const TailCase cases[] = {
      {"no count of one at all", 7, false, 0},
      {"an atari at the start, a quiet tail of one block", 0, true, 10},
      {"an atari at the start, a quiet tail ending inside a block", 0, true, 13},
      {"an atari in the middle, a quiet tail of four", 5, true, 4},
      {"an atari in the middle, a quiet tail of five", 5, true, 5},
      {"an atari among the last entries", 9, true, 1},
      {"an atari as the last two entries", 14, true, 0},
  };
  for (const TailCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Point> quiet = QuietPoints(c.quietBefore + c.quietAfter);
    MoveRecord record;
    for (std::size_t i = 0; i < c.quietBefore; ++i) {
      record.Append(quiet[i]);
    }
    if (c.atari) {
      record.Append({1, 1});
      record.Append({2, 1});
    }
    for (std::size_t i = c.quietBefore; i < quiet.size(); ++i) {
      record.Append(quiet[i]);
    }
    TempDir dir;
    GamePair pair;
    pair.OpenInBoth(dir, record, BoardSize::Lines9);
    pair.Both([](auto& play) { play.OnArrangeGoRecord(); });
    EXPECT_TRUE(SameState(pair));
    pair.Both([](auto& play) { play.OnRunToEnd(); });
    EXPECT_TRUE(SameState(pair));
  }
}

}  // namespace
