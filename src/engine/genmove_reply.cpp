#include "engine/genmove_reply.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/gtp_vertex.h"

namespace {

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

}  // namespace

GenmoveReply ParseGenmoveReply(std::string_view reply, int32_t engineBoardSize) {
  const std::size_t equals = reply.find('=');
  if (equals == std::string_view::npos) {
    return {GenmoveReply::Kind::NoAnswer, std::nullopt};
  }
  const std::string lower = LowerCase(reply);
  if (lower.find("pass") != std::string::npos || lower.find("resign") != std::string::npos) {
    return {GenmoveReply::Kind::Pass, std::nullopt};
  }
  std::size_t begin = equals + 1;
  while (begin < reply.size() && IsBlank(reply[begin])) {
    ++begin;
  }
  std::size_t end = begin;
  while (end < reply.size() && !IsBlank(reply[end])) {
    ++end;
  }
  return {GenmoveReply::Kind::Move,
          PointFromGtpVertex(reply.substr(begin, end - begin), engineBoardSize)};
}
