#include "arrangement/arrangement_board.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "rules/forbidden_moves.h"

ArrangementBoard::ArrangementBoard(BoardSize size, Point liberty) : m_size(size) {
  m_liberties.fill(0);
  m_stamps.fill(0);
  m_atariSlots.fill(kNotInAtari);
  CopyLayout(0, kCells);
  Restart(size, liberty);
}

void ArrangementBoard::Restart(BoardSize size, Point liberty) {
  // Stones stand only on the playing area, from the cell of (1, 1) to that of (N, N): on a
  // board of the same size no other cell has changed.
  if (size == m_size) {
    CopyLayout(kGridSide + 1, LineCount(size) * (kGridSide + 1) + 1);
  } else {
    m_size = size;
    CopyLayout(0, kCells);
  }
  // The other entries of the cells are a chain's only once a stone names the cell, and are
  // written then; the atari set's places are the only ones to clear.
  for (int32_t slot = 0; slot < m_atariCount; ++slot) {
    m_atariSlots[m_atari[slot]] = kNotInAtari;
  }
  m_atariCount = 0;
  m_newestAtari = kNoCell;
  m_blackOrWhiteChains.fill(0);
  m_followPassCounts = false;
  m_lastStamp = 0;
  m_remembered = 0;
  m_startLiberty = liberty;
  m_unfollowedPasses = 0;
  m_unfollowedPassesAtCount = 0;
}

void ArrangementBoard::CopyLayout(Cell from, Cell to) {
  // Copied from a board laid out once per size: cheaper than laying it out for every record.
  const EmptyLayout& layout = LayoutOf(m_size);
  std::copy(layout.grid.cells.begin() + from, layout.grid.cells.begin() + to,
            m_grid.cells.begin() + from);
  std::copy(layout.emptyLiberty.begin() + from, layout.emptyLiberty.begin() + to,
            m_emptyLiberty.begin() + from);
  std::copy(layout.chainOf.begin() + from, layout.chainOf.begin() + to, m_chainOf.begin() + from);
}

const ArrangementBoard::EmptyLayout& ArrangementBoard::LayoutOf(BoardSize size) {
  static const std::array<EmptyLayout, 3> layouts{EmptyLayout(BoardSize::Lines19),
                                                  EmptyLayout(BoardSize::Lines13),
                                                  EmptyLayout(BoardSize::Lines9)};
  return layouts[size == BoardSize::Lines19 ? 0 : size == BoardSize::Lines13 ? 1 : 2];
}

