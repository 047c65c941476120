#include "rules/ko_replay.h"

#include <algorithm>
#include <array>

#include "rules/capture.h"
#include "rules/liberties.h"
#include "rules/move_colour.h"
#include "rules/small_sort.h"
#include "rules/stone_sides.h"

namespace {

// A chain as the capture pass sees it: its points may come in several runs, as when the chain
// the stone joins is the host, the stone and the chains it absorbs.
struct ChainView {
  std::array<const Chain*, 4> runs{};
  std::size_t runCount = 0;
  bool withStone = false;
  Point stone;
  std::size_t order = 0;

  Point Front() const { return runCount > 0 ? runs[0]->front() : stone; }

  template <typename Fn>
  void ForEachPoint(Fn fn) const {
    if (runCount > 0) {
      for (const Point& point : *runs[0]) {
        fn(point);
      }
    }
    if (withStone) {
      fn(stone);
    }
    for (std::size_t r = 1; r < runCount; ++r) {
      for (const Point& point : *runs[r]) {
        fn(point);
      }
    }
  }

  bool HasLiberty(const BoardGrid& grid) const {
    bool found = false;
    ForEachPoint([&](Point point) { found = found || !IsEnclosed(grid, point); });
    return found;
  }
};

// One entry of the replay: coloured by its move number and captured automatically; an entry
// without a cell takes its number only. A stone written over a listed one takes the cell from
// its chain, which may then lie anywhere: the whole list is judged.
void ReplayEntry(BoardGrid& grid, ChainList& chains, Point p, int64_t moveNumber) {
  if (!BoardGrid::InGrid(p)) {
    return;
  }
  const bool overwrites = chains.ChainOf(p) != nullptr;
  grid.Set(p, StateByNumber(moveNumber));
  UpdateChains(chains, grid, p);
  if (overwrites) {
    RemoveDeadChainsQuiet(chains, grid);
  } else {
    RemoveDeadChainsNearQuiet(chains, grid, p);
  }
}

}  // namespace

void KoReplay::Restart(BoardSize size) {
  m_started = true;
  m_size = size;
  m_replayed = 0;
  ResetBoard(m_board, size);
  m_chains.Clear();
  m_previous = m_board;
}

void KoReplay::ReplayTo(std::span<const MoveEntry> record, std::size_t count, BoardSize size) {
  if (!m_started || m_size != size || m_replayed > count) {
    Restart(size);
  }
  while (m_replayed < count) {
    const Point p = record[m_replayed];
    if (m_replayed + 1 == count) {
      m_previous = m_board;  // only the grid before the last entry is ever compared
    }
    ++m_replayed;
    ReplayEntry(m_board, m_chains, p, static_cast<int64_t>(m_replayed));
  }
}

bool KoReplay::IndexAnswersAround(Point p) const {
  if (!m_chains.IndexAnswers(p)) {
    return false;
  }
  for (const Point& n : Neighbours(p)) {
    if (!m_chains.IndexAnswers(n)) {
      return false;
    }
  }
  return true;
}

BoardGrid KoReplay::BoardAfterOnCopies(Point p, PointState state) const {
  BoardGrid after = m_board;
  ChainList chains = m_chains;
  after.Set(p, state);
  UpdateChains(chains, after, p);
  RemoveDeadChainsQuiet(chains, after);
  return after;
}

// What UpdateChains and the quiet pass would make of the stone, read off the kept chains: the
// chain the stone joins or starts stands at the tail, the other chains listing a neighbour keep
// their order, and only those can die. A stone on a listed cell is played on copies.
BoardGrid KoReplay::BoardAfter(Point p, PointState state) const {
  if (!IndexAnswersAround(p) || m_chains.ChainOf(p) != nullptr) {
    return BoardAfterOnCopies(p, state);
  }
  BoardGrid after = m_board;
  after.Set(p, state);
  const auto neighbours = Neighbours(p);

  ChainView joined;
  joined.stone = p;
  joined.withStone = true;
  for (std::size_t dir = 0; dir < neighbours.size(); ++dir) {
    if (after.At(neighbours[dir]) != state) {
      continue;
    }
    const Chain* chain = m_chains.ChainOf(neighbours[dir]);
    if (chain == nullptr || std::find(joined.runs.begin(), joined.runs.begin() + joined.runCount,
                                      chain) != joined.runs.begin() + joined.runCount) {
      continue;
    }
    joined.runs[joined.runCount++] = chain;
  }
  joined.order = m_chains.size();

  std::array<ChainView, 5> others{};
  std::size_t otherCount = 0;
  const auto note = [&](const Chain* chain) {
    const auto runsEnd = joined.runs.begin() + joined.runCount;
    if (std::find(joined.runs.begin(), runsEnd, chain) != runsEnd) {
      return;
    }
    for (std::size_t i = 0; i < otherCount; ++i) {
      if (others[i].runs[0] == chain) {
        return;
      }
    }
    ChainView& view = others[otherCount++];
    view.runs[0] = chain;
    view.runCount = 1;
    view.order = m_chains.IndexOf(chain);
  };
  for (const Point& n : neighbours) {
    m_chains.ForEachChainListing(n, note);
  }
  SortSmall(others.data(), otherCount, [](const ChainView& view) { return view.order; });

  const auto judge = [&after](const ChainView& chain) {
    if (IsBlackOrWhite(after.At(chain.Front())) && !chain.HasLiberty(after)) {
      chain.ForEachPoint([&after](Point point) { after.Set(point, kEmpty); });
    }
  };
  for (std::size_t i = 0; i < otherCount; ++i) {
    judge(others[i]);
  }
  judge(joined);
  return after;
}

BoardGrid KoReplay::ReplayWithMove(std::span<const MoveEntry> record, int32_t moveCount,
                                   BoardSize size, Point p) {
  const auto count = static_cast<std::size_t>(
      std::clamp<int64_t>(moveCount, 0, static_cast<int64_t>(record.size())));
  ReplayTo(record, count, size);
  if (!BoardGrid::InGrid(p)) {
    return m_board;
  }
  return BoardAfter(p, StateByNumber(int64_t{moveCount} + 1));
}

int32_t KoReplay::IsKoRepetition(std::span<const MoveEntry> record, int32_t moveCount,
                                 BoardSize size, Point p) {
  const auto clamp = [&record](int64_t count) {
    return static_cast<std::size_t>(
        std::clamp<int64_t>(count, 0, static_cast<int64_t>(record.size())));
  };
  const std::size_t before = clamp(int64_t{moveCount} - 1);
  const std::size_t base = clamp(moveCount);
  const BoardGrid after = ReplayWithMove(record, moveCount, size, p);
  const BoardGrid& beforeBoard = before == base ? m_board : m_previous;
  return beforeBoard == after ? 1 : 0;
}
