/*
 * Assembles bytes, in pieces of any length, into replies that end at a blank line, and queues them
 * until taken; partial lines and replies survive between calls.
 */
#include "engine/gtp_reply_reader.h"

void CGtpReplyReader::Feed(std::string_view bytes) {
  for (const char c : bytes) {
    if (m_bOverflowed) {
      return;
    }
    // Carriage returns and blank lines count too, and only a completed reply resets the count.
    // After an overflow further input is ignored, but replies already queued can still be taken.
    if (++m_nPending > kMaxReplyBytes) {
      m_bOverflowed = true;
      m_line.clear();
      m_reply.clear();
      return;
    }
    if (c == '\r') {
      continue;
    }
    if (c != '\n') {
      m_line += c;
      continue;
    }
    if (!m_line.empty()) {
      if (!m_reply.empty()) {
        m_reply += '\n';
      }
      m_reply += m_line;
      m_line.clear();
    } else if (!m_reply.empty()) {
      m_replies.push_back(std::move(m_reply));
      m_reply.clear();
      m_nPending = 0;
    }
  }
}

std::optional<std::string> CGtpReplyReader::TakeReply() {
  if (m_replies.empty()) {
    return std::nullopt;
  }
  std::string reply = std::move(m_replies.front());
  m_replies.pop_front();
  return reply;
}
