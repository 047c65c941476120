/*
 * Checks the conversion between board points and GTP vertex names in both directions, on boards of
 * 9, 13 and 19 lines. A table pins known pairs, and a round trip over whole boards then shows that
 * the two functions undo each other. The board size goes into both calls because rows are named
 * from the bottom while y counts from the top.
 */
#include "engine/gtp_vertex.h"

#include <gtest/gtest.h>

#include "support/point_print.h"

namespace {

struct VertexCase {
  int32_t lines;
  Point point;
  const char* vertex;
};

TEST(GtpVertexTest, NamesPointsByLetterWithoutIAndRowFromTheBottom) {
  const VertexCase cases[] = {
      {19, {9, 1}, "J19"}, {19, {1, 19}, "A1"},  {19, {8, 12}, "H8"},  {19, {19, 1}, "T19"},
      {19, {4, 4}, "D16"}, {19, {16, 16}, "Q4"}, {13, {13, 1}, "N13"}, {13, {7, 7}, "G7"},
      {13, {1, 13}, "A1"}, {9, {9, 9}, "J1"},    {9, {1, 1}, "A9"},    {9, {5, 5}, "E5"},
      {9, {3, 7}, "C3"},   {9, {8, 2}, "H8"},
  };
  for (const VertexCase& c : cases) {
    EXPECT_EQ(GtpVertex(c.point, c.lines), c.vertex) << c.lines << " lines";
    EXPECT_EQ(PointFromGtpVertex(c.vertex, c.lines), c.point) << c.vertex;
  }
}

TEST(GtpVertexTest, EveryPointOfEveryBoardComesBackFromItsVertex) {
  for (const int32_t lines : {9, 13, 19}) {
    for (int32_t x = 1; x <= lines; ++x) {
      for (int32_t y = 1; y <= lines; ++y) {
        const std::string vertex = GtpVertex({x, y}, lines);
        EXPECT_EQ(vertex.find('I'), std::string::npos) << vertex;
        EXPECT_EQ(PointFromGtpVertex(vertex, lines), (Point{x, y})) << vertex;
      }
    }
  }
}

TEST(GtpVertexTest, ReadsLowerCaseLetters) {
  EXPECT_EQ(PointFromGtpVertex("t19", 19), (Point{19, 1}));
  EXPECT_EQ(PointFromGtpVertex("j1", 9), (Point{9, 9}));
}

// Columns end with the board: O is the 14th, too far for 13 lines, and U the 20th, too far for 19.
// The signs @ and [ stand directly before A and after Z in ASCII, and the last row number does not
// fit in 32 bits.
TEST(GtpVertexTest, RefusesWhatIsNoVertexOfTheBoard) {
  const std::pair<const char*, int32_t> cases[] = {
      {"", 9},    {"A", 9},   {"1", 9},  {"I5", 19}, {"i5", 19},  {"K1", 9},
      {"U1", 19}, {"O1", 13}, {"A0", 9}, {"A10", 9}, {"A20", 19}, {"A-1", 9},
      {"A1x", 9}, {"A 1", 9}, {"@1", 9}, {"[1", 19}, {"PASS", 9}, {"A99999999999", 19},
  };
  for (const auto& [vertex, lines] : cases) {
    EXPECT_EQ(PointFromGtpVertex(vertex, lines), std::nullopt) << vertex << " on " << lines;
  }
}

}  // namespace
