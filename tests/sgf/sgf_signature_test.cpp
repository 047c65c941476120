/*
 * Feeds short byte strings to the SGF detection and board-size code and compares the answers with
 * tables. One table gives LooksLikeSgf the first bytes of a file; the other parses a whole text
 * with ReadSgf and passes the game to BoardOfSgf. Each table row runs as its own test, so a new
 * case needs only a new row.
 */
#include "sgf/sgf_signature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sgf/sgf_board.h"

namespace {

struct SignatureCase {
  const char* name;
  std::vector<uint8_t> head;
  bool sgf;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; a failure then shows the case name instead of raw bytes.
void PrintTo(const SignatureCase& c, std::ostream* os) {
  *os << c.name;
}

std::vector<uint8_t> Text(const std::string& text) {
  return {text.begin(), text.end()};
}

// The text in UTF-16 after its byte-order mark, in either byte order.
std::vector<uint8_t> Utf16(const std::string& text, bool bigEndian) {
  std::vector<uint8_t> bytes =
      bigEndian ? std::vector<uint8_t>{0xFE, 0xFF} : std::vector<uint8_t>{0xFF, 0xFE};
  for (const char c : text) {
    // The high byte is always zero, which is right only for ASCII text: "(;" in big-endian order
    // becomes FE FF 00 28 00 3B.
    bytes.push_back(bigEndian ? 0 : static_cast<uint8_t>(c));
    bytes.push_back(bigEndian ? static_cast<uint8_t>(c) : 0);
  }
  return bytes;
}

class SignatureTest : public ::testing::TestWithParam<SignatureCase> {};

TEST_P(SignatureTest, TellsTheStartOfAnSgfFile) {
  EXPECT_EQ(LooksLikeSgf(GetParam().head), GetParam().sgf);
}

// Utf16WithoutItsZeros has a valid mark, but its next two bytes form the single unit 0x3B28, so no
// parenthesis follows. In the Utf8Mark rows the character after \xBF must not be a hex digit, or
// the escape would swallow it.
INSTANTIATE_TEST_SUITE_P(
    Heads, SignatureTest,
    ::testing::Values(SignatureCase{"Plain", Text("(;FF[4]SZ[19])"), true},
                      SignatureCase{"BlanksBefore", Text(" \r\n\t(;B[aa])"), true},
                      SignatureCase{"BlanksBetween", Text("( \n;B[aa])"), true},
                      SignatureCase{"Utf8Mark", Text("\xEF\xBB\xBF(;GM[1])"), true},
                      SignatureCase{"Utf16LittleEndian", Utf16(" (;", false), true},
                      SignatureCase{"Utf16BigEndian", Utf16("(;", true), true},
                      SignatureCase{"JustTheStart", Text("(;"), true},
                      SignatureCase{"Empty", {}, false},
                      SignatureCase{"OnlyTheParenthesis", Text("("), false},
                      SignatureCase{"NoSemicolon", Text("(B[aa])"), false},
                      SignatureCase{"WordsBefore", Text("game (;B[aa])"), false},
                      SignatureCase{"ARecordCount", {0x03, 0x00, 0x04, 0x00}, false},
                      SignatureCase{"Utf16WithoutItsZeros", {0xFF, 0xFE, '(', ';'}, false},
                      SignatureCase{"Utf8MarkThenWords", Text("\xEF\xBB\xBFx(;"), false}),
    [](const ::testing::TestParamInfo<SignatureCase>& info) {
      // This becomes part of the test's name, so it must be unique in the table and hold only
      // letters, digits and underscores.
      return std::string(info.param.name);
    });

struct BoardCase {
  const char* text;
  // Empty when the root's SZ gives no supported board, which differs from a missing SZ: that gives
  // 19 lines.
  std::optional<BoardSize> board;
};

void PrintTo(const BoardCase& c, std::ostream* os) {
  *os << c.text;
}

class SgfBoardTest : public ::testing::TestWithParam<BoardCase> {};

TEST_P(SgfBoardTest, TheSizeOfTheRootNodeOr19) {
  const std::string text = GetParam().text;
  const std::optional<SgfGame> game = ReadSgf(Text(text));
  // Stops the test here on a failed parse, since the next line dereferences the game.
  ASSERT_TRUE(game.has_value()) << text;
  EXPECT_EQ(BoardOfSgf(*game), GetParam().board) << text;
}

// SZ counts only in the first node: "(;FF[4];SZ[9];B[aa])" has it in the second and yields 19. A
// square pair such as 9:9 is accepted, 13:19 is not.
INSTANTIATE_TEST_SUITE_P(Games, SgfBoardTest,
                         ::testing::Values(BoardCase{"(;SZ[19];B[aa])", BoardSize::Lines19},
                                           BoardCase{"(;SZ[13];B[aa])", BoardSize::Lines13},
                                           BoardCase{"(;SZ[9])", BoardSize::Lines9},
                                           BoardCase{"(;SZ[9:9])", BoardSize::Lines9},
                                           BoardCase{"(;B[aa])", BoardSize::Lines19},
                                           BoardCase{"(;FF[4];SZ[9];B[aa])", BoardSize::Lines19},
                                           BoardCase{"(;SZ[7];B[aa])", std::nullopt},
                                           BoardCase{"(;SZ[25])", std::nullopt},
                                           BoardCase{"(;SZ[13:19])", std::nullopt},
                                           BoardCase{"(;SZ[])", std::nullopt},
                                           BoardCase{"(;SZ[nine])", std::nullopt}));

}  // namespace
