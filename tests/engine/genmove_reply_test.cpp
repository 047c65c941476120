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
  EXPECT_EQ(ParseGenmoveReply("noise = E5", 9).point, (Point{5, 5}));
}

TEST(GenmoveReplyTest, AReplyWithoutEqualsSignIsNoAnswer) {
  for (const char* text : {"", "? illegal move", "C3", "PASS"}) {
    EXPECT_EQ(ParseGenmoveReply(text, 9).kind, Kind::NoAnswer) << text;
  }
}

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

}  // namespace
