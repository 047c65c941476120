#include "engine/command_words.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

// The characters that a backslash in double quotes stands before; before any other it stays.
bool IsEscapedInDoubleQuotes(char c) {
  return c == '$' || c == '`' || c == '"' || c == '\\' || c == '\n';
}

}  // namespace

std::optional<std::vector<std::string>> SplitCommandWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  // A word can be empty (''), so whether one is under way is kept apart from its letters.
  bool inWord = false;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i++];
    if (IsBlank(c)) {
      if (inWord) {
        words.push_back(std::move(word));
        word.clear();
        inWord = false;
      }
      continue;
    }
    if (c == '\\') {
      if (i == text.size()) {
        return std::nullopt;
      }
      const char next = text[i++];
      if (next != '\n') {
        word += next;
        inWord = true;
      }
      continue;
    }
    inWord = true;
    if (c == '\'') {
      const std::size_t close = text.find('\'', i);
      if (close == std::string_view::npos) {
        return std::nullopt;
      }
      word.append(text.substr(i, close - i));
      i = close + 1;
    } else if (c == '"') {
      for (;;) {
        if (i == text.size()) {
          return std::nullopt;
        }
        const char inner = text[i++];
        if (inner == '"') {
          break;
        }
        if (inner == '\\' && i < text.size() && IsEscapedInDoubleQuotes(text[i])) {
          if (text[i] != '\n') {
            word += text[i];
          }
          ++i;
        } else {
          word += inner;
        }
      }
    } else {
      word += c;
    }
  }
  if (inWord) {
    words.push_back(std::move(word));
  }
  return words;
}

std::string QuotedCommandWord(std::string_view word) {
  const bool plain = !word.empty() && word.find_first_not_of(
                                          "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                          "0123456789_-+=.,:/@%") == std::string_view::npos;
  if (plain) {
    return std::string(word);
  }
  // A single quote cannot stand inside single quotes: the quotes close, an escaped one follows,
  // and they open again.
  std::string quoted = "'";
  for (const char c : word) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + '\'';
}
