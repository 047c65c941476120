#include "arrangement/arrangement_board.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "rules/forbidden_moves.h"

ArrangementBoard::ArrangementBoard(BoardSize size, Point liberty)
    : m_lines(LineCount(size)), m_startLiberty(liberty) {
  // Copied from a board laid out once per size: cheaper than laying it out for every record.
  static const std::array<EmptyLayout, 3> layouts{EmptyLayout(BoardSize::Lines19),
                                                  EmptyLayout(BoardSize::Lines13),
                                                  EmptyLayout(BoardSize::Lines9)};
  const EmptyLayout& layout = size == BoardSize::Lines19   ? layouts[0]
                              : size == BoardSize::Lines13 ? layouts[1]
                                                           : layouts[2];
  m_grid = layout.grid;
  m_chainOf = layout.chainOf;
  m_chains[kEmptyChain] = ChainData{0, 0, kNotInAtari, 0, false};
  m_chains[kBorderChain] = m_chains[kEmptyChain];
}

ArrangementBoard::EmptyLayout::EmptyLayout(BoardSize size) {
  ResetBoard(grid, size);
  for (Cell c = 0; c < kCells; ++c) {
    chainOf[c] = grid.cells[c] == kEmpty ? kEmptyChain : kBorderChain;
  }
}

ArrangementBoard::Spot ArrangementBoard::RimSpotOf(Point p) {
  const auto cellOf = [](Point q) {
    return BoardGrid::InGrid(q) ? q.x * kGridSide + q.y : kOutside;
  };
  const auto neighbours = Neighbours(p);
  return {
      cellOf(p),
      {cellOf(neighbours[0]), cellOf(neighbours[1]), cellOf(neighbours[2]), cellOf(neighbours[3])}};
}

std::optional<Point> ArrangementBoard::RememberedLiberty() const {
  if (m_unfollowedPassesAtCount != m_unfollowedPasses) {
    return std::nullopt;  // a pass since the last followed count may have counted 1
  }
  if (Count(m_remembered) == 0) {
    return m_startLiberty;
  }
  return OnlyLiberty(m_remembered);
}

void ArrangementBoard::FollowPassCounts() {
  m_followPassCounts = true;
  // Every chain in atari now enters the set: first the chains are gathered by the cells that
  // name them, then those in atari are kept; appended without branches, which would be
  // guessed badly.
  std::array<Cell, kCells> chains;
  int32_t chainCount = 0;
  for (int32_t x = 1; x <= m_lines; ++x) {
    for (Cell c = x * kGridSide + 1; c <= x * kGridSide + m_lines; ++c) {
      chains[chainCount] = c;
      chainCount += static_cast<int32_t>(m_chainOf[c] == c);
    }
  }
  int32_t atariCount = 0;
  for (int32_t i = 0; i < chainCount; ++i) {
    const ChainData& d = m_chains[chains[i]];
    m_atari[atariCount] = chains[i];
    atariCount += static_cast<int32_t>(d.blackOrWhite & HasOneLiberty(d.liberties));
  }
  m_atariCount = atariCount;
  for (int32_t i = 0; i < m_atariCount; ++i) {
    m_chains[m_atari[i]].atariSlot = static_cast<int16_t>(i);
  }
  m_newestAtari = NewestInAtari();
}

int32_t ArrangementBoard::IsSuicide(PointState state, const Spot& spot) {
  for (Cell n : spot.around) {
    const PointState s = m_grid.cells[n];
    if (!IsBlackOrWhite(s)) {
      continue;  // border and flower stones pass; an empty point lies in no chain
    }
    const Cell chain = m_chainOf[n];
    const int32_t liberties = LibertyClassOf(chain);
    if (liberties == 1) {
      Counted(chain);
    }
    if (SparesFromSuicide(s == state, liberties)) {
      return 0;
    }
  }
  return 1;
}

