#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

// Collects an engine's output, as it arrives in pieces of any size, into whole GTP replies. A
// reply is its lines up to the empty line that ends it; empty lines between replies are passed
// over and carriage returns are ignored, so lines may end in "\n" or "\r\n".
class CGtpReplyReader {
 public:
  void Feed(std::string_view bytes);
  // The oldest complete reply not yet taken: its lines joined by "\n", without the empty line.
  std::optional<std::string> TakeReply();

 private:
  std::string m_line;
  std::string m_reply;
  std::deque<std::string> m_replies;
};
