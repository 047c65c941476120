/*
 * Names the lines of the board in two styles, one counting outwards from the centre line and one
 * as Go players write coordinates. The overloads with a LabelStyle choose between them; for the
 * centre style they go on to the overloads without one.
 */
#include "script/board_labels.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace {

std::string Numeral(int32_t k) {
  static constexpr std::array<std::string_view, 10> kNumerals = {"",   "一", "二", "三", "四",
                                                                 "五", "六", "七", "八", "九"};
  // Holds for distances 0 to 9; at() throws beyond that.
  return std::string(kNumerals.at(static_cast<std::size_t>(k)));
}

std::string Letter(int32_t k) {
  return std::string(1, static_cast<char>('A' + k - 1));
}

// I is left out, being too like J and 1.
std::string UsualColumn(int32_t k) {
  return std::string(1, static_cast<char>('A' + k - 1 + (k >= 9 ? 1 : 0)));
}

std::string UsualRow(int32_t k, BoardSize size) {
  return std::to_string(LineCount(size) + 1 - k);
}

}  // namespace

std::string ColumnLabel(int32_t k, BoardSize size) {
  const int32_t m = CentreLine(size);
  if (k == m) {
    return "O";
  }
  return k < m ? Letter(m - k) : Numeral(k - m);
}

std::string RowLabel(int32_t k, BoardSize size) {
  const int32_t m = CentreLine(size);
  if (k == m) {
    return "O";
  }
  return k < m ? Numeral(m - k) : Letter(k - m);
}

bool IsBoldLabel(int32_t k, BoardSize size) {
  return std::abs(k - CentreLine(size)) % 3 == 0;
}

std::string ColumnLabel(int32_t k, BoardSize size, LabelStyle style) {
  return style == LabelStyle::Usual ? UsualColumn(k) : ColumnLabel(k, size);
}

std::string RowLabel(int32_t k, BoardSize size, LabelStyle style) {
  return style == LabelStyle::Usual ? UsualRow(k, size) : RowLabel(k, size);
}

bool IsBoldLabel(int32_t k, BoardSize size, LabelStyle style) {
  return style == LabelStyle::FromCentre && IsBoldLabel(k, size);
}

std::string UsualPointLabel(Point p, BoardSize size) {
  if (!IsPlayable(p, size)) {
    // Checked first, since the helpers would make a label out of numbers off the board too.
    return {};
  }
  return UsualColumn(p.x) + UsualRow(p.y, size);
}
