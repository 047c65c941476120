#include <array>
#include <cstddef>

#include "document/client_doc.h"

// The chain list is checked on the playing area only: the pass commands write the off-board pass
// cells without a chain update, and no rule about a playable point ever sees them.
bool CClientDoc::Consistent() const {
  if (m_nMoveCount < 0 || static_cast<std::size_t>(m_nMoveCount) > m_moves.GetSize()) {
    return false;
  }
  for (const PointState state : m_board.cells) {
    if (state != kEmpty && state != kBlack && state != kWhite && state != kFlower &&
        state != kOffBoard) {
      return false;
    }
  }
  std::array<int, kGridSide * kGridSide> timesListed{};
  for (std::size_t c = 0; c < m_chainList.size(); ++c) {
    const Chain& chain = m_chainList[c];
    if (chain.empty()) {
      return false;
    }
    PointState chainState = kEmpty;
    for (const Point& p : chain) {
      if (!BoardGrid::InGrid(p)) {
        return false;
      }
      if (!IsPlayable(p, m_boardSize)) {
        continue;
      }
      const PointState state = m_board.At(p);
      if (state == kEmpty || state == kOffBoard || (chainState != kEmpty && state != chainState)) {
        return false;
      }
      chainState = state;
      ++timesListed[static_cast<std::size_t>(p.x * kGridSide + p.y)];
    }
  }
  for (int32_t x = 0; x < kGridSide; ++x) {
    for (int32_t y = 0; y < kGridSide; ++y) {
      if (!IsPlayable({x, y}, m_boardSize)) {
        continue;
      }
      const PointState state = m_board.At({x, y});
      const int listed = timesListed[static_cast<std::size_t>(x * kGridSide + y)];
      if (state == kOffBoard || listed != (state == kEmpty ? 0 : 1)) {
        return false;
      }
    }
  }
  return true;
}
