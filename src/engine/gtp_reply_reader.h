#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

// Collects an engine's output, as it arrives in pieces of any size, into whole GTP replies. A
// reply is its lines up to the empty line that ends it; empty lines between replies are passed
// over and carriage returns are ignored, so lines may end in "\n" or "\r\n".
//
// An engine that writes without end cannot take the program's memory: once more than
// kMaxReplyBytes have come since the last whole reply, the reader overflows and takes nothing
// more.
class CGtpReplyReader {
 public:
  static constexpr std::size_t kMaxReplyBytes = 64 * 1024;

  void Feed(std::string_view bytes);
  // The oldest complete reply not yet taken: its lines joined by "\n", without the empty line.
  std::optional<std::string> TakeReply();
  // More than kMaxReplyBytes came without ending a reply.
  bool Overflowed() const { return m_bOverflowed; }

 private:
  std::string m_line;
  std::string m_reply;
  std::deque<std::string> m_replies;
  // Bytes fed since the last whole reply, empty lines and carriage returns included.
  std::size_t m_nPending = 0;
  bool m_bOverflowed = false;
};
