#include "rules/ko_replay.h"

#include <algorithm>

#include "rules/capture.h"
#include "rules/liberties.h"
#include "rules/move_colour.h"

namespace {

// One entry of the replay: coloured by its move number and captured automatically; an entry
// without a cell takes its number only.
void ReplayEntry(BoardGrid& grid, ChainList& chains, Point p, int64_t moveNumber) {
  if (!BoardGrid::InGrid(p)) {
    return;
  }
  grid.Set(p, StateByNumber(moveNumber));
  UpdateChains(chains, grid, p);
  RemoveDeadChainsQuiet(chains, grid);
}

}  // namespace

void KoReplay::Restart(BoardSize size) {
  m_started = true;
  m_size = size;
  m_entries.clear();
  ResetBoard(m_board, size);
  m_chains.Clear();
  m_previous = m_board;
}

bool KoReplay::Continues(std::span<const MoveEntry> record, std::size_t count,
                         BoardSize size) const {
  return m_started && m_size == size && m_entries.size() <= count &&
         std::equal(m_entries.begin(), m_entries.end(), record.begin());
}

void KoReplay::ReplayTo(std::span<const MoveEntry> record, std::size_t count, BoardSize size) {
  if (!Continues(record, count, size)) {
    Restart(size);
  }
  while (m_entries.size() < count) {
    const Point p = record[m_entries.size()];
    m_previous = m_board;
    m_entries.push_back(p);
    ReplayEntry(m_board, m_chains, p, static_cast<int64_t>(m_entries.size()));
  }
}

int32_t KoReplay::IsKoRepetition(std::span<const MoveEntry> record, int32_t moveCount,
                                 BoardSize size, Point p) {
  const auto clamp = [&record](int64_t count) {
    return static_cast<std::size_t>(
        std::clamp<int64_t>(count, 0, static_cast<int64_t>(record.size())));
  };
  const std::size_t before = clamp(int64_t{moveCount} - 1);
  const std::size_t base = clamp(moveCount);
  ReplayTo(record, base, size);
  const BoardGrid& beforeBoard = before == base ? m_board : m_previous;

  BoardGrid after = m_board;
  if (BoardGrid::InGrid(p)) {
    ChainList chains = m_chains;
    ReplayEntry(after, chains, p, int64_t{moveCount} + 1);
  }
  return beforeBoard == after ? 1 : 0;
}
