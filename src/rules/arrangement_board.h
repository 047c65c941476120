#pragma once

#include <array>
#include <cstdint>

#include "rules/board_grid.h"
#include "rules/point.h"

// The working board of the mechanical arrangement, kept incrementally in constant time per
// stone: a chain index over the cells, each chain's stones in a ring, and each chain's
// pseudo-liberties (every pair of a stone and an empty neighbour) as a count, a sum and a sum of
// squares of cell numbers. The pseudo-liberties are all one point exactly when
// count * squares == sum * sum, so "no liberty", "exactly one (and which)" and "more" are known
// without a count of distinct points; the rules never need more than these three answers.
//
// It answers exactly as the rules do on a chain list that UpdateChains and the automatic
// RemoveDeadChains keep from an empty board, as long as stones go only onto empty playable
// points (the arrangement turns every other move into a pass):
// - its chains are the maximal same-state groups, as the list's are then;
// - the list's order is the order in which chains were last created or extended: a stamp per
//   chain keeps it;
// - the order of points inside a chain is never observable (a chain with one liberty has only
//   that one to remember, and a capture empties all its points), so it is not kept;
// - the remembered single liberty is the one the rules' last liberty count of exactly 1 left.
class ArrangementBoard {
 public:
  // The empty board of the size; `liberty` is the remembered single liberty to start from.
  ArrangementBoard(BoardSize size, Point liberty);

  const BoardGrid& Grid() const { return m_grid; }
  PointState At(Point p) const { return m_grid.At(p); }
  bool HasEmptyNeighbour(Point p) const;

  // The tests of the rules, with the same answers and the same remembered liberty.
  int32_t IsSuicide(PointState state, Point p);
  int32_t FillsLastLiberty(Point p);
  int32_t PutsOpponentInAtari(int32_t digit, Point p);

  // Sets a black, white or flower stone on an empty playable point, then runs the chain update
  // and the automatic capture pass.
  void Play(Point p, PointState state);

  // The liberty that the last liberty count of exactly 1 found.
  Point RememberedLiberty() const;

  // Whether the chain index, the rings, the liberty sums and the atari set agree with the grid;
  // for tests.
  bool Consistent() const;

 private:
  using Cell = int32_t;
  static constexpr int32_t kCells = kGridSide * kGridSide;
  static constexpr Cell kNoCell = -1;  // a neighbour outside the grid: it reads as border
  static constexpr int32_t kNotInAtari = -1;

  // A chain is named by one of its stones' cells; only that cell's entry is valid. Filled when
  // the chain is made, so a new board clears nothing of it.
  struct ChainData {
    uint32_t libertySum;
    uint32_t libertySquares;
    uint16_t liberties;  // pseudo-liberties, counted with repetition
    uint16_t stones;
    int32_t atariSlot;  // place in the atari set, or kNotInAtari
    uint32_t stamp;     // greater means nearer the tail of the chain list
  };

  std::array<Cell, 4> NeighbourCells(Point p) const;
  PointState StateAt(Cell cell) const { return cell == kNoCell ? kOffBoard : m_grid.cells[cell]; }
  static bool IsStone(PointState s) { return s == kBlack || s == kWhite || s == kFlower; }
  static bool IsBlackOrWhite(PointState s) { return s == kBlack || s == kWhite; }

  // 0 for no liberty, 1 for exactly one, 2 for more.
  int32_t LibertyClass(Cell chain) const;
  bool HasOneLiberty(Cell chain) const { return LibertyClass(chain) == 1; }
  void Remember(Cell chain);

  void AddLiberty(Cell chain, Cell liberty);
  void TakeLiberty(Cell chain, Cell liberty);
  // Keeps the set of black and white chains with exactly one liberty up to date.
  void UpdateAtari(Cell chain);
  void DropAtari(Cell chain);
  // Joins two chains; returns the name of the joined one.
  Cell Merge(Cell a, Cell b);
  void Capture(Cell stone, PointState state);
  void RemoveChain(Cell chain);

  BoardGrid m_grid;
  std::array<Cell, kCells> m_chainOf;  // valid for cells that hold a stone
  std::array<Cell, kCells> m_nextStone;
  std::array<ChainData, kCells> m_chains;
  // The black and white chains with exactly one liberty: every chain that a capture pass may
  // find with a count of 1 without the move touching it.
  std::array<Cell, kCells> m_atari;
  int32_t m_atariCount = 0;
  uint32_t m_lastStamp = 0;
  // The remembered liberty as the liberty sum and count of the chain that left it, divided out
  // only when asked; a count of 0 means the starting point still stands.
  uint32_t m_rememberedSum = 0;
  uint32_t m_rememberedCount = 0;
  Point m_startLiberty;
};
