#include "rules/arrangement_board.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int32_t kLeft = -kGridSide;
constexpr int32_t kRight = kGridSide;
constexpr int32_t kAbove = -1;
constexpr int32_t kBelow = 1;

}  // namespace

ArrangementBoard::ArrangementBoard(BoardSize size, Point liberty) : m_startLiberty(liberty) {
  ResetBoard(m_grid, size);
}

std::array<ArrangementBoard::Cell, 4> ArrangementBoard::NeighbourCells(Point p) const {
  if (p.x >= 1 && p.x < kGridSide - 1 && p.y >= 1 && p.y < kGridSide - 1) {
    const Cell c = p.x * kGridSide + p.y;
    return {c + kLeft, c + kRight, c + kAbove, c + kBelow};
  }
  // Only record entries off the playing area get here: their neighbours may leave the grid.
  std::array<Cell, 4> cells{};
  const auto neighbours = Neighbours(p);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Point n = neighbours[i];
    cells[i] = BoardGrid::InGrid(n) ? n.x * kGridSide + n.y : kNoCell;
  }
  return cells;
}

bool ArrangementBoard::HasEmptyNeighbour(Point p) const {
  for (Cell n : NeighbourCells(p)) {
    if (StateAt(n) == kEmpty) {
      return true;
    }
  }
  return false;
}

int32_t ArrangementBoard::LibertyClass(Cell chain) const {
  const ChainData& d = m_chains[chain];
  if (d.liberties == 0) {
    return 0;
  }
  // Equality in Cauchy-Schwarz: all pseudo-liberties are one point.
  const uint64_t spread = uint64_t{d.liberties} * d.libertySquares;
  return spread == uint64_t{d.libertySum} * d.libertySum ? 1 : 2;
}

void ArrangementBoard::Remember(Cell chain) {
  m_rememberedSum = m_chains[chain].libertySum;
  m_rememberedCount = m_chains[chain].liberties;
}

Point ArrangementBoard::RememberedLiberty() const {
  if (m_rememberedCount == 0) {
    return m_startLiberty;
  }
  const auto cell = static_cast<int32_t>(m_rememberedSum / m_rememberedCount);
  return {cell / kGridSide, cell % kGridSide};
}

int32_t ArrangementBoard::IsSuicide(PointState state, Point p) {
  for (Cell n : NeighbourCells(p)) {
    const PointState s = StateAt(n);
    if (!IsBlackOrWhite(s)) {
      continue;  // border and flower stones pass; an empty point lies in no chain
    }
    const Cell chain = m_chainOf[n];
    const int32_t liberties = LibertyClass(chain);
    if (liberties == 1) {
      Remember(chain);
    }
    if (s == state) {
      if (liberties != 1) {
        return 0;  // joins a chain that keeps another liberty
      }
    } else if (liberties <= 1) {
      return 0;  // captures
    }
  }
  return 1;
}

int32_t ArrangementBoard::FillsLastLiberty(Point p) {
  // The rules count every neighbouring black or white chain in list order, so the last count of
  // 1 is the one of the newest such chain.
  Cell newest = kNoCell;
  for (Cell n : NeighbourCells(p)) {
    if (!IsBlackOrWhite(StateAt(n))) {
      continue;
    }
    const Cell chain = m_chainOf[n];
    if (HasOneLiberty(chain) &&
        (newest == kNoCell || m_chains[chain].stamp > m_chains[newest].stamp)) {
      newest = chain;
    }
  }
  if (newest == kNoCell) {
    return 0;
  }
  Remember(newest);
  return 1;
}

int32_t ArrangementBoard::PutsOpponentInAtari(int32_t digit, Point p) {
  PointState target = kEmpty;
  if (digit == 8) {
    target = kBlack;
  } else if (digit == 9) {
    target = kWhite;
  } else {
    return 0;
  }
  for (Cell n : NeighbourCells(p)) {
    if (StateAt(n) == target && HasOneLiberty(m_chainOf[n])) {
      Remember(m_chainOf[n]);
      return 1;
    }
  }
  return 0;
}

void ArrangementBoard::AddLiberty(Cell chain, Cell liberty) {
  ChainData& d = m_chains[chain];
  ++d.liberties;
  d.libertySum += static_cast<uint32_t>(liberty);
  d.libertySquares += static_cast<uint32_t>(liberty * liberty);
}

void ArrangementBoard::TakeLiberty(Cell chain, Cell liberty) {
  ChainData& d = m_chains[chain];
  --d.liberties;
  d.libertySum -= static_cast<uint32_t>(liberty);
  d.libertySquares -= static_cast<uint32_t>(liberty * liberty);
}

