/*
 * Keeps one fixed mark for each board size and recognises those marks at the head of a root
 * comment. UserRootComment tries all of them, whatever the board. The views it returns point into
 * the caller's text, which must outlive them.
 */
#include "sgf/kavo_mark.h"

#include <array>

namespace {

constexpr std::array kMarks = {std::string_view("19*19 Morlan three color Go/Kavo"),
                               std::string_view("13*13 Morlan three color Go/Kavo"),
                               std::string_view("9*9 Morlan three color Go/Kavo")};

}  // namespace

std::string_view KavoMark(BoardSize size) {
  switch (size) {
    case BoardSize::Lines19:
      return kMarks[0];
    case BoardSize::Lines13:
      return kMarks[1];
    case BoardSize::Lines9:
      break;
  }
  return kMarks[2];
}

std::string_view UserRootComment(std::string_view comment) {
  for (const std::string_view mark : kMarks) {
    if (comment == mark) {
      return {};
    }
    // The size test comes before the index: a mark followed by "\nHi" gives "Hi".
    if (comment.starts_with(mark) && comment.size() > mark.size() && comment[mark.size()] == '\n') {
      return comment.substr(mark.size() + 1);
    }
  }
  return comment;
}
