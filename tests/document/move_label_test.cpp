/*
 * Checks the column and row labels that MoveLabelOf gives a point. One table test walks each point
 * of the three board sizes and compares both labels with written-out lists. A second runs single
 * points off the board, from the pass points to the ends of int32_t, where the same counting goes
 * on and codes that cannot be printed become question marks.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "document/move_label.h"
#include "support/point_print.h"

namespace {

struct LabelTable {
  BoardSize size;
  // Columns are strings because a number right of the centre can need several digits, as "11" does
  // for a pass.
  std::vector<std::string> columns;  // for x = 1 .. N
  std::string rows;                  // for y = 1 .. N
};

void PrintTo(const LabelTable& t, std::ostream* os) {
  *os << LineCount(t.size) << " lines";
}

class MoveLabelTableTest : public ::testing::TestWithParam<LabelTable> {};

TEST_P(MoveLabelTableTest, CountsOutwardFromTheCentre) {
  const LabelTable& t = GetParam();
  const int32_t n = LineCount(t.size);
  for (int32_t x = 1; x <= n; ++x) {
    for (int32_t y = 1; y <= n; ++y) {
      // The column depends on x alone and the row on y alone, so one list for each is enough. On
      // 19 lines the centre is 10: x = 1 gives 'a' + 8, which is "i", and x = 19 gives "9".
      const MoveLabel label = MoveLabelOf({x, y}, t.size);
      EXPECT_EQ(label.column, t.columns[static_cast<std::size_t>(x - 1)]) << x << ", " << y;
      // Rows run the other way: digits from the top down to '0' at the centre, then letters. On 9
      // lines y = 1 gives '4' and y = 6 gives 'a'.
      EXPECT_EQ(label.row, t.rows[static_cast<std::size_t>(y - 1)]) << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    EverySize, MoveLabelTableTest,
    ::testing::Values(
        LabelTable{BoardSize::Lines19,
                   {"i", "h", "g", "f", "e", "d", "c", "b", "a", "0", "1", "2", "3", "4", "5", "6",
                    "7", "8", "9"},
                   "9876543210abcdefghi"},
        LabelTable{BoardSize::Lines13,
                   {"f", "e", "d", "c", "b", "a", "0", "1", "2", "3", "4", "5", "6"},
                   "6543210abcdef"},
        LabelTable{BoardSize::Lines9, {"d", "c", "b", "a", "0", "1", "2", "3", "4"}, "43210abcd"}));

struct FarLabelCase {
  BoardSize size;
  Point point;
  std::string column;
  // A row is always one character, so past '9' it runs on through the character codes: y = 0 on 19
  // lines is '0' + 10, which is ':'.
  char row;
};

void PrintTo(const FarLabelCase& c, std::ostream* os) {
  *os << LineCount(c.size) << " lines (" << c.point.x << ", " << c.point.y << ")";
}

class FarMoveLabelTest : public ::testing::TestWithParam<FarLabelCase> {};

TEST_P(FarMoveLabelTest, FollowsTheSameFormulasAndShowsUnprintableCodesAsQuestionMarks) {
  const FarLabelCase& c = GetParam();
  // Both parts are compared at once. For (-20, 40) on 19 lines the column code is 97 + 9 + 20 =
  // 126 and the row code 97 + 40 - 11 = 126, the last one shown as itself.
  EXPECT_EQ(MoveLabelOf(c.point, c.size), (MoveLabel{c.column, c.row}));
}

// The distance from the centre to this value does not fit in int32_t, yet the label must still
// come out as a question mark.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
// Here the column is a plain number: 2147483647 - 5 = 2147483642 on 9 lines.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

INSTANTIATE_TEST_SUITE_P(OffTheBoard, FarMoveLabelTest,
                         ::testing::Values(
                             // The pass points.
                             FarLabelCase{BoardSize::Lines19, {21, 20}, "11", 'j'},
                             FarLabelCase{BoardSize::Lines19, {21, 21}, "11", 'k'},
                             FarLabelCase{BoardSize::Lines13, {15, 14}, "8", 'g'},
                             FarLabelCase{BoardSize::Lines13, {15, 15}, "8", 'h'},
                             FarLabelCase{BoardSize::Lines9, {11, 10}, "6", 'e'},
                             FarLabelCase{BoardSize::Lines9, {11, 11}, "6", 'f'},
                             // The border ring and beyond.
                             FarLabelCase{BoardSize::Lines19, {0, 0}, "j", ':'},
                             FarLabelCase{BoardSize::Lines19, {-20, 40}, "~", '~'},   // codes 126
                             FarLabelCase{BoardSize::Lines19, {-21, 41}, "?", '?'},   // codes 127
                             FarLabelCase{BoardSize::Lines19, {-31, -68}, "?", '~'},  // 137 and 126
                             FarLabelCase{BoardSize::Lines19, {5, -69}, "e", '?'},  // row code 127
                             FarLabelCase{BoardSize::Lines9, {-3, 40}, "h", '?'},   // row code 131
                             FarLabelCase{BoardSize::Lines9, {1000, 1000}, "995", '?'},
                             FarLabelCase{BoardSize::Lines9, {kMax, kMax}, "2147483642", '?'},
                             FarLabelCase{BoardSize::Lines19, {kMin, kMin}, "?", '?'},
                             FarLabelCase{BoardSize::Lines13, {kMin, kMax}, "?", '?'}));

}  // namespace
