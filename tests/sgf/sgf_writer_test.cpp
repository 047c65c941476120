/*
 * Pins the exact bytes that WriteSgf and SgfHeader return, and what UserRootComment keeps of a
 * root comment. Record and Diagonal build move records in memory; each goes to the writer with a
 * board size, and the returned string is compared whole, so a changed separator, line end or
 * escape shows up. Plain records run through one parameterized suite, while game information and
 * comments have a table inside their own test.
 */
#include "sgf/sgf_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

namespace {

// The tree is left open here: each expected text adds its own ")". Cases with a root comment can't
// use these constants, as that text goes inside C[...], before SZ.
const std::string kHeader19 = "(;C[19*19 Morlan three color Go/Kavo]SZ[19]\r\n";
const std::string kHeader13 = "(;C[13*13 Morlan three color Go/Kavo]SZ[13]\r\n";
const std::string kHeader9 = "(;C[9*9 Morlan three color Go/Kavo]SZ[9]\r\n";

// Points are appended unchecked, so a case can hold entries off the board. Order decides colour:
// the first entry is written as black's.
MoveRecord Record(std::initializer_list<Point> points) {
  MoveRecord record;
  for (const Point p : points) {
    record.Append(p);
  }
  return record;
}

// Moves (1, 1), (2, 2), ... , (count, count).
MoveRecord Diagonal(int32_t count) {
  MoveRecord record;
  // Starts at 1 because column and row 1 are written as "a". A count of 20 ends at (20, 20), which
  // is off a 19-line board and so comes out as W[].
  for (int32_t i = 1; i <= count; ++i) {
    record.Append({i, i});
  }
  return record;
}

TEST(SgfHeader, NamesTheBoardSize) {
  EXPECT_EQ(SgfHeader(BoardSize::Lines19), kHeader19);
  EXPECT_EQ(SgfHeader(BoardSize::Lines13), kHeader13);
  EXPECT_EQ(SgfHeader(BoardSize::Lines9), kHeader9);
}

struct WriteCase {
  // Becomes the last part of the test's name, as in Records/WriteSgfBytes.AreExact/ThreeMoves, so
  // it must be unique and hold only letters, digits or underscores.
  const char* name;
  MoveRecord record;
  BoardSize size;
  std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WriteCase.
void PrintTo(const WriteCase& c, std::ostream* os) {
  *os << c.name;
}

class WriteSgfBytes : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteSgfBytes, AreExact) {
  EXPECT_EQ(WriteSgf(GetParam().record, GetParam().size), GetParam().expected);
}

// The column letter comes first: (1, 19) is "as" and (19, 1) is "sa". The letter i is not skipped,
// so 10 is "j". A line end follows every tenth move, even the last one, and passes count towards
// both the ten and the change of colour: in PassesAmongTenMoves the eleventh entry is black's, on
// a new line.
INSTANTIATE_TEST_SUITE_P(
    Records, WriteSgfBytes,
    testing::Values(
        WriteCase{"EmptyOnNineLines", MoveRecord{}, BoardSize::Lines9, kHeader9 + ")"},
        WriteCase{"EmptyOnThirteenLines", MoveRecord{}, BoardSize::Lines13, kHeader13 + ")"},
        WriteCase{"ThreeMoves", Record({{4, 4}, {16, 16}, {10, 10}}), BoardSize::Lines19,
                  kHeader19 + ";B[dd];W[pp];B[jj])"},
        WriteCase{"ExactlyTenMoves", Diagonal(10), BoardSize::Lines19,
                  kHeader19 + ";B[aa];W[bb];B[cc];W[dd];B[ee];W[ff];B[gg];W[hh];B[ii];W[jj]\r\n)"},
        WriteCase{
            "ElevenMoves", Diagonal(11), BoardSize::Lines19,
            kHeader19 + ";B[aa];W[bb];B[cc];W[dd];B[ee];W[ff];B[gg];W[hh];B[ii];W[jj]\r\n;B[kk])"},
        WriteCase{"TwentyMoves", Diagonal(20), BoardSize::Lines19,
                  kHeader19 + ";B[aa];W[bb];B[cc];W[dd];B[ee];W[ff];B[gg];W[hh];B[ii];W[jj]\r\n"
                              ";B[kk];W[ll];B[mm];W[nn];B[oo];W[pp];B[qq];W[rr];B[ss];W[]\r\n)"},
        // A pass is SGF's empty pass: the letters of the pass cell would name a point of a
        // larger board ("kj" is K10 on 19 lines).
        WriteCase{"PassAsFirstMove", Record({PassPoint(BoardSize::Lines19)}), BoardSize::Lines19,
                  kHeader19 + ";B[])"},
        WriteCase{"PassToEightAsSecondMove", Record({{3, 3}, TailPassPoint(BoardSize::Lines19)}),
                  BoardSize::Lines19, kHeader19 + ";B[cc];W[])"},
        WriteCase{"PassesOnThirteenLines",
                  Record({PassPoint(BoardSize::Lines13), TailPassPoint(BoardSize::Lines13)}),
                  BoardSize::Lines13, kHeader13 + ";B[];W[])"},
        WriteCase{"PassesOnNineLines",
                  Record({PassPoint(BoardSize::Lines9), TailPassPoint(BoardSize::Lines9)}),
                  BoardSize::Lines9, kHeader9 + ";B[];W[])"},
        // The header follows the size given, not the board the record was made on; what lies
        // off that board is a pass.
        WriteCase{"NineteenLineRecordOnNineLines", Record({{19, 19}, {9, 9}, {21, 20}}),
                  BoardSize::Lines9, kHeader9 + ";B[];W[ii];B[])"},
        WriteCase{"EdgesOfTheBoard", Record({{1, 19}, {19, 1}, {0, 5}, {20, 20}, {5, 0}}),
                  BoardSize::Lines19, kHeader19 + ";B[as];W[sa];B[];W[];B[])"},
        WriteCase{"PassesAmongTenMoves",
                  Record({{1, 1},
                          {21, 20},
                          {3, 3},
                          {4, 4},
                          {5, 5},
                          {6, 6},
                          {7, 7},
                          {8, 8},
                          {21, 21},
                          {21, 21},
                          {2, 2}}),
                  BoardSize::Lines19,
                  kHeader19 + ";B[aa];W[];B[cc];W[dd];B[ee];W[ff];B[gg];W[hh];B[];W[]\r\n;B[bb])"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// Entries from a foreign record file may hold any 32-bit value: none of them breaks the file.
TEST(WriteSgf, WritesFarOffEntriesAsPasses) {
  constexpr int32_t lo = std::numeric_limits<int32_t>::min();
  constexpr int32_t hi = std::numeric_limits<int32_t>::max();
  // Plain letter arithmetic ('a' + x - 1) would turn (-3, -4) into "]" and a backslash, which
  // upset SGF's own syntax, and (-97, 160) into -1 and 256, which don't fit a byte; adding 'a' to
  // hi would overflow.
  const MoveRecord record = Record({{-100000, 0}, {hi, lo}, {-3, -4}, {-97, 160}});
  EXPECT_EQ(WriteSgf(record, BoardSize::Lines19), kHeader19 + ";B[];W[];B[];W[])");
}

// What a game says besides its moves: the root's comment after the mark, CA[UTF-8] and the
// information on a line of their own, each move's comment after it, all escaped.
TEST(WriteSgf, WritesInformationAndCommentsWithTheirCharacterSet) {
  GameInfo info;
  info.blackPlayer = "李昌镐";
  info.komi = "6.5";
  info.result = "B+R";
  // Holds both characters that need a backslash, "]" and the backslash itself; the expected text
  // shows that "[" stays as it is.
  info.gameComment = "a [note] \\ here";
  struct NotesCase {
    const char* name;
    GameInfo info;
    MoveComments comments;
    std::string expected;
  };
  // Comment key 0 is the root and key n is move n, so "x]y" under 2 lands on W[bb]. CA[UTF-8]
  // appears as soon as there is information or a comment, even plain ASCII as in the last case;
  // with neither, the bytes equal those of the two-argument call.
  const NotesCase cases[] = {
      {"none", {}, {}, kHeader9 + ";B[aa];W[bb])"},
      {"information only",
       info,
       {},
       "(;C[9*9 Morlan three color Go/Kavo]SZ[9]\r\nCA[UTF-8]PB[李昌镐]KM[6.5]RE[B+R]"
       "GC[a [note\\] \\\\ here]\r\n;B[aa];W[bb])"},
      {"comments only",
       {},
       {{0, "开局"}, {2, "x]y"}},
       "(;C[9*9 Morlan three color Go/Kavo\n开局]SZ[9]\r\nCA[UTF-8]\r\n;B[aa];W[bb]C[x\\]y])"},
      {"a comment beyond the record is not written",
       {},
       {{1, "one"}, {3, "gone"}},
       "(;C[9*9 Morlan three color Go/Kavo]SZ[9]\r\nCA[UTF-8]\r\n;B[aa]C[one];W[bb])"},
  };
  for (const NotesCase& c : cases) {
    EXPECT_EQ(WriteSgf(Record({{1, 1}, {2, 2}}), BoardSize::Lines9, c.info, c.comments), c.expected)
        << c.name;
  }
}

TEST(UserRootComment, LeavesOutOnlyKavosOwnMark) {
  // The newline after the mark is a separator and goes with it, undoing how the writer joins a
  // root comment. Text that follows the mark on the same line makes the whole comment the user's,
  // mark included.
  const std::pair<std::string, std::string> cases[] = {
      {"9*9 Morlan three color Go/Kavo", ""},
      {"13*13 Morlan three color Go/Kavo\nmine", "mine"},
      {"19*19 Morlan three color Go/Kavo\n", ""},
      {"19*19 Morlan three color Go/Kavo and more", "19*19 Morlan three color Go/Kavo and more"},
      {"a game of old", "a game of old"},
  };
  for (const auto& [comment, user] : cases) {
    EXPECT_EQ(UserRootComment(comment), user) << comment;
  }
}

}  // namespace
