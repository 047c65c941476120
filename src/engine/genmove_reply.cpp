/*
 * Sorts a reply by its first character and extracts either the error text or the engine's move,
 * reading the bytes without changing them.
 */
#include "engine/genmove_reply.h"

#include <string>

#include "engine/gtp_vertex.h"
#include "support/text.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

}  // namespace

std::optional<std::string> GtpErrorText(std::string_view reply) {
  if (reply.empty() || reply.front() != '?') {
    return std::nullopt;
  }
  std::size_t begin = 1;
  while (begin < reply.size() && IsBlank(reply[begin])) {
    ++begin;
  }
  std::size_t end = reply.size();
  while (end > begin && IsBlank(reply[end - 1])) {
    --end;
  }
  if (end - begin > kMaxErrorText) {
    // The loop below reads reply[end], which exists because the cut lies before the old end. If a
    // two-byte character starts at begin + 199, end steps back from begin + 200 to begin + 199 and
    // the whole character is dropped.
    end = begin + kMaxErrorText;
    // Not inside a UTF-8 character: continuation bytes are 10xxxxxx.
    while (end > begin && (static_cast<unsigned char>(reply[end]) & 0xC0) == 0x80) {
      --end;
    }
  }
  return std::string(reply.substr(begin, end - begin));
}

GenmoveReply ParseGenmoveReply(std::string_view reply, int32_t engineBoardSize) {
  if (reply.empty() || reply.front() != '=') {
    return {GenmoveReply::Kind::NoAnswer, std::nullopt};
  }
  const std::string lower = LowerCase(reply);
  if (lower.find("pass") != std::string::npos || lower.find("resign") != std::string::npos) {
    return {GenmoveReply::Kind::Pass, std::nullopt};
  }
  std::size_t begin = 1;  // after the "="
  while (begin < reply.size() && IsBlank(reply[begin])) {
    ++begin;
  }
  // For "= D4" begin is 2 and end is 4, giving "D4"; a reply of "=" alone gives an empty word.
  std::size_t end = begin;
  while (end < reply.size() && !IsBlank(reply[end])) {
    ++end;
  }
  return {GenmoveReply::Kind::Move,
          PointFromGtpVertex(reply.substr(begin, end - begin), engineBoardSize)};
}
