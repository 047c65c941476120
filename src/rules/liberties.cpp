#include "rules/liberties.h"

#include <array>

namespace {

struct Liberties {
  int32_t count = 0;
  Point first;  // the first one met, walking the chain's points and their neighbours in order
};

// Each empty neighbour is counted the first time it is met: a cell is marked with the number of
// the count that met it, so the marks never need clearing. Each thread counts with its own marks.
Liberties DistinctLiberties(const BoardGrid& grid, const Chain& chain) {
  thread_local std::array<uint32_t, kGridSide * kGridSide> marks{};
  thread_local uint32_t countNumber = 0;
  if (++countNumber == 0) {
    marks.fill(0);
    countNumber = 1;
  }
  Liberties liberties;
  for (const Point& point : chain) {
    for (const Point& n : Neighbours(point)) {
      if (grid.At(n) != kEmpty) {
        continue;  // a point outside the grid reads as border, so n is inside from here
      }
      uint32_t& mark = marks[static_cast<std::size_t>(n.x * kGridSide + n.y)];
      if (mark != countNumber) {
        mark = countNumber;
        if (liberties.count++ == 0) {
          liberties.first = n;
        }
      }
    }
  }
  return liberties;
}

// Up to two need no marks: a second liberty is any empty neighbour other than the first.
Liberties UpToTwoLiberties(const BoardGrid& grid, const Chain& chain) {
  Liberties liberties;
  for (const Point& point : chain) {
    for (const Point& n : Neighbours(point)) {
      if (grid.At(n) != kEmpty) {
        continue;
      }
      if (liberties.count == 0) {
        liberties = {1, n};
      } else if (n != liberties.first) {
        liberties.count = 2;
        return liberties;
      }
    }
  }
  return liberties;
}

}  // namespace

int32_t CountLiberties(Position& position, const Chain& chain) {
  const Liberties liberties = DistinctLiberties(position.m_board, chain);
  if (liberties.count == 1) {
    position.m_nLibertyX = liberties.first.x;
    position.m_nLibertyY = liberties.first.y;
  }
  return liberties.count;
}

int32_t CountLibertiesUpToTwo(Position& position, const Chain& chain) {
  const Liberties liberties = UpToTwoLiberties(position.m_board, chain);
  if (liberties.count == 1) {
    position.m_nLibertyX = liberties.first.x;
    position.m_nLibertyY = liberties.first.y;
  }
  return liberties.count;
}

int32_t CountLibertiesQuiet(const BoardGrid& grid, const Chain& chain) {
  return DistinctLiberties(grid, chain).count;
}

void UpdateChains(ChainList& chains, const BoardGrid& grid, Point p) {
  // A stone written over another (a replayed entry on a cell that still holds a stone) takes
  // its place in the chains too, so that no cell is ever listed twice.
  chains.TakeOut(p);
  const PointState s = grid.At(p);
  const auto neighbours = Neighbours(p);

  const Chain* host = nullptr;
  for (std::size_t dir = 0; dir < neighbours.size(); ++dir) {
    if (grid.At(neighbours[dir]) != s) {
      continue;
    }
    const Chain* chain = chains.ChainOf(neighbours[dir]);
    if (chain == nullptr) {
      continue;
    }
    if (host == nullptr) {
      host = chain;
      chains.Extend(host, p);
    } else if (chain != host) {
      chains.Absorb(host, chain);
    }
  }

  if (host == nullptr) {
    chains.AppendNew(p);
    return;
  }
  chains.MoveToTail(host);
}