void ArrangementBoard::UpdateAtari(Cell chain) {
  ChainData& d = m_chains[chain];
  const bool inAtari = IsBlackOrWhite(m_grid.cells[chain]) && HasOneLiberty(chain);
  if (inAtari == (d.atariSlot != kNotInAtari)) {
    return;
  }
  if (inAtari) {
    d.atariSlot = m_atariCount;
    m_atari[m_atariCount++] = chain;
  } else {
    DropAtari(chain);
  }
}

void ArrangementBoard::DropAtari(Cell chain) {
  ChainData& d = m_chains[chain];
  if (d.atariSlot == kNotInAtari) {
    return;
  }
  const Cell last = m_atari[--m_atariCount];
  m_atari[d.atariSlot] = last;
  m_chains[last].atariSlot = d.atariSlot;
  d.atariSlot = kNotInAtari;
}

ArrangementBoard::Cell ArrangementBoard::Merge(Cell a, Cell b) {
  // The smaller chain's stones take the larger one's name; the rings are spliced.
  if (m_chains[a].stones < m_chains[b].stones) {
    std::swap(a, b);
  }
  Cell s = b;
  do {
    m_chainOf[s] = a;
    s = m_nextStone[s];
  } while (s != b);
  std::swap(m_nextStone[a], m_nextStone[b]);
  DropAtari(b);
  ChainData& keep = m_chains[a];
  const ChainData& gone = m_chains[b];
  keep.libertySum += gone.libertySum;
  keep.libertySquares += gone.libertySquares;
  keep.liberties = static_cast<uint16_t>(keep.liberties + gone.liberties);
  keep.stones = static_cast<uint16_t>(keep.stones + gone.stones);
  return a;
}

void ArrangementBoard::Play(Point p, PointState state) {
  const Cell c = p.x * kGridSide + p.y;
  const std::array<Cell, 4> around{c + kLeft, c + kRight, c + kAbove, c + kBelow};
  m_grid.cells[c] = state;
  m_chainOf[c] = c;
  m_nextStone[c] = c;
  m_chains[c] = ChainData{0, 0, 0, 1, kNotInAtari, 0};
  for (Cell n : around) {
    const PointState s = m_grid.cells[n];
    if (s == kEmpty) {
      AddLiberty(c, n);
    } else if (IsStone(s)) {
      TakeLiberty(m_chainOf[n], c);
    }
  }
  Cell own = c;
  for (Cell n : around) {
    if (m_grid.cells[n] == state && m_chainOf[n] != own) {
      own = Merge(own, m_chainOf[n]);
    }
  }
  // A new or extended chain goes to the tail of the list.
  m_chains[own].stamp = ++m_lastStamp;
  UpdateAtari(own);
  for (Cell n : around) {
    if (IsBlackOrWhite(m_grid.cells[n])) {
      UpdateAtari(m_chainOf[n]);
    }
  }
  Capture(c, state);
}

void ArrangementBoard::Capture(Cell stone, PointState state) {
  // Before this stone every black or white chain had a liberty, so only the chains next to it
  // of the other colour (of both colours after a flower stone) and the mover's own can have
  // none now. The pass judges those and the chains in atari, in list order; every other chain
  // counts 2 or more at its turn and changes nothing.
  std::array<Cell, kCells + 5> judged;
  int32_t count = 0;
  const auto judgeIfDead = [&](Cell chain) {
    if (m_chains[chain].liberties == 0 &&
        std::find(judged.begin(), judged.begin() + count, chain) == judged.begin() + count) {
      judged[count++] = chain;
    }
  };
  for (Cell n : {stone + kLeft, stone + kRight, stone + kAbove, stone + kBelow}) {
    const PointState s = m_grid.cells[n];
    if (IsBlackOrWhite(s) && s != state) {
      judgeIfDead(m_chainOf[n]);
    }
  }
  if (IsBlackOrWhite(state)) {
    judgeIfDead(m_chainOf[stone]);
  }
  const auto older = [this](Cell a, Cell b) { return m_chains[a].stamp < m_chains[b].stamp; };
  if (count == 0) {
    // Nothing is taken: the last count of 1 is the newest chain's in atari.
    const auto newest = std::max_element(m_atari.begin(), m_atari.begin() + m_atariCount, older);
    if (newest != m_atari.begin() + m_atariCount) {
      Remember(*newest);
    }
    return;
  }
  std::copy(m_atari.begin(), m_atari.begin() + m_atariCount, judged.begin() + count);
  count += m_atariCount;
  std::sort(judged.begin(), judged.begin() + count, older);
  // Each is judged on the board of its turn: a chain taken earlier may have given it liberties.
  for (int32_t i = 0; i < count; ++i) {
    const int32_t liberties = LibertyClass(judged[i]);
    if (liberties == 0) {
      RemoveChain(judged[i]);
    } else if (liberties == 1) {
      Remember(judged[i]);
    }
  }
}

