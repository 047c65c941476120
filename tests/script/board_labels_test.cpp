/*
 * Checks the labels along the board's edges: their text, counted from the centre line, and which
 * are bold. Columns run from letters to numerals and rows the other way round.
 */
#include "script/board_labels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct LabelCase {
  BoardSize size;
  std::vector<std::string> columns;
  std::vector<std::string> rows;
};

TEST(BoardLabelsTest, CountOutwardsFromTheCentreLine) {
  const std::vector<LabelCase> cases = {
      {BoardSize::Lines9,
       {"D", "C", "B", "A", "O", "一", "二", "三", "四"},
       {"四", "三", "二", "一", "O", "A", "B", "C", "D"}},
      {BoardSize::Lines13,
       {"F", "E", "D", "C", "B", "A", "O", "一", "二", "三", "四", "五", "六"},
       {"六", "五", "四", "三", "二", "一", "O", "A", "B", "C", "D", "E", "F"}},
  };
  for (const LabelCase& c : cases) {
    // Lines count from 1 and the vectors from 0; at() throws if a list is shorter than the board.
    for (int32_t k = 1; k <= LineCount(c.size); ++k) {
      EXPECT_EQ(ColumnLabel(k, c.size), c.columns.at(k - 1)) << k;
      EXPECT_EQ(RowLabel(k, c.size), c.rows.at(k - 1)) << k;
    }
  }
  EXPECT_EQ(ColumnLabel(1, BoardSize::Lines19), "I");
  EXPECT_EQ(ColumnLabel(19, BoardSize::Lines19), "九");
  EXPECT_EQ(RowLabel(1, BoardSize::Lines19), "九");
  EXPECT_EQ(RowLabel(19, BoardSize::Lines19), "I");
}

TEST(BoardLabelsTest, EveryThirdLineFromTheCentreIsBold) {
  std::vector<int32_t> bold;
  for (int32_t k = 1; k <= 19; ++k) {
    if (IsBoldLabel(k, BoardSize::Lines19)) {
      bold.push_back(k);
    }
  }
  EXPECT_EQ(bold, (std::vector<int32_t>{1, 4, 7, 10, 13, 16, 19}));
  EXPECT_TRUE(IsBoldLabel(5, BoardSize::Lines9));
  EXPECT_TRUE(IsBoldLabel(2, BoardSize::Lines9));
  EXPECT_FALSE(IsBoldLabel(1, BoardSize::Lines9));
}

}  // namespace
