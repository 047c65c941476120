/*
 * Feeds engine output to the reader in pieces of many sizes and takes whole replies back out.
 * Bytes go in through Feed and wait there until an empty line completes a reply, which TakeReply
 * then hands out in order of arrival. Each test uses readers of its own, since bytes left over
 * from one Feed belong to the reply that the next may finish.
 */
#include "engine/gtp_reply_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes replies until the reader has no whole one left; an unfinished reply stays in the reader
// for a later Feed.
std::vector<std::string> TakeAll(CGtpReplyReader& reader) {
  std::vector<std::string> replies;
  while (auto reply = reader.TakeReply()) {
    replies.push_back(*reply);
  }
  return replies;
}

TEST(GtpReplyReaderTest, AReplyEndsAtItsEmptyLineWhateverThePieces) {
  const std::string output = "= C3\n\n";
  for (std::size_t cut = 0; cut <= output.size(); ++cut) {
    CGtpReplyReader reader;
    reader.Feed(output.substr(0, cut));
    // At the last cut the reply is already whole, and taking it here would leave nothing for the
    // check below.
    if (cut < output.size()) {
      EXPECT_EQ(reader.TakeReply(), std::nullopt) << "after " << cut << " bytes";
    }
    reader.Feed(output.substr(cut));
    EXPECT_EQ(TakeAll(reader), std::vector<std::string>{"= C3"}) << "cut at " << cut;
  }
}

TEST(GtpReplyReaderTest, ByteByByteWithCarriageReturns) {
  CGtpReplyReader reader;
  for (const char c : std::string("=\r\n\r\n= \r\n\r\n= Q4\r\n\r\n")) {
    reader.Feed(std::string(1, c));
  }
  // Carriage returns are dropped but the space in "= " is kept.
  EXPECT_EQ(TakeAll(reader), (std::vector<std::string>{"=", "= ", "= Q4"}));
}

TEST(GtpReplyReaderTest, KeepsTheLinesOfALongReplyAndItsOrder) {
  CGtpReplyReader reader;
  std::string board = "= \n";
  for (int row = 0; row < 40; ++row) {
    board += std::string(60, '.') + "\n";
  }
  reader.Feed(board + "\n= D4\n\n? unknown command\n\n");
  const std::vector<std::string> replies = TakeAll(reader);
  ASSERT_EQ(replies.size(), 3u);
  // The first line gives 2 bytes and each of the 40 rows a line break and 60 dots, 2442 in all;
  // the two line breaks that end the reply are not part of it.
  EXPECT_EQ(replies[0].size(), 2 + 40 * 61);
  EXPECT_EQ(replies[1], "= D4");
  EXPECT_EQ(replies[2], "? unknown command");
}

TEST(GtpReplyReaderTest, PassesOverEmptyLinesBetweenReplies) {
  CGtpReplyReader reader;
  reader.Feed("\n\n= A1\n\n\n\n= B2\n");
  // One line break after B2 ends only its line; the reply waits for the second, fed below.
  EXPECT_EQ(TakeAll(reader), std::vector<std::string>{"= A1"});
  reader.Feed("\n");
  EXPECT_EQ(TakeAll(reader), std::vector<std::string>{"= B2"});
}

// An engine that writes without end: past 64 KB without a whole reply the reader overflows and
// takes nothing more, while a long reply under the limit is whole.
TEST(GtpReplyReaderTest, MoreThanAReplysWorthWithoutAnEndOverflows) {
  CGtpReplyReader reader;
  const std::string line(1000, 'x');
  std::string reply = "= ";
  // The 2 leaves room for the closing line breaks, so the whole feed stays under the limit.
  while (reply.size() + line.size() + 2 < CGtpReplyReader::kMaxReplyBytes) {
    reply += "\n" + line;
  }
  reader.Feed(reply + "\n\n");
  EXPECT_FALSE(reader.Overflowed());
  EXPECT_EQ(TakeAll(reader).size(), 1u);

  // Lines of a reply that never ends: no empty line among them.
  for (int i = 0; i < 64; ++i) {
    // 64 lines of 1024 bytes make 65536; the reply taken above no longer counts.
    reader.Feed(std::string(1023, 'y') + "\n");
  }
  EXPECT_FALSE(reader.Overflowed()) << "64 KB exactly";
  reader.Feed("z");
  EXPECT_TRUE(reader.Overflowed());
  // Overflow is final: even a proper ending and a complete reply after it yield nothing.
  reader.Feed("\n= A1\n\n");
  EXPECT_EQ(reader.TakeReply(), std::nullopt);
}

}  // namespace