int32_t ArrangementBoard::FillsLastLiberty(const Spot& spot) {
  // The rules count every neighbouring black or white chain in list order, so the last count of
  // 1 is the one of the newest such chain. Chosen without branches: which neighbours qualify is
  // not guessable.
  uint32_t newestStamp = 0;
  Cell newest = kNoCell;
  for (Cell n : spot.around) {
    const Cell chain = m_chainOf[n];
    const ChainData& d = m_chains[chain];
    const bool newer = d.blackOrWhite & HasOneLiberty(d.liberties) & (d.stamp > newestStamp);
    newestStamp = Pick(newer, d.stamp, newestStamp);
    newest = Pick(newer, chain, newest);
  }
  if (newest == kNoCell) {
    return 0;
  }
  Counted(newest);
  return 1;
}

int32_t ArrangementBoard::PutsOpponentInAtari(int32_t digit, const Spot& spot) {
  const PointState target = AtariTarget(digit);
  if (target == kEmpty) {
    return 0;
  }
  // The first neighbour in order decides: walked backwards, each one found replaces the last.
  Cell first = kNoCell;
  for (auto n = spot.around.rbegin(); n != spot.around.rend(); ++n) {
    const Cell chain = m_chainOf[*n];
    first =
        Pick((m_grid.cells[*n] == target) & HasOneLiberty(m_chains[chain].liberties), chain, first);
  }
  if (first == kNoCell) {
    return 0;
  }
  Counted(first);
  return 1;
}

void ArrangementBoard::ToggleAtari(Cell chain) {
  if (m_chains[chain].atariSlot == kNotInAtari) {
    EnterAtari(chain);
  } else {
    DropAtari(chain);
  }
}

