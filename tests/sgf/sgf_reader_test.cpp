/*
 * Checks what ReadSgf makes of SGF bytes: the moves of the main line, board size, game
 * information, comments, counts of what was left out, and whether the file broke off. Most tests
 * are tables of ReadCase rows that go through ExpectReads to ExpectRead, which turns the move list
 * into text with Describe and compares it with the row. Tests for comments, counts and UTF-16
 * build their own input and look at the fields directly. The corpus tests at the end have no
 * expected text for most files, so they run ExpectPlausibleGame over a folder and add up files and
 * moves in a SampleCheck.
 */
#include "sgf/sgf_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/sgf_corpus.h"

namespace {

namespace fs = std::filesystem;

// The span only views the string's storage. A temporary passed in lives until the end of the full
// expression, long enough for a ReadSgf call around it, but the span must not be kept in a
// variable beyond that.
std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Binary mode keeps line ends and UTF-16 bytes as they are on disk. A file that cannot be opened
// gives an empty vector, not an error, so it shows up as a missing game in the test that reads it.
std::vector<uint8_t> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The moves as "B[dd]=4,4 W[]=pass", so that a table row reads like the file.
std::string Describe(const std::vector<SgfMove>& moves) {
  std::string out;
  for (const SgfMove& move : moves) {
    if (!out.empty()) {
      out += ' ';
    }
    out += move.colour;
    out += '[' + move.value + "]=";
    // Points are one-based, column first: "pd" is written 16,4, since p is the 16th letter and d
    // the 4th. A move without a point is a pass, but its raw value still stands in the brackets,
    // so "B[Dd]=pass" shows what was rejected.
    out += move.point ? std::to_string(move.point->x) + ',' + std::to_string(move.point->y)
                      : std::string("pass");
  }
  return out;
}

// UTF-8 text as UTF-16 with its byte-order mark, for the code points these tests use.
std::string Utf16(const std::u32string& text, bool bigEndian) {
  // The mark is U+FEFF in the byte order of the text that follows, which is how a reader can tell
  // the two orders apart.
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  const auto put = [&](char32_t unit) {
    const char hi = static_cast<char>(unit >> 8);
    const char lo = static_cast<char>(unit & 0xFF);
    out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
  };
  for (const char32_t c : text) {
    // Code points past U+FFFF take two units, a high surrogate with the upper ten bits and a low
    // one with the lower ten. For U+1D11E, 0xD11E is left after the subtraction, which gives
    // 0xD834 and 0xDD1E.
    if (c >= 0x10000) {
      put(0xD800 + ((c - 0x10000) >> 10));
      put(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      // A surrogate already in the text goes out unchanged as a single unit.
      // ReadsUtf16MoveValuesAsUtf8 needs this to make a lone 0xD800.
      put(c);
    }
  }
  return out;
}

// The defaults are expectations too: a row that gives only the text and the moves also asserts
// that there is no board size, no setup stones and no break.
struct ReadCase {
  const char* name;
  std::string sgf;
  std::string moves;
  // 0 means no usable size, whether SZ is missing, is no number or describes a rectangle.
  int32_t boardSize = 0;
  bool hasSetupStones = false;
  bool truncated = false;
};

// A failed ASSERT_TRUE leaves only this function, so ExpectReads still goes on to the next row.
// The trace puts the row's name into each failure message.
void ExpectRead(const ReadCase& c) {
  SCOPED_TRACE(c.name);
  const std::optional<SgfGame> game = ReadSgf(Bytes(c.sgf));
  ASSERT_TRUE(game.has_value());
  EXPECT_EQ(Describe(game->moves), c.moves);
  EXPECT_EQ(game->boardSize, c.boardSize);
  EXPECT_EQ(game->hasSetupStones, c.hasSetupStones);
  EXPECT_EQ(game->truncated, c.truncated);
}

void ExpectReads(std::span<const ReadCase> cases) {
  for (const ReadCase& c : cases) {
    ExpectRead(c);
  }
}

// At each branch the first child is followed to its end. In the second row W[bb], B[cc] and W[dd]
// are taken, while W[ee] and the whole of W[ff];B[gg] are left out. A tree starts at a '('
// followed by a node, so "(x)" is passed over as text.
TEST(SgfReader, FollowsTheMainLine) {
  const ReadCase cases[] = {
      {"plain game", "(;SZ[19];B[dd];W[pp])", "B[dd]=4,4 W[pp]=16,16", 19},
      {"first variation at every branch", "(;B[aa](;W[bb];B[cc](;W[dd])(;W[ee]))(;W[ff];B[gg]))",
       "B[aa]=1,1 W[bb]=2,2 B[cc]=3,3 W[dd]=4,4"},
      {"variation right after the root", "(;SZ[13](;B[aa])(;B[bb]))", "B[aa]=1,1", 13},
      {"only the first game tree", "(;B[aa];W[bb])(;B[cc];W[dd])", "B[aa]=1,1 W[bb]=2,2"},
      {"text before the game tree", "Game of the day:\r\n(;B[aa])", "B[aa]=1,1"},
      {"a '(' without a node before the tree", "(x)\n(;B[aa])", "B[aa]=1,1"},
      {"stray text between nodes", "(;B[aa] 1. ;W[bb] ?)", "B[aa]=1,1 W[bb]=2,2"},
  };
  ExpectReads(cases);
}

// Node marks and parentheses inside a value must not act as structure. In the C++ literals "\\]"
// is the file's \], a bracket that stays in the value, while "\\\\]" is an escaped backslash
// followed by the bracket that closes the value.
TEST(SgfReader, ReadsOnlyMovePropertiesAsMoves) {
  const ReadCase cases[] = {
      {"comment node is no move", "(;C[ab];B[cd])", "B[cd]=3,4"},
      {"comment with node marks in its text", "(;C[;B then ;W) (;W]B[cc])", "B[cc]=3,3"},
      {"escaped bracket inside a comment", "(;C[a \\] ;W[bb\\] (;B[cc\\]) ]B[dd])", "B[dd]=4,4"},
      {"escaped backslash ends a comment", "(;C[dir\\\\]B[dd])", "B[dd]=4,4"},
      {"brackets of other properties", "(;GN[a(b)c;d]PB[x]B[ee])", "B[ee]=5,5"},
      {"property names that start with B or W", "(;BL[10]WL[20]BR[9p]B[aa])", "B[aa]=1,1"},
      {"value with no property name", "(;B[aa];[bb]W[cc])", "B[aa]=1,1 W[cc]=3,3"},
      {"name with no value", "(;B;W[cc])", "W[cc]=3,3"},
  };
  ExpectReads(cases);
}

// White space is dropped between names, values and nodes but not inside a value: "d\nd" has three
// characters, so it is a pass and not the point dd.
TEST(SgfReader, TakesWhiteSpaceBetweenTokens) {
  const ReadCase cases[] = {
      {"line breaks and blanks everywhere",
       "\r\n( \r\n ;\tSZ [19]\n ; B \r\n [dd] \n ;\n\nW\t[pp]\r\n)\r\n", "B[dd]=4,4 W[pp]=16,16",
       19},
      {"blank between values", "(;AB[aa] \n [bb]B[cc])", "B[cc]=3,3", 0, true},
      {"line break inside a value is kept", "(;B[d\nd])", "B[d\nd]=pass"},
  };
  ExpectReads(cases);
}

// A value is a point only if it is exactly two letters from a to z once escapes are out: "d\d"
// becomes dd and gives 4,4, while "\]a" becomes "]a" and is a pass. The board size plays no part,
// so tt stays the point 20,20 and is not turned into a pass.
TEST(SgfReader, TurnsEveryMovePropertyIntoOneMove) {
  const ReadCase cases[] = {
      {"several values count the first", "(;B[dd][ee];W[ff])", "B[dd]=4,4 W[ff]=6,6"},
      {"both colours in one node, in file order", "(;W[dd]B[pp];B[qq])",
       "W[dd]=4,4 B[pp]=16,16 B[qq]=17,17"},
      {"the same colour twice", "(;B[aa];B[bb])", "B[aa]=1,1 B[bb]=2,2"},
      {"empty value is a pass", "(;B[];W[dd];B[])", "B[]=pass W[dd]=4,4 B[]=pass"},
      {"tt is the point (20, 20)", "(;B[tt])", "B[tt]=20,20"},
      {"z reaches 26", "(;W[az])", "W[az]=1,26"},
      {"uppercase letters are a pass", "(;B[Dd])", "B[Dd]=pass"},
      {"one letter is a pass", "(;B[d])", "B[d]=pass"},
      {"three letters are a pass", "(;B[ddd])", "B[ddd]=pass"},
      {"other characters are a pass", "(;B[d4];W[ {])", "B[d4]=pass W[ {]=pass"},
      {"the value is unescaped first", "(;B[d\\d];W[\\]a])", "B[dd]=4,4 W[]a]=pass"},
  };
  ExpectReads(cases);
}

// A node that opens with a plain move is read at once; what follows it in the node, and a
// move that the end of the file cuts off, are read as anywhere else.
TEST(SgfReader, ReadsANodeThatOpensWithAMoveAsAnyOther) {
  // Each row begins like a plain two-letter move and then departs from it. In "B[dd\]]" the
  // character after dd is a backslash and not the closing bracket, so the value is "dd]" and a
  // pass. A move cut off before its bracket is dropped, one cut off after it is kept, and both
  // files count as truncated.
  const ReadCase cases[] = {
      {"more properties after the move", "(;B[dd]C[x]W[ee]AB[ff];W[gg])",
       "B[dd]=4,4 W[ee]=5,5 W[gg]=7,7", 0, true},
      {"a second value after the move", "(;W[dd][ee];B[ff])", "W[dd]=4,4 B[ff]=6,6"},
      {"a longer name that starts with B", "(;BL[dd];B[ee])", "B[ee]=5,5"},
      {"a value of two letters and more", "(;B[dd\\]];W[ee]x])", "B[dd]]=pass W[ee]=5,5"},
      {"the file ends inside the value", "(;B[dd];W[ee", "B[dd]=4,4", 0, false, true},
      {"the file ends after the value", "(;B[dd];W[ee]", "B[dd]=4,4 W[ee]=5,5", 0, false, true},
  };
  ExpectReads(cases);
}

// Only the capitals of a name count: SiZe is SZ, AddBlack is AB, and BlackTime is BT and so no
// move. A name without capitals has nothing left to match, so b[aa] is ignored.
TEST(SgfReader, ReadsOldMixedCasePropertyNames) {
  const ReadCase cases[] = {
      {"long names of FF[3]",
       "(;GaMe[1]SiZe[19]AddBlack[dd][pp];White[qq];Black[cc];BlackTime[10]Comment[ab])",
       "W[qq]=17,17 B[cc]=3,3", 19, true},
      {"names of lowercase letters only are nothing", "(;b[aa]w[bb]B[cc])", "B[cc]=3,3"},
      {"AddEmpty", "(;B[aa];AddEmpty[aa])", "B[aa]=1,1", 0, true},
  };
  ExpectReads(cases);
}

// Only the first SZ value of the root counts, and 19:19 is accepted because both sides agree. The
// number is not held to the usual sizes, so 7 comes back as 7, but one with too many digits gives
// 0 instead of a wrapped value.
TEST(SgfReader, ReadsTheBoardSizeOfTheRootNode) {
  const ReadCase cases[] = {
      {"one number", "(;SZ[9])", "", 9},
      {"a square written twice", "(;SZ[19:19])", "", 19},
      {"a rectangle", "(;SZ[19:13])", "", 0},
      {"no number", "(;SZ[big])", "", 0},
      {"empty", "(;SZ[])", "", 0},
      {"a blank in the number", "(;SZ[1 9])", "", 0},
      {"no SZ", "(;B[aa])", "B[aa]=1,1", 0},
      {"SZ outside the root", "(;B[aa];SZ[13])", "B[aa]=1,1", 0},
      {"the first of several values", "(;SZ[13][19])", "", 13},
      {"an odd size as it is", "(;SZ[7])", "", 7},
      {"too many digits", "(;SZ[99999999999])", "", 0},
  };
  ExpectReads(cases);
}

TEST(SgfReader, ReadsTheGameInformationOfTheRootNode) {
  const std::optional<SgfGame> game =
      ReadSgf(Bytes("(;GM[1]PB[Magist]BR[9p]PW[Meng Tailing]WR[6p]KM[6.5]RE[B+4.5]DT[2016-12-29]"
                    "[x]EV[Tygem \\\\ \\]cup]RO[3]PC[Seoul]GN[09]GC[one\nnote]"
                    "C[PW[not a property]];B[pd]PW[later];W[dd]EV[later])"));
  ASSERT_TRUE(game.has_value());
  // The values are given by position, so they must stay in the order of GameInfo's fields. DT
  // keeps only its first value, and PW and EV in later nodes change nothing.
  const GameInfo expected{"Magist",     "Meng Tailing",  "9p", "6p",    "6.5", "B+4.5",
                          "2016-12-29", "Tygem \\ ]cup", "3",  "Seoul", "09",  "one\nnote"};
  EXPECT_EQ(game->info, expected);
  // An opening bracket inside a value needs no escape, and the first unescaped ']' ends the value.
  // The comment therefore stops before the second ']', which is passed over as stray text.
  EXPECT_EQ(game->comments, (MoveComments{{0, "PW[not a property"}}));
  EXPECT_EQ(Describe(game->moves), "B[pd]=16,4 W[dd]=4,4");
  EXPECT_TRUE(ReadSgf(Bytes("(;SZ[9];B[cc])"))->info.Empty());
  const std::optional<SgfGame> utf16 = ReadSgf(Bytes(Utf16(U"(;PB[吴清源]RE[W+R])", false)));
  ASSERT_TRUE(utf16.has_value());
  EXPECT_EQ(utf16->info.blackPlayer, "吴清源");
  EXPECT_EQ(utf16->info.result, "W+R");
}

// How the comments of the main line land on move numbers, one row per way a file places them.
TEST(SgfReader, PutsEachCommentOnItsMove) {
  struct CommentCase {
    const char* name;
    std::string sgf;
    // Pairs of a move number and its text, where 0 is the position before the first move. Comments
    // that fall on the same number are joined by a line break, as in {1, "a\nb"}.
    MoveComments comments;
  };
  // Ten bytes over the limit, in one-byte characters, so that the cut falls exactly at
  // kMaxCommentBytes and no character is split.
  const std::string longComment(kMaxCommentBytes + 10, 'x');
  const CommentCase cases[] = {
      {"root and moves",
       "(;SZ[9]C[before];B[aa]C[first];W[bb];B[cc]C[third])",
       {{0, "before"}, {1, "first"}, {3, "third"}}},
      {"before the move in its node", "(;C[r];C[one]B[aa])", {{0, "r"}, {1, "one"}}},
      {"a node without a move joins the move before it", "(;B[aa]C[a];C[b];W[bb])", {{1, "a\nb"}}},
      {"escapes taken out", "(;B[aa]C[x\\]y\\\\z])", {{1, "x]y\\z"}}},
      {"only the main line", "(;B[aa](;W[bb]C[main])(;W[cc]C[variation]))", {{2, "main"}}},
      {"Kavo's mark alone is no comment", "(;C[9*9 Morlan three color Go/Kavo]SZ[9];B[aa])", {}},
      {"what follows Kavo's mark is the user's",
       "(;C[19*19 Morlan three color Go/Kavo\nmy note]SZ[19];B[aa])",
       {{0, "my note"}}},
      {"the mark only counts in the root",
       "(;SZ[9];B[aa]C[9*9 Morlan three color Go/Kavo])",
       {{1, "9*9 Morlan three color Go/Kavo"}}},
      {"an empty comment is none", "(;C[];B[aa]C[])", {}},
      {"a file that breaks off keeps the comments before",
       "(;B[aa]C[kept];W[bb]C[cut",
       {{1, "kept"}}},
      {"a long comment is cut",
       "(;B[aa]C[" + longComment + "])",
       {{1, std::string(kMaxCommentBytes, 'x')}}},
  };
  for (const CommentCase& c : cases) {
    const std::optional<SgfGame> game = ReadSgf(Bytes(c.sgf));
    // Here the assertion stands in the test body itself, so a row without a game ends the test and
    // the rows after it do not run.
    ASSERT_TRUE(game.has_value()) << c.name;
    EXPECT_EQ(game->comments, c.comments) << c.name;
  }
}

// AE counts as setup just like AB and AW, because removing a stone also changes the position
// outside the moves. An empty value places nothing, but a point after it in the same list does
// count.
TEST(SgfReader, ReportsSetupStonesOnTheMainLineOnly) {
  const ReadCase cases[] = {
      {"AB in the root", "(;AB[dd];W[pp])", "W[pp]=16,16", 0, true},
      {"AW later on", "(;B[aa];AW[bb];B[cc])", "B[aa]=1,1 B[cc]=3,3", 0, true},
      {"AE", "(;AE[aa])", "", 0, true},
      {"in the first variation", "(;B[aa](;AB[bb])(;W[cc]))", "B[aa]=1,1", 0, true},
      {"only in a second variation", "(;B[aa](;W[bb])(;AB[cc]))", "B[aa]=1,1 W[bb]=2,2", 0, false},
      {"an empty list places nothing", "(;AB[]AW[];B[aa])", "B[aa]=1,1", 0, false},
      {"a second value counts", "(;AB[][dd])", "", 0, true},
  };
  ExpectReads(cases);
}

TEST(SgfReader, CountsWhatTheMainLineLeavesOut) {
  struct LeftOutCase {
    const char* name;
    std::string sgf;
    // Points named by AB, AW and AE together, with a compressed list counted as its rectangle:
    // aa:cb is three columns by two rows, 6 points, and dd:dd adds 1, which makes 7.
    std::size_t setupPoints;
    // Variations of the first game that are not followed, including those nested inside them. With
    // W[cc] left out and B[dd] and B[ee] branching below it, the count is 3.
    std::size_t variations;
    // Game trees in the file, the one that was read included. "(x)" between games has no node and
    // is not counted.
    std::size_t games;
  };
  const LeftOutCase cases[] = {
      {"plain game", "(;B[aa];W[bb])", 0, 0, 1},
      {"handicap of four", "(;HA[4]AB[dd][pd][dp][pp];W[qf])", 4, 0, 1},
      {"setup of both colours and a removal", "(;AB[aa][bb]AW[cc];AE[aa]B[dd])", 4, 0, 1},
      {"compressed list counts its rectangle", "(;AB[aa:cb]AW[dd:dd];B[ee])", 7, 0, 1},
      {"setup in a variation not followed", "(;B[aa](;W[bb])(;AB[cc][dd]W[ee]))", 0, 1, 1},
      {"siblings at two branches", "(;B[aa](;W[bb](;B[cc])(;B[dd])(;B[ee]))(;W[ff]))", 0, 3, 1},
      {"variations inside a variation not followed", "(;B[aa](;W[bb])(;W[cc](;B[dd])(;B[ee])))", 0,
       3, 1},
      {"brackets and parentheses in comments", "(;B[aa]C[(;a)](;W[bb]C[)(])(;W[cc]C[\\](;x)]))", 0,
       1, 1},
      {"two more games, their variations not counted",
       "(;B[aa](;W[bb])(;W[cc]))\n(;B[dd](;W[ee])(;W[ff]))(;B[gg])", 0, 1, 3},
      {"text between games", "(;B[aa])\r\nnext: (x) (;B[bb])", 0, 0, 2},
      {"a file that breaks off", "(;B[aa](;W[bb]", 0, 0, 1},
      {"a tail that breaks off in a value", "(;B[aa](;W[bb])(;W[cc]C[(;B[aa])", 0, 1, 1},
  };
  for (const LeftOutCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<SgfGame> game = ReadSgf(Bytes(c.sgf));
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->setupPoints, c.setupPoints);
    EXPECT_EQ(game->hasSetupStones, c.setupPoints > 0);
    EXPECT_EQ(game->variationsLeftOut, c.variations);
    EXPECT_EQ(game->games, c.games);
  }
}

// A break does not discard the game: moves whose value was closed before it are kept and truncated
// is set. "W[pp\]" never closes, as its only bracket is escaped. A break in a variation that is
// not followed leaves truncated false, since the main line had already ended.
TEST(SgfReader, KeepsTheMovesBeforeABreak) {
  const ReadCase cases[] = {
      {"value cut off", "(;B[dd];W[pp", "B[dd]=4,4", 0, false, true},
      {"escaped bracket at the end", "(;B[dd];W[pp\\]", "B[dd]=4,4", 0, false, true},
      {"name cut off", "(;B[dd];W", "B[dd]=4,4", 0, false, true},
      {"no closing parenthesis", "(;B[dd];W[pp]\r\n", "B[dd]=4,4 W[pp]=16,16", 0, false, true},
      {"inside a variation", "(;B[dd](;W[pp];B[", "B[dd]=4,4 W[pp]=16,16", 0, false, true},
      {"comment cut off", "(;B[dd]C[good ;W[aa", "B[dd]=4,4", 0, false, true},
      {"only a root", "(;SZ[19]", "", 19, false, true},
      {"second value cut off", "(;B[dd][e", "B[dd]=4,4", 0, false, true},
      {"break in a later variation does not matter", "(;B[dd](;W[pp])(;W[", "B[dd]=4,4 W[pp]=16,16",
       0, false, false},
  };
  ExpectReads(cases);
}

TEST(SgfReader, GivesNothingWithoutAGameTree) {
  // The last input is given its length because it holds a zero byte, at which a plain C string
  // would end. It is a big-endian mark followed by a lone '('.
  const std::string inputs[] = {
      "",
      "no game here",
      "()",
      "(())",
      ";B[dd]",
      "B[dd]",
      "(B[dd])",
      "( \r\n",
      "\xEF\xBB\xBF",
      "\xFF\xFE",
      std::string("\xFE\xFF\0(", 4),
  };
  for (const std::string& input : inputs) {
    SCOPED_TRACE(input);
    EXPECT_FALSE(ReadSgf(Bytes(input)).has_value());
  }
}

TEST(SgfReader, SkipsAUtf8ByteOrderMark) {
  ExpectRead({"UTF-8 BOM", "\xEF\xBB\xBF(;SZ[9];B[cc];W[gg])", "B[cc]=3,3 W[gg]=7,7", 9});
  // Only a leading mark is skipped; the same bytes later are text.
  ExpectRead({"BOM inside", "(;C[\xEF\xBB\xBF];B[cc])", "B[cc]=3,3"});
}

TEST(SgfReader, ReadsUtf16WithItsByteOrderMark) {
  // The text holds a character that needs a surrogate pair, and its first variation has an escaped
  // bracket as a move value, so decoding has to work together with unescaping and with following
  // the main line.
  const std::u32string text =
      U"(;CA[UTF-16]SZ[19]PB[吴清源]C[围棋 𝄞];B[pd]\r\n;W[dp]C[好]\r\n(;B[\\]])(;B[qq]))";
  for (const bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    const std::string bytes = Utf16(text, bigEndian);
    const std::optional<SgfGame> game = ReadSgf(Bytes(bytes));
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(Describe(game->moves), "B[pd]=16,4 W[dp]=4,16 B[]]=pass");
    EXPECT_EQ(game->boardSize, 19);
    EXPECT_FALSE(game->truncated);

    // Cut inside the second move's value, and once more through half a character.
    const std::string cut = Utf16(text.substr(0, text.find(U"dp") + 1), bigEndian);
    // The second part adds a single byte, which is half a unit of UTF-16. It must not be taken for
    // a 'p' that completes the value: W[dp] stays cut off and only B[pd] remains.
    for (const std::string& part : {cut, cut + 'p'}) {
      const std::optional<SgfGame> broken = ReadSgf(Bytes(part));
      ASSERT_TRUE(broken.has_value());
      EXPECT_EQ(Describe(broken->moves), "B[pd]=16,4");
      EXPECT_TRUE(broken->truncated);
    }
  }
}

TEST(SgfReader, ReadsUtf16MoveValuesAsUtf8) {
  // A move value that is not ASCII keeps its text (and is a pass).
  const std::optional<SgfGame> game = ReadSgf(Bytes(Utf16(U"(;B[天元];W[\xD800])", false)));
  ASSERT_TRUE(game.has_value());
  // An assertion and not an expectation, because the lines below index both moves.
  ASSERT_EQ(game->moves.size(), 2u);
  EXPECT_EQ(game->moves[0].value, "天元");
  EXPECT_FALSE(game->moves[0].point.has_value());
  // A lone surrogate is no character.
  EXPECT_EQ(game->moves[1].value, "\xEF\xBF\xBD");
}

// Small hand-made files of the kinds the real collections lack.
TEST(SgfReader, ReadsHandMadeFixtures) {
  const fs::path dir = fs::path(KAVO_TEST_DATA_DIR) / "sgf";

  const std::optional<SgfGame> be = ReadSgf(FileBytes(dir / "utf16be-bom.sgf"));
  ASSERT_TRUE(be.has_value());
  // B[tt] stays a point even though this file gives a board size of 19.
  EXPECT_EQ(Describe(be->moves), "B[pd]=16,4 W[dd]=4,4 B[pp]=16,16 W[]=pass B[tt]=20,20");
  EXPECT_EQ(be->boardSize, 19);
  EXPECT_FALSE(be->truncated);

  const std::optional<SgfGame> old = ReadSgf(FileBytes(dir / "ff3-long-names.sgf"));
  ASSERT_TRUE(old.has_value());
  EXPECT_EQ(Describe(old->moves), "W[cc]=3,3 B[gc]=7,3 W[gg]=7,7 B[ee]=5,5");
  EXPECT_EQ(old->boardSize, 9);
  EXPECT_TRUE(old->hasSetupStones);
  EXPECT_FALSE(old->truncated);
}

// Running totals for a set of files, passed by reference through ExpectPlausibleGame. The caller
// compares the number of files with what it meant to read and can take the mean length from the
// two.
struct SampleCheck {
  std::size_t files = 0;
  std::size_t moves = 0;
};

// Reads the file and checks what any real game must satisfy; counts it into the check.
void ExpectPlausibleGame(const fs::path& path, int32_t maxMoves, SampleCheck& check) {
  SCOPED_TRACE(path.string());
  const std::optional<SgfGame> game = ReadSgf(FileBytes(path));
  ASSERT_TRUE(game.has_value());
  EXPECT_FALSE(game->truncated);
  EXPECT_LE(game->moves.size(), static_cast<std::size_t>(maxMoves));
  for (const SgfMove& move : game->moves) {
    ASSERT_TRUE(move.colour == 'B' || move.colour == 'W');
    if (move.point) {
      // Letters a-z only; a value that is no point is a pass, and both letters are kept.
      EXPECT_TRUE(move.point->x >= 1 && move.point->x <= 26 && move.point->y >= 1 &&
                  move.point->y <= 26);
      EXPECT_EQ(move.value.size(), 2u);
    }
  }
  // Reached only if no assertion above has failed, so a file that could not be read is missing
  // from the total and the caller's check on the number of files fails as well.
  ++check.files;
  check.moves += game->moves.size();
}

TEST(SgfReaderRealFiles, ReadsEveryEncodingSample) {
  const fs::path dir = sgf_corpus::Sample() / "encodings-and-samples";
  SampleCheck check;
  for (const fs::path& path : sgf_corpus::FilesBelow(dir)) {
    ExpectPlausibleGame(path, 400, check);
  }
  // Pins the number of samples, since a folder that is empty or lacks files would otherwise pass
  // the loop without complaint.
  EXPECT_EQ(check.files, 10u);

  // GB2312, Shift-JIS (also mangled) and EUC-KR names and comments around the same two moves.
  for (const char* name : {"chinese.sgf", "japanese.sgf", "japanese_bad.sgf", "korean.sgf"}) {
    SCOPED_TRACE(name);
    const std::optional<SgfGame> game = ReadSgf(FileBytes(dir / "sabaki-sgf-tests" / name));
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(Describe(game->moves), "B[pd]=16,4 W[dp]=4,16");
  }

  // The same game as UTF-16LE and as UTF-8 with a byte-order mark.
  const std::optional<SgfGame> utf16 = ReadSgf(FileBytes(dir / "sabaki-sgf-tests" / "utf16le.sgf"));
  const std::optional<SgfGame> utf8 = ReadSgf(FileBytes(dir / "sabaki-sgf-tests" / "utf8bom.sgf"));
  ASSERT_TRUE(utf16.has_value() && utf8.has_value());
  EXPECT_EQ(utf16->moves.size(), 164u);
  // Compares the raw values as well as the points, so the two decoding paths must agree on all 164
  // moves.
  EXPECT_EQ(utf16->moves, utf8->moves);
  EXPECT_EQ(utf16->boardSize, 19);

  const std::optional<SgfGame> setup = ReadSgf(FileBytes(dir / "sabaki-sgf-tests" / "no-ca.sgf"));
  ASSERT_TRUE(setup.has_value());
  EXPECT_TRUE(setup->hasSetupStones);
  // The first 21 characters are exactly the first two moves: ten for each and the blank between
  // them.
  EXPECT_EQ(Describe(setup->moves).substr(0, 21), "B[mc]=13,3 W[nd]=14,4");
}

TEST(SgfReaderRealFiles, ReadsTheMainLineOfAGameWithVariations) {
  // A game reviewed on a server: 186 moves, with 55 commented variations branching off them.
  const std::optional<SgfGame> game = ReadSgf(FileBytes(
      sgf_corpus::Sample() / "encodings-and-samples" / "sabaki-sgf-tests" / "complex.sgf"));
  ASSERT_TRUE(game.has_value());
  EXPECT_EQ(game->moves.size(), 186u);
  for (std::size_t i = 0; i < game->moves.size(); ++i) {
    // Colours that alternate over the whole list show that no move of a variation slipped in and
    // none was lost. Black has the even indexes, so the last of the 186 moves is White's.
    EXPECT_EQ(game->moves[i].colour, i % 2 == 0 ? 'B' : 'W') << "move " << i + 1;
  }
  EXPECT_EQ(Describe({game->moves.front(), game->moves.back()}), "B[qd]=17,4 W[fh]=6,8");
}

// A folder of the corpus, how many of its files to read (spread over the folder), and what
// every game there must stay within.
struct FolderSample {
  const char* folder;
  std::size_t files;
  int32_t maxMoves;
  // The bounds of the mean number of moves; none when both are 0.
  double minMean;
  // This bound alone switches the check on: the test compares the mean with both bounds when
  // maxMean is above 0.
  double maxMean;
};

// googletest finds this overload through the type's namespace and uses it to print the parameter
// as its folder name instead of as raw bytes.
void PrintTo(const FolderSample& sample, std::ostream* out) {
  *out << sample.folder;
}

// Holds no state of its own; it only ties the parameter type to the TEST_P below.
class SgfReaderCorpus : public testing::TestWithParam<FolderSample> {};

TEST_P(SgfReaderCorpus, ReadsASampleOfTheFolder) {
  const FolderSample& sample = GetParam();
  const std::vector<fs::path> all = sgf_corpus::FilesIn(sample.folder);
  if (all.empty()) {
    // A folder that is not there skips the test and does not fail it, so the suite can run without
    // this part of the corpus.
    GTEST_SKIP() << "the SGF corpus has no " << sample.folder << "/";
  }
  const std::vector<fs::path> picked = sgf_corpus::Spread(all, sample.files);
  SampleCheck check;
  std::size_t passedOver = 0;
  for (const fs::path& path : picked) {
    // The engine games hold one empty file and one that breaks off; both are checked below.
    if (fs::file_size(path) == 0 || path.filename() == "owl42.sgf") {
      ++passedOver;
      continue;
    }
    ExpectPlausibleGame(path, sample.maxMoves, check);
  }
  // Each picked file must be either counted or passed over on purpose. A file on which
  // ExpectPlausibleGame stopped early is neither, and it breaks the sum.
  EXPECT_EQ(check.files + passedOver, picked.size());
  EXPECT_GE(check.files, std::min<std::size_t>(150, picked.size() - passedOver));
  if (sample.maxMean > 0) {
    // Both totals are converted first, as a division of integers would drop the fraction.
    const double mean = static_cast<double>(check.moves) / static_cast<double>(check.files);
    EXPECT_GT(mean, sample.minMean);
    EXPECT_LT(mean, sample.maxMean);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SgfReaderCorpus,
    testing::Values(
        // Professional games run to about 210 moves on average.
        FolderSample{"pro", 200, 600, 150.0, 270.0},
        // The programs' games, about 165 on average (some end early by resignation).
        FolderSample{"ai-games", 200, 600, 120.0, 270.0},
        FolderSample{"engine-games", 200, 1000, 0.0, 0.0}),
    [](const testing::TestParamInfo<FolderSample>& info) {
      std::string name = info.param.folder;
      // googletest does not accept '-' in a parameter's name, so "ai-games" becomes "aigames".
      // std::remove only moves the kept characters forward and returns their new end; erase then
      // cuts off what is left behind it.
      name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
      return name;
    });

// The two kinds of damage give different results: an empty file gives no game at all, while one
// that breaks off gives a game marked as truncated that still has the board size and setup stones
// read before the break.
TEST(SgfReaderRealFiles, TellsAnEmptyFileAndOneThatBreaksOff) {
  const fs::path dir = sgf_corpus::Sample() / "engine-games";
  EXPECT_FALSE(ReadSgf(FileBytes(dir / "pending" / "nightmare.sgf")));
  const std::optional<SgfGame> cut = ReadSgf(FileBytes(dir / "owl42.sgf"));
  ASSERT_TRUE(cut.has_value());
  EXPECT_TRUE(cut->truncated);
  EXPECT_TRUE(cut->hasSetupStones);
  EXPECT_EQ(cut->boardSize, 19);
}

}  // namespace