void ArrangementBoard::RemoveChain(Cell chain) {
  // With no liberty it is not in the atari set. Each emptied point is a liberty again for every
  // other chain next to it.
  Cell s = chain;
  do {
    m_grid.cells[s] = kEmpty;
    for (Cell n : {s + kLeft, s + kRight, s + kAbove, s + kBelow}) {
      if (IsStone(m_grid.cells[n]) && m_chainOf[n] != chain) {
        AddLiberty(m_chainOf[n], s);
        UpdateAtari(m_chainOf[n]);
      }
    }
    s = m_nextStone[s];
  } while (s != chain);
}

bool ArrangementBoard::Consistent() const {
  const auto around = [](Cell c) {
    return std::array<Cell, 4>{c + kLeft, c + kRight, c + kAbove, c + kBelow};
  };
  // What each chain should hold, recounted from the grid.
  struct Expected {
    uint32_t sum = 0;
    uint32_t squares = 0;
    uint32_t liberties = 0;
    uint32_t stones = 0;
  };
  std::vector<Expected> expected(kCells);
  for (Cell c = 0; c < kCells; ++c) {
    const PointState s = m_grid.cells[c];
    if (!IsStone(s)) {
      continue;
    }
    const Cell chain = m_chainOf[c];
    if (chain < 0 || chain >= kCells || m_grid.cells[chain] != s || m_chainOf[chain] != chain) {
      return false;
    }
    ++expected[chain].stones;
    for (Cell n : around(c)) {
      if (m_grid.cells[n] == s && m_chainOf[n] != chain) {
        return false;  // two chains of one state touch
      }
      if (m_grid.cells[n] == kEmpty) {
        ++expected[chain].liberties;
        expected[chain].sum += static_cast<uint32_t>(n);
        expected[chain].squares += static_cast<uint32_t>(n * n);
      }
    }
  }
  int32_t chainsInAtari = 0;
  std::vector<uint32_t> stamps;
  for (Cell chain = 0; chain < kCells; ++chain) {
    if (!IsStone(m_grid.cells[chain]) || m_chainOf[chain] != chain) {
      continue;
    }
    const ChainData& d = m_chains[chain];
    const Expected& e = expected[chain];
    if (d.stones != e.stones || d.liberties != e.liberties || d.libertySum != e.sum ||
        d.libertySquares != e.squares || d.stamp == 0 || d.stamp > m_lastStamp) {
      return false;
    }
    stamps.push_back(d.stamp);
    // The ring holds every stone of the chain once, and the stones are connected.
    uint32_t ringStones = 0;
    Cell s = chain;
    do {
      if (m_chainOf[s] != chain || ++ringStones > e.stones) {
        return false;
      }
      s = m_nextStone[s];
    } while (s != chain);
    std::vector<Cell> reached{chain};
    for (std::size_t i = 0; i < reached.size(); ++i) {
      for (Cell n : around(reached[i])) {
        if (m_grid.cells[n] == m_grid.cells[chain] &&
            std::find(reached.begin(), reached.end(), n) == reached.end()) {
          reached.push_back(n);
        }
      }
    }
    if (ringStones != e.stones || reached.size() != e.stones) {
      return false;
    }
    // In the atari set exactly when black or white with one distinct liberty.
    std::vector<Cell> liberties;
    for (Cell stone : reached) {
      for (Cell n : around(stone)) {
        if (m_grid.cells[n] == kEmpty &&
            std::find(liberties.begin(), liberties.end(), n) == liberties.end()) {
          liberties.push_back(n);
        }
      }
    }
    const bool inAtari = IsBlackOrWhite(m_grid.cells[chain]) && liberties.size() == 1;
    chainsInAtari += inAtari ? 1 : 0;
    if (inAtari != (d.atariSlot != kNotInAtari) ||
        (inAtari && (d.atariSlot >= m_atariCount || m_atari[d.atariSlot] != chain))) {
      return false;
    }
  }
  std::sort(stamps.begin(), stamps.end());
  return chainsInAtari == m_atariCount &&
         std::adjacent_find(stamps.begin(), stamps.end()) == stamps.end();
}
