/*
 * Answers with 1 or 0 whether a move breaks a rule, before it is played, or whether a played one
 * gives atari. The tests on a Position use its current board and chain list, and their liberty
 * counts may change the liberty it remembers. The ko test instead replays the record on grids of
 * its own and leaves the document alone.
 */
#include "reference/forbidden_moves.h"

#include <algorithm>
#include <array>

#include "reference/capture.h"
#include "reference/liberties.h"
#include "rules/move_colour.h"

namespace reference {

namespace {

// Replays entries [0, count) onto an empty board, each coloured by its move number and
// captured automatically without touching any remembered liberty.
void ReplayByNumber(BoardGrid& grid, ChainList& chains, std::span<const MoveEntry> record,
                    int32_t count) {
  // A negative count, as the ko test passes at move 0, replays nothing, and one beyond the record
  // stops at its end.
  const int64_t end = std::min<int64_t>(count, static_cast<int64_t>(record.size()));
  for (int64_t i = 0; i < end; ++i) {
    const Point p = record[static_cast<std::size_t>(i)];
    // A skipped entry still uses up its number, so the colours of later moves do not shift.
    if (!BoardGrid::InGrid(p)) {
      continue;
    }
    grid.Set(p, StateByNumber(i + 1));
    UpdateChains(chains, grid, p);
    RemoveDeadChainsQuiet(chains, grid);
  }
}

std::array<PointState, 4> NeighbourStates(const BoardGrid& grid, Point p) {
  const auto n = Neighbours(p);
  return {grid.At(n[0]), grid.At(n[1]), grid.At(n[2]), grid.At(n[3])};
}

// The side of the mover and of its opponent for a flower move by its last digit.
struct Sides {
  PointState own;
  PointState opponent;
};

bool FlowerSides(int32_t digit, Sides& sides) {
  if (digit == 9) {
    sides = {kBlack, kWhite};
    return true;
  }
  if (digit == 0) {
    sides = {kWhite, kBlack};
    return true;
  }
  return false;
}

// Counts of empty, own and opponent neighbours.
struct NeighbourCounts {
  int empty = 0;
  int own = 0;
  int opponent = 0;
};

NeighbourCounts CountNeighbours(const BoardGrid& grid, Point p, Sides sides) {
  NeighbourCounts counts;
  for (PointState s : NeighbourStates(grid, p)) {
    // Flowers and points off the board fall into none of the three counts, so a corner point
    // between two opposing stones passes as an eye.
    counts.empty += s == kEmpty;
    counts.own += s == sides.own;
    counts.opponent += s == sides.opponent;
  }
  return counts;
}

}  // namespace

// Empty neighbours belong to no chain and are passed over, so the caller must first make sure that
// there are none.
int32_t IsSuicide(Position& position, PointState state, Point p) {
  for (const Point& n : Neighbours(p)) {
    const PointState s = position.m_board.At(n);
    if (s == kOffBoard || s == kFlower) {
      continue;
    }
    const Chain* chain = position.m_chainList.ChainOf(n);
    if (chain == nullptr) {
      continue;
    }
    const int32_t liberties = CountLiberties(position, *chain);
    if (s == state) {
      // The count includes p itself: two liberties leave one after the move, while a single one is
      // p and would be filled.
      if (liberties != 1) {
        return 0;  // joins a chain that keeps another liberty
      }
    } else if (liberties <= 1) {
      return 0;  // captures
    }
  }
  return 1;
}

BoardGrid ReplayWithMove(std::span<const MoveEntry> record, int32_t moveCount, BoardSize size,
                         Point p) {
  BoardGrid grid;
  ResetBoard(grid, size);
  ChainList chains;
  ReplayByNumber(grid, chains, record, moveCount);
  if (BoardGrid::InGrid(p)) {
    grid.Set(p, StateByNumber(static_cast<int64_t>(moveCount) + 1));
    UpdateChains(chains, grid, p);
    RemoveDeadChainsQuiet(chains, grid);
  }
  return grid;
}

int32_t IsKoRepetition(std::span<const MoveEntry> record, int32_t moveCount, BoardSize size,
                       Point p) {
  BoardGrid before;
  ResetBoard(before, size);
  ChainList chains;
  // The position before the last move is compared with the one after p. With moveCount 10, that is
  // nine moves against ten moves plus p as move 11.
  ReplayByNumber(before, chains, record, moveCount - 1);
  return before == ReplayWithMove(record, moveCount, size, p) ? 1 : 0;
}

int32_t IsOpponentEye(const BoardGrid& grid, int32_t digit, Point p) {
  Sides sides{};
  if (!FlowerSides(digit, sides)) {
    return 0;
  }
  const NeighbourCounts c = CountNeighbours(grid, p, sides);
  return c.empty == 0 && c.own == 0 && c.opponent >= 1 ? 1 : 0;
}

int32_t IsOpponentTigersMouth(const BoardGrid& grid, int32_t digit, Point p) {
  Sides sides{};
  if (!FlowerSides(digit, sides)) {
    return 0;
  }
  const NeighbourCounts c = CountNeighbours(grid, p, sides);
  return c.empty == 1 && c.own == 0 && c.opponent >= 1 ? 1 : 0;
}

int32_t FillsLastLiberty(Position& position, Point p) {
  std::array<int32_t, 4> counts{};
  const auto neighbours = Neighbours(p);
  for (std::size_t i = 0; i < position.m_chainList.size(); ++i) {
    const Chain& chain = position.m_chainList[i];
    for (std::size_t dir = 0; dir < neighbours.size(); ++dir) {
      if (position.m_board.At(neighbours[dir]) != kFlower && ChainLists(chain, neighbours[dir])) {
        // The loop does not stop at a count of 1. The liberty remembered afterwards is that of the
        // last chain counted, and the arrangement reads it.
        counts[dir] = CountLiberties(position, chain);
      }
    }
  }
  for (int32_t count : counts) {
    if (count == 1) {
      return 1;
    }
  }
  return 0;
}

// Expects the stone at p to be on the grid already, otherwise p would still count as a liberty of
// its neighbours.
int32_t PutsOpponentInAtari(Position& position, int32_t digit, Point p) {
  PointState target = kEmpty;
  if (digit == 8) {
    target = kBlack;
  } else if (digit == 9) {
    target = kWhite;
  } else {
    return 0;
  }
  for (const Point& n : Neighbours(p)) {
    if (position.m_board.At(n) != target) {
      continue;
    }
    const Chain* chain = position.m_chainList.ChainOf(n);
    if (chain != nullptr && CountLiberties(position, *chain) == 1) {
      return 1;
    }
  }
  return 0;
}

}  // namespace reference