ArrangementBoard::EmptyLayout::EmptyLayout(BoardSize size) {
  ResetBoard(grid, size);
  for (Cell c = 0; c < kCells; ++c) {
    emptyLiberty[c] = grid.cells[c] == kEmpty ? kLiberty[c] : 0;
    chainOf[c] = c;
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
  // Every black or white chain in atari now enters the set; the others are out of it already.
  // Each chain costs only the test and a store that a chain in atari keeps: the walk over all
  // of them is most of the cost. Between entries every black or white chain has a liberty, so
  // the count needs no test. The count stays in a register: kept in the member, each store into
  // the set would make it be read back.
  int32_t count = 0;
  for (uint32_t word = 0; word < m_blackOrWhiteChains.size(); ++word) {
    for (uint64_t bits = m_blackOrWhiteChains[word]; bits != 0; bits &= bits - 1) {
      const auto chain =
          static_cast<Cell>(word * 64 + static_cast<uint32_t>(std::countr_zero(bits)));
      const Liberties l = m_liberties[chain];
      m_atari[count] = chain;
      count += static_cast<int32_t>(Count(l) * Squares(l) == Sum(l) * Sum(l));
    }
  }
  m_atariCount = count;
  for (int32_t slot = 0; slot < count; ++slot) {
    m_atariSlots[m_atari[slot]] = static_cast<int16_t>(slot);
  }
  m_newestAtari = NewestInAtari();
}

int32_t ArrangementBoard::IsSuicide(PointState state, const Spot& spot) {
  // Between stones every black or white chain has a liberty, so each neighbour's has one or
  // more: one of the stone's side spares it with more than one, an opponent's with exactly one
  // (it is taken). The rules count the black and white neighbours in order up to the first that
  // spares the stone; the last of those counts of 1 is the one kept. Border and flower
  // neighbours pass. All found without branches, which would be guessed badly.
  const bool empty = m_grid.cells[spot.cell] == kEmpty;
  const Liberties here = kLiberty[spot.cell];
  std::array<Cell, 4> chains;
  uint32_t ones = 0;
  uint32_t spares = 0;
  for (uint32_t k = 0; k < spot.around.size(); ++k) {
    const PointState s = m_grid.cells[spot.around[k]];
    const Cell chain = m_chainOf[spot.around[k]];
    chains[k] = chain;
    const Liberties l = m_liberties[chain];
    const bool counted = CanBeCaptured(s);
    const bool one = counted & (empty ? HasOnlyLiberty(l, here) : HasOneLiberty(l));
    ones |= static_cast<uint32_t>(one) << k;
    const bool ownSide = s == state;
    spares |= static_cast<uint32_t>((ownSide & counted & !one) | (!ownSide & one)) << k;
  }
  // The neighbours up to the first that spares, or all when none does.
  const uint32_t judged = (spares & (0U - spares)) * 2 - 1;
  if (const uint32_t found = ones & judged; found != 0) {
    Counted(chains[static_cast<std::size_t>(std::bit_width(found) - 1)]);
  }
  return spares == 0 ? 1 : 0;
}

int32_t ArrangementBoard::FillsLastLibertyAnywhere(const Spot& spot) {
  // As at an empty point, by the general test of one liberty.
  uint32_t newestStamp = 0;
  Cell newest = kNoCell;
  for (Cell n : spot.around) {
    const Cell chain = m_chainOf[n];
    const bool newer = IsBlackOrWhiteChain(chain) & HasOneLiberty(m_liberties[chain]) &
                       (m_stamps[chain] > newestStamp);
    newestStamp = Pick(newer, m_stamps[chain], newestStamp);
    newest = Pick(newer, chain, newest);
  }
  if (newest == kNoCell) {
    return 0;
  }
  Counted(newest);
  return 1;
}

void ArrangementBoard::ToggleAtari(Cell chain) {
  if (m_atariSlots[chain] == kNotInAtari) {
    EnterAtari(chain);
  } else {
    DropAtari(chain);
  }
}

void ArrangementBoard::EnterAtari(Cell chain) {
  m_atariSlots[chain] = static_cast<int16_t>(m_atariCount);
  m_atari[m_atariCount++] = chain;
  if (m_newestAtari == kNoCell || Older(m_newestAtari, chain)) {
    m_newestAtari = chain;
  }
}

void ArrangementBoard::DropAtari(Cell chain) {
  const int16_t slot = m_atariSlots[chain];
  if (slot == kNotInAtari) {
    return;
  }
  const Cell last = m_atari[--m_atariCount];
  m_atari[slot] = last;
  m_atariSlots[last] = slot;
  m_atariSlots[chain] = kNotInAtari;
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
  const bool aSmaller = m_stones[a] < m_stones[b];
  const Cell keep = Pick(aSmaller, b, a);
  const Cell gone = Pick(aSmaller, a, b);
  Cell s = gone;
  do {
    m_chainOf[s] = keep;
    s = m_nextStone[s];
  } while (s != gone);
  std::swap(m_nextStone[keep], m_nextStone[gone]);
  DropAtari(gone);
  UnmarkChain(gone);
  m_liberties[keep] += m_liberties[gone];
  m_stones[keep] = static_cast<uint16_t>(m_stones[keep] + m_stones[gone]);
  return keep;
}

template <bool kFollowed>
void ArrangementBoard::PlayStone(Cell c, PointState state) {
  const std::array<Cell, 4> around{c + kLeft, c + kRight, c + kAbove, c + kBelow};
  const Liberties here = kLiberty[c];
  // One walk over the neighbours. The empty ones are the new stone's liberties; every
  // neighbour's chain loses this point, the chain of the cells without a stone too, which
  // spares a test per neighbour. The neighbours of the stone's state are marked, a bit for
  // each, without branches. An opponent's chain that loses its last pseudo-liberty here (a
  // chain next to the stone twice has two of them here) is dead: the least of their words left,
  // the others' made large, tells whether any is, and the capture pass finds which. The walk
  // goes backwards, so that the chain the stone joins, its first neighbour's of its state, is
  // the last one picked: by selections, not by an index into memory, as it heads a long chain
  // of reads.
  Liberties liberties = 0;
  uint32_t sameState = 0;
  Liberties least = ~Liberties{0};
  Cell first = c;
  for (uint32_t dir = around.size(); dir-- > 0;) {
    const Cell n = around[dir];
    const PointState s = m_grid.cells[n];
    const Cell chain = m_chainOf[n];
    first = Pick(s == state, chain, first);
    liberties += m_emptyLiberty[n];
    sameState |= static_cast<uint32_t>(s == state) << dir;
    const Liberties left = m_liberties[chain] - here;
    m_liberties[chain] = left;
    const bool opponent = CanBeCaptured(s) & (s != state);
    least = std::min(least, left | (Liberties{!opponent} << 63));
  }
  // The stone starts a chain of its own, which its first neighbour of its state takes in; every
  // other chain of its state next to it is merged after.
  m_grid.cells[c] = state;
  m_emptyLiberty[c] = 0;
  m_liberties[c] = 0;
  m_stones[c] = 0;
  m_nextStone[c] = c;
  m_nextStone[c] = m_nextStone[first];
  m_nextStone[first] = c;
  m_liberties[first] += liberties;
  ++m_stones[first];
  m_chainOf[c] = first;
  MarkBlackOrWhiteChain(c, CanBeCaptured(state) & (first == c));
  Cell own = first;
  if (const uint32_t others = sameState & (sameState - 1); others != 0) {
    for (uint32_t rest = others; rest != 0; rest &= rest - 1) {
      const Cell chain = m_chainOf[around[static_cast<std::size_t>(std::countr_zero(rest))]];
      if (chain != own) {
        own = Merge(own, chain);
      }
    }
  }
  // A new or extended chain goes to the tail of the list.
  m_stamps[own] = ++m_lastStamp;
  // The stone's own chain can have no liberty only when the stone has no empty neighbour, which
  // is rare: the reread of its word is left off the common path.
  const bool dead = HasNoLiberty(least) ||
                    (liberties == 0 && CanBeCaptured(state) && HasNoLiberty(m_liberties[own]));

  if constexpr (kFollowed) {
    // Before this stone every black or white chain had a liberty, so only the mover's own chain
    // and the chains next to the stone can have none now, or have come into atari.
    for (Cell n : around) {
      UpdateAtari(m_chainOf[n]);
    }
    UpdateAtari(own);
    if (m_atariSlots[own] != kNotInAtari) {
      m_newestAtari = own;  // it has just become the newest chain of all
    }
  } else {
    ++m_unfollowedPasses;
  }
  if (dead) {
    CapturePass<kFollowed>(c);
  } else if (kFollowed && m_newestAtari != kNoCell) {
    // Nothing is taken: the pass's last count of 1 is the newest chain's in atari.
    Counted(m_newestAtari);
  }
}

template <bool kFollowed>
void ArrangementBoard::CapturePass(Cell stone) {
  // The pass judges the chains in list order. Only those without a liberty (the mover's own
  // chain and the chains next to the stone) and those in atari count 0 or 1 at their turn:
  // removals only add liberties. So the dead ones are taken in list order, and the last count
  // of 1 is the newest chain in atari at its turn: in each stretch of the list between two
  // dead chains, the newest chain in the atari set as it stands when the walk is there.
  // The dead among the chains of the stone and of its neighbours are marked without branches
  // (Play calls the pass on a guess that often finds none), then listed once each.
  std::array<Cell, 5> candidates{stone + kLeft, stone + kRight, stone + kAbove, stone + kBelow,
                                 stone};
  uint32_t deadMask = 0;
  for (uint32_t k = 0; k < candidates.size(); ++k) {
    const Cell chain = m_chainOf[candidates[k]];
    candidates[k] = chain;
    deadMask |= static_cast<uint32_t>(IsBlackOrWhiteChain(chain) & HasNoLiberty(m_liberties[chain]))
                << k;
  }
  if (!kFollowed && deadMask == 0) {
    return;
  }
  std::array<Cell, 5> dead{};
  int32_t deadCount = 0;
  for (uint32_t rest = deadMask; rest != 0; rest &= rest - 1) {
    const Cell chain = candidates[static_cast<std::size_t>(std::countr_zero(rest))];
    dead[deadCount] = chain;
    deadCount += static_cast<int32_t>(std::find(dead.begin(), dead.begin() + deadCount, chain) ==
                                      dead.begin() + deadCount);
  }
  for (int32_t i = 1; i < deadCount; ++i) {  // into list order
    for (int32_t j = i; j > 0 && Older(dead[j], dead[j - 1]); --j) {
      std::swap(dead[j], dead[j - 1]);
    }
  }
  if constexpr (!kFollowed) {
    for (int32_t i = 0; i < deadCount; ++i) {
      if (HasNoLiberty(m_liberties[dead[i]])) {
        RemoveChain<false>(dead[i]);
      }
    }
    return;
  }

  // The last count of 1 so far: the chain's stamp (0 for none) and its liberties then.
  uint32_t countedStamp = 0;
  Liberties countedLiberties = 0;
  const auto countNewestInAtari = [&](uint32_t after, uint32_t before) {
    Cell newest = kNoCell;
    for (int32_t i = 0; i < m_atariCount; ++i) {
      const uint32_t stamp = m_stamps[m_atari[i]];
      const bool newer = (stamp > after) & (stamp < before) & (stamp > countedStamp);
      countedStamp = Pick(newer, stamp, countedStamp);
      newest = Pick(newer, m_atari[i], newest);
    }
    if (newest != kNoCell) {
      countedLiberties = m_liberties[newest];  // as it stands at its turn
    }
  };
  uint32_t after = 0;
  for (int32_t i = 0; i < deadCount; ++i) {
    const Cell chain = dead[i];
    const uint32_t stamp = m_stamps[chain];
    countNewestInAtari(after, stamp);
    const int32_t liberties = LibertyClassOf(chain);
    if (liberties == 0) {
      RemoveChain<true>(chain);
    } else if (liberties == 1) {
      countedStamp = stamp;  // an earlier removal left it exactly one liberty
      countedLiberties = m_liberties[chain];
    }
    after = stamp;
  }
  countNewestInAtari(after, m_lastStamp + 1);
  if (countedStamp != 0) {
    m_remembered = countedLiberties;
    m_unfollowedPassesAtCount = m_unfollowedPasses;
  }
}

template <bool kFollowed>
void ArrangementBoard::RemoveChain(Cell chain) {
  // With no liberty it is not in the atari set. Each emptied point is a liberty again for every
  // other chain next to it (and for the chain of the cells without a stone, which spares a
  // test).
  UnmarkChain(chain);
  Cell s = chain;
  do {
    m_grid.cells[s] = kEmpty;
    m_chainOf[s] = s;
    const Liberties freed = kLiberty[s];
    m_emptyLiberty[s] = freed;
    for (Cell n : {s + kLeft, s + kRight, s + kAbove, s + kBelow}) {
      const Cell other = m_chainOf[n];
      m_liberties[other] += freed & (Liberties{0} - Liberties{other != chain});
      if constexpr (kFollowed) {
        UpdateAtari(other);
      }
    }
    s = m_nextStone[s];
  } while (s != chain);
}

// The two forms that Play calls.
template void ArrangementBoard::PlayStone<false>(Cell c, PointState state);
template void ArrangementBoard::PlayStone<true>(Cell c, PointState state);

bool ArrangementBoard::Consistent() const {
  const auto around = [](Cell c) {
    return std::array<Cell, 4>{c + kLeft, c + kRight, c + kAbove, c + kBelow};
  };
  // The pseudo-liberties and stones of each chain, recounted from the grid.
  std::vector<Liberties> liberties(kCells);
  std::vector<uint32_t> stones(kCells);
  const BoardGrid& empty = LayoutOf(m_size).grid;
  for (Cell c = 0; c < kCells; ++c) {
    const PointState s = m_grid.cells[c];
    const Cell chain = m_chainOf[c];
    if ((s == kOffBoard) != (empty.cells[c] == kOffBoard) ||
        m_emptyLiberty[c] != (s == kEmpty ? kLiberty[c] : 0)) {
      return false;
    }
    if (!IsStone(s)) {
      if (chain != c || m_atariSlots[c] != kNotInAtari) {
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
    const bool named = IsStone(m_grid.cells[chain]) && m_chainOf[chain] == chain;
    const bool marked = ((m_blackOrWhiteChains[static_cast<uint32_t>(chain) / 64] >>
                          (static_cast<uint32_t>(chain) % 64)) &
                         1) != 0;
    if (marked != (named && IsBlackOrWhite(m_grid.cells[chain]))) {
      return false;
    }
    if (!named) {
      if (m_atariSlots[chain] != kNotInAtari) {
        return false;
      }
      continue;
    }
    if (m_stones[chain] != stones[chain] || m_liberties[chain] != liberties[chain] ||
        m_stamps[chain] == 0 || m_stamps[chain] > m_lastStamp) {
      return false;
    }
    stamps.push_back(m_stamps[chain]);
    // The ring holds every stone of the chain once, and the stones are connected.
    uint32_t ringStones = 0;
    Cell s = chain;
    do {
      if (m_chainOf[s] != chain || ++ringStones > m_stones[chain]) {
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
    if (ringStones != m_stones[chain] || reached.size() != m_stones[chain]) {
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
    if (HasNoLiberty(m_liberties[chain]) != distinct.empty() ||
        HasOneLiberty(m_liberties[chain]) != (distinct.size() == 1)) {
      return false;
    }
    const int16_t slot = m_atariSlots[chain];
    const bool inAtari =
        m_followPassCounts && IsBlackOrWhite(m_grid.cells[chain]) && distinct.size() == 1;
    chainsInAtari += inAtari ? 1 : 0;
    if (inAtari != (slot != kNotInAtari) ||
        (inAtari && (slot >= m_atariCount || m_atari[slot] != chain))) {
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
