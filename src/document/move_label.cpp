/*
 * Converts a point to its status-line label by character arithmetic on its distance from the
 * centre line.
 */
#include "document/move_label.h"

namespace {

char Printable(int64_t code) {
  return code >= 0x20 && code <= 0x7E ? static_cast<char>(code) : '?';
}

}  // namespace

MoveLabel MoveLabelOf(Point p, BoardSize size) {
  const int64_t m = CentreLine(size);
  MoveLabel label;
  if (p.x < m) {
    // With m = 10, x = 9 gives 97, 'a'.
    label.column = std::string(1, Printable(m + 96 - p.x));
  } else {
    label.column = std::to_string(p.x - m);
  }
  label.row = p.y <= m ? Printable(m + 48 - p.y) : Printable(int64_t{p.y} + 96 - m);
  return label;
}