void ArrangementBoard::EnterAtari(Cell chain) {
  m_chains[chain].atariSlot = static_cast<int16_t>(m_atariCount);
  m_atari[m_atariCount++] = chain;
  if (m_newestAtari == kNoCell || Older(m_newestAtari, chain)) {
    m_newestAtari = chain;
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
  if (chain == m_newestAtari) {
    m_newestAtari = NewestInAtari();
  }
}

ArrangementBoard::Cell ArrangementBoard::NewestInAtari() const {
  const auto end = m_atari.begin() + m_atariCount;
  const auto newest =
      std::max_element(m_atari.begin(), end, [this](Cell a, Cell b) { return Older(a, b); });
  return newest == end ? kNoCell : *newest;
}

ArrangementBoard::Cell ArrangementBoard::Merge(Cell a, Cell b) {
  // The smaller chain's stones take the larger one's name; the rings are spliced.
  const bool aSmaller = m_chains[a].stones < m_chains[b].stones;
  const Cell keep = Pick(aSmaller, b, a);
  const Cell gone = Pick(aSmaller, a, b);
  Cell s = gone;
  do {
    m_chainOf[s] = keep;
    s = m_nextStone[s];
  } while (s != gone);
  std::swap(m_nextStone[keep], m_nextStone[gone]);
  DropAtari(gone);
  m_chains[keep].liberties += m_chains[gone].liberties;
  m_chains[keep].stones = static_cast<uint16_t>(m_chains[keep].stones + m_chains[gone].stones);
  return keep;
}

void ArrangementBoard::Play(const Spot& spot, PointState state) {
  const Cell c = spot.cell;
  const std::array<Cell, 4>& around = spot.around;
  // The empty neighbours are the new stone's liberties; every neighbour's chain loses this
  // point, the dummy chains of empty and border cells too, which spares a test per neighbour.
  // The neighbours of the stone's state are marked, a bit for each, without branches.
  Liberties liberties = 0;
  uint32_t sameState = 0;
  for (uint32_t dir = 0; dir < around.size(); ++dir) {
    const Cell n = around[dir];
    const PointState s = m_grid.cells[n];
    liberties += kLiberty[n] & (Liberties{0} - Liberties{s == kEmpty});
    sameState |= static_cast<uint32_t>(s == state) << dir;
    m_chains[m_chainOf[n]].liberties -= kLiberty[c];
  }
  // The stone joins the chain of its first neighbour of its state, which absorbs the others;
  // with none it starts a chain of its own.
  m_grid.cells[c] = state;
  Cell own = kNoCell;
  for (; sameState != 0; sameState &= sameState - 1) {
    const Cell chain = m_chainOf[around[static_cast<std::size_t>(std::countr_zero(sameState))]];
    if (own == kNoCell) {
      own = chain;
    } else if (chain != own) {
      own = Merge(own, chain);
    }
  }
  if (own == kNoCell) {
    own = c;
    m_nextStone[c] = c;
    m_chains[c] = ChainData{liberties, 0, kNotInAtari, 1, IsBlackOrWhite(state)};
  } else {
    m_nextStone[c] = m_nextStone[own];
    m_nextStone[own] = c;
    m_chains[own].liberties += liberties;
    ++m_chains[own].stones;
  }
  m_chainOf[c] = own;
  // A new or extended chain goes to the tail of the list.
  m_chains[own].stamp = ++m_lastStamp;

  if (!m_followPassCounts) {
    ++m_unfollowedPasses;
  }

  // Before this stone every black or white chain had a liberty, so only the mover's own chain
  // and the chains next to the stone can have none now, or have come into atari.
  bool dead = m_chains[own].blackOrWhite & HasNoLiberty(m_chains[own].liberties);
  for (Cell n : around) {
    const ChainData& d = m_chains[m_chainOf[n]];
    dead |= d.blackOrWhite & HasNoLiberty(d.liberties);
  }
  if (m_followPassCounts) {
    for (Cell n : around) {
      UpdateAtari(m_chainOf[n]);
    }
    UpdateAtari(own);
    if (m_chains[own].atariSlot != kNotInAtari) {
      m_newestAtari = own;  // it has just become the newest chain of all
    }
  }
  if (dead) {
    CapturePass(c);
  } else if (m_newestAtari != kNoCell) {
    // Nothing is taken: the pass's last count of 1 is the newest chain's in atari.
    Counted(m_newestAtari);
  }
}

void ArrangementBoard::CapturePass(Cell stone) {
  // The pass judges the chains in list order. Only those without a liberty (the mover's own
  // chain and the chains next to the stone) and those in atari count 0 or 1 at their turn:
  // removals only add liberties. So the dead ones are taken in list order, and the last count
  // of 1 is the newest chain in atari at its turn: in each stretch of the list between two
  // dead chains, the newest chain in the atari set as it stands when the walk is there.
  std::array<Cell, 5> dead{};
  int32_t deadCount = 0;
  for (Cell n : {stone + kLeft, stone + kRight, stone + kAbove, stone + kBelow, stone}) {
    const Cell chain = m_chainOf[n];
    if (m_chains[chain].blackOrWhite && Count(m_chains[chain].liberties) == 0 &&
        std::find(dead.begin(), dead.begin() + deadCount, chain) == dead.begin() + deadCount) {
      dead[deadCount++] = chain;
    }
  }
  for (int32_t i = 1; i < deadCount; ++i) {  // into list order
    for (int32_t j = i; j > 0 && Older(dead[j], dead[j - 1]); --j) {
      std::swap(dead[j], dead[j - 1]);
    }
  }

  // The last count of 1 so far: the chain's stamp (0 for none) and its liberties then.
  uint32_t countedStamp = 0;
  Liberties countedLiberties = 0;
  const auto countNewestInAtari = [&](uint32_t after, uint32_t before) {
    Cell newest = kNoCell;
    for (int32_t i = 0; i < m_atariCount; ++i) {
      const uint32_t stamp = m_chains[m_atari[i]].stamp;
      const bool newer = (stamp > after) & (stamp < before) & (stamp > countedStamp);
      countedStamp = Pick(newer, stamp, countedStamp);
      newest = Pick(newer, m_atari[i], newest);
    }
    if (newest != kNoCell) {
      countedLiberties = m_chains[newest].liberties;  // as it stands at its turn
    }
  };
  uint32_t after = 0;
  for (int32_t i = 0; i < deadCount; ++i) {
    const Cell chain = dead[i];
    const uint32_t stamp = m_chains[chain].stamp;
    countNewestInAtari(after, stamp);
    const int32_t liberties = LibertyClassOf(chain);
    if (liberties == 0) {
      RemoveChain(chain);
    } else if (liberties == 1) {
      countedStamp = stamp;  // an earlier removal left it exactly one liberty
      countedLiberties = m_chains[chain].liberties;
    }
    after = stamp;
  }
  countNewestInAtari(after, m_lastStamp + 1);
  if (m_followPassCounts && countedStamp != 0) {
    m_remembered = countedLiberties;
    m_unfollowedPassesAtCount = m_unfollowedPasses;
  }
}

void ArrangementBoard::RemoveChain(Cell chain) {
  // With no liberty it is not in the atari set. Each emptied point is a liberty again for every
  // other chain next to it.
  Cell s = chain;
  do {
    m_grid.cells[s] = kEmpty;
    m_chainOf[s] = kEmptyChain;
    for (Cell n : {s + kLeft, s + kRight, s + kAbove, s + kBelow}) {
      if (m_chainOf[n] != chain) {
        m_chains[m_chainOf[n]].liberties += kLiberty[s];
        if (m_followPassCounts) {
          UpdateAtari(m_chainOf[n]);
        }
      }
    }
    s = m_nextStone[s];
  } while (s != chain);
}

bool ArrangementBoard::Consistent() const {
  const auto around = [](Cell c) {
    return std::array<Cell, 4>{c + kLeft, c + kRight, c + kAbove, c + kBelow};
  };
  // The pseudo-liberties and stones of each chain, recounted from the grid.
  std::vector<Liberties> liberties(kCells);
  std::vector<uint32_t> stones(kCells);
  for (Cell c = 0; c < kCells; ++c) {
    const PointState s = m_grid.cells[c];
    const Cell chain = m_chainOf[c];
    if (!IsStone(s)) {
      if (chain != (s == kEmpty ? kEmptyChain : kBorderChain)) {
        return false;
      }
      continue;
    }
    if (chain < 0 || chain >= kCells || m_grid.cells[chain] != s || m_chainOf[chain] != chain) {
      return false;
    }
    ++stones[chain];
    for (Cell n : around(c)) {
      if (m_grid.cells[n] == s && m_chainOf[n] != chain) {
        return false;  // two chains of one state touch
      }
      if (m_grid.cells[n] == kEmpty) {
        liberties[chain] += kLiberty[n];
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
    if (d.stones != stones[chain] || d.liberties != liberties[chain] || d.stamp == 0 ||
        d.stamp > m_lastStamp || d.blackOrWhite != IsBlackOrWhite(m_grid.cells[chain])) {
      return false;
    }
    stamps.push_back(d.stamp);
    // The ring holds every stone of the chain once, and the stones are connected.
    uint32_t ringStones = 0;
    Cell s = chain;
    do {
      if (m_chainOf[s] != chain || ++ringStones > d.stones) {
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
    if (ringStones != d.stones || reached.size() != d.stones) {
      return false;
    }
    // In the atari set exactly when black or white with one distinct liberty, if it is kept.
    std::vector<Cell> distinct;
    for (Cell stone : reached) {
      for (Cell n : around(stone)) {
        if (m_grid.cells[n] == kEmpty &&
            std::find(distinct.begin(), distinct.end(), n) == distinct.end()) {
          distinct.push_back(n);
        }
      }
    }
    if (HasNoLiberty(d.liberties) != distinct.empty() ||
        HasOneLiberty(d.liberties) != (distinct.size() == 1)) {
      return false;
    }
    const bool inAtari = m_followPassCounts && d.blackOrWhite && distinct.size() == 1;
    chainsInAtari += inAtari ? 1 : 0;
    if (inAtari != (d.atariSlot != kNotInAtari) ||
        (inAtari && (d.atariSlot >= m_atariCount || m_atari[d.atariSlot] != chain))) {
      return false;
    }
  }
  if (m_newestAtari != NewestInAtari()) {
    return false;
  }
  std::sort(stamps.begin(), stamps.end());
  return chainsInAtari == m_atariCount &&
         std::adjacent_find(stamps.begin(), stamps.end()) == stamps.end();
}
