/*
 * Checks how one whole engine reply to a move request is sorted into a move, a pass or no answer,
 * and how the text of an error reply is drawn out. The replies are literal strings, so no engine
 * runs. The tests fix an order of decisions: the first character first, then pass or resign, and
 * the vertex last, against the given board size.
 */
#include "engine/genmove_reply.h"

#include <gtest/gtest.h>

#include "support/point_print.h"

namespace {

using Kind = GenmoveReply::Kind;

TEST(GenmoveReplyTest, AVertexAfterTheEqualsSignIsTheMove) {
  const GenmoveReply reply = ParseGenmoveReply("= Q4", 19);
  EXPECT_EQ(reply.kind, Kind::Move);
  EXPECT_EQ(reply.point, (Point{16, 16}));
  EXPECT_EQ(ParseGenmoveReply("=\tc3 extra words", 9).point, (Point{3, 7}));
}

// A reply is framed by its first character: an "=" further on does not make one an answer.
TEST(GenmoveReplyTest, AReplyThatDoesNotBeginWithEqualsSignIsNoAnswer) {
  for (const char* text : {"", "? illegal move", "C3", "PASS", "noise = E5",
                           "? illegal move: C3 = occupied", " = E5"}) {
    EXPECT_EQ(ParseGenmoveReply(text, 9).kind, Kind::NoAnswer) << text;
  }
}

// The search for a pass comes before the vertex is read, so "= C3 passing" is a pass although C3
// is a point of the board.
TEST(GenmoveReplyTest, PassOrResignAnywhereInAnyCaseIsAPass) {
  for (const char* text : {"= PASS", "= pass", "= resign", "= Resign", "= C3 passing"}) {
    EXPECT_EQ(ParseGenmoveReply(text, 9).kind, Kind::Pass) << text;
  }
}

TEST(GenmoveReplyTest, AWordThatIsNoVertexOfTheBoardIsAMoveWithoutPoint) {
  for (const char* text : {"= ", "=", "= K1", "= A10", "= A0", "= I3", "= xyz", "= 33"}) {
    const GenmoveReply reply = ParseGenmoveReply(text, 9);
    EXPECT_EQ(reply.kind, Kind::Move) << text;
    EXPECT_EQ(reply.point, std::nullopt) << text;
  }
}

TEST(GtpErrorTextTest, IsTheTextAfterTheQuestionMark) {
  EXPECT_EQ(GtpErrorText("? illegal move: C3 = occupied"), "illegal move: C3 = occupied");
  EXPECT_EQ(GtpErrorText("?  cannot undo \n more"), "cannot undo \n more");
  // An error without text gives an empty string, which differs from nullopt, the result for a
  // reply that is no error.
  EXPECT_EQ(GtpErrorText("?"), "");
  for (const char* text : {"= C3", "", " ? x", "C3 ?"}) {
    EXPECT_EQ(GtpErrorText(text), std::nullopt) << text;
  }
}

TEST(GtpErrorTextTest, ALongTextIsCutAtTheStartOfACharacter) {
  // 199 ASCII bytes, then a character of three bytes across the limit of 200.
  const std::string text = "? " + std::string(199, 'x') + "\xE5\x9B\xB4" + "tail";
  const std::optional<std::string> error = GtpErrorText(text);
  ASSERT_TRUE(error.has_value());
  // Cutting at 200 would keep one byte of the three, so the whole character goes and 199 bytes
  // stay.
  EXPECT_EQ(*error, std::string(199, 'x'));
  EXPECT_EQ(GtpErrorText("? " + std::string(300, 'y'))->size(), kMaxErrorText);
}

}  // namespace
