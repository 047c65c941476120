/*
 * Checks the colour picked for a move number, with and without the conversion flag, from one table
 * of rows run through a single parameterised test.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "rules/move_colour.h"

namespace {

struct ColourCase {
  int64_t move;
  PointState plain;
  const char* plainName;
  PointState converted;
  const char* convertedName;
};

// googletest finds this by argument-dependent lookup, so a failing row is shown by its move
// number.
void PrintTo(const ColourCase& c, std::ostream* os) {
  *os << "move " << c.move;
}

class ColourOfMoveTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourOfMoveTest, GoesByTheLastDigitAndTheConversionFlag) {
  const ColourCase& c = GetParam();
  const StoneColour plain = ColourOfMove(c.move, false);
  EXPECT_EQ(plain.state, c.plain);
  EXPECT_EQ(plain.name, c.plainName);
  const StoneColour converted = ColourOfMove(c.move, true);
  EXPECT_EQ(converted.state, c.converted);
  EXPECT_EQ(converted.name, c.convertedName);
  EXPECT_EQ(StateByNumber(c.move), c.plain);
}

// Odd last digits are black and even ones white, except that 9 and 0 give the two flower names
// until the flag turns them into black and white. 65539 ends in 9 but is 3 modulo 65536, so
// cutting the number to 16 bits would show up as plain black.
INSTANTIATE_TEST_SUITE_P(
    Moves, ColourOfMoveTest,
    ::testing::Values(
        ColourCase{1, kBlack, "黑", kBlack, "黑"}, ColourCase{2, kWhite, "白", kWhite, "白"},
        ColourCase{3, kBlack, "黑", kBlack, "黑"}, ColourCase{4, kWhite, "白", kWhite, "白"},
        ColourCase{5, kBlack, "黑", kBlack, "黑"}, ColourCase{6, kWhite, "白", kWhite, "白"},
        ColourCase{7, kBlack, "黑", kBlack, "黑"}, ColourCase{8, kWhite, "白", kWhite, "白"},
        ColourCase{9, kFlower, "华", kBlack, "黑"}, ColourCase{10, kFlower, "花", kWhite, "白"},
        ColourCase{11, kBlack, "黑", kBlack, "黑"}, ColourCase{18, kWhite, "白", kWhite, "白"},
        ColourCase{19, kFlower, "华", kBlack, "黑"}, ColourCase{20, kFlower, "花", kWhite, "白"},
        ColourCase{21, kBlack, "黑", kBlack, "黑"}, ColourCase{100, kFlower, "花", kWhite, "白"},
        ColourCase{65539, kFlower, "华", kBlack, "黑"}));

}  // namespace
