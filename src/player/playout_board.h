#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "arrangement/arrangement_board.h"
#include "rules/board_grid.h"

class CClientDoc;

// The board the player searches and plays out on: the arrangement's fast board, which judges
// every rule as the rules core does, with what a game adds to it: the move number, the ko of
// the last move and whether the coming flower move may be converted. Moves are judged by the
// one verdict (JudgeMove) over it; a flower move that fills a last liberty where the conversion
// is open is played converted, the only way such a point may be played, and the way a replay of
// the record reads it again. Cheap to copy, and nothing here allocates.
class PlayoutBoard {
 public:
  using Cell = ArrangementBoard::Cell;
  static constexpr Cell kPass = -1;
  static constexpr Cell kNoCell = -2;

  explicit PlayoutBoard(BoardSize size);
  // The document's position: its board as it stands, its move counter, the ko its last move
  // left and whether the coming flower move may be converted.
  void SetUp(const CClientDoc& doc);

  BoardSize Size() const { return m_size; }
  const BoardGrid& Grid() const { return m_board.Grid(); }
  PointState At(Cell c) const { return m_board.Grid().cells[c]; }
  // Moves played, passes included; the next move has this number plus one.
  int64_t MoveCount() const { return m_moveCount; }
  int32_t NextDigit() const { return static_cast<int32_t>((m_moveCount + 1) % 10); }
  // The side whose turn the next move is: black's turns are the odd moves, the 9th included.
  PointState Mover() const { return (m_moveCount + 1) % 2 != 0 ? kBlack : kWhite; }
  int32_t PassesInARow() const { return m_passesInARow; }
  Cell LastMove() const { return m_lastMove; }

  // Whether the next move may stand on the empty or occupied playable cell, by the verdict;
  // `converts` says whether it would then be a converted flower move.
  bool IsLegal(Cell c, bool& converts);
  bool IsLegal(Cell c) {
    bool converts = false;
    return IsLegal(c, converts);
  }
  // Plays the next move at a cell IsLegal allowed.
  void Play(Cell c);
  void Pass();

  // Whether a stone of the mover's side at the empty cell fills one of its own eyes: every
  // neighbour is its own stone, a flower stone or the edge, and the opponent holds at most one
  // diagonal (none on the edge).
  bool FillsOwnEye(Cell c) const;
  // The opponent's stones that a stone of the mover's at the cell would take.
  int32_t CapturesAt(Cell c) const;

  ArrangementBoard& Fast() { return m_board; }
  const ArrangementBoard& Fast() const { return m_board; }

  // The playable cells, in order.
  const std::array<Cell, 19 * 19>& Cells() const { return m_cells; }
  int32_t CellCount() const { return m_cellCount; }
  static Point PointOf(Cell c) { return {c / kGridSide, c % kGridSide}; }

 private:
  // Whether the ko refuses the next black or white move at the cell: the document's own test at
  // its position, else a single stone retaking the single stone that has just taken one, the
  // one way the position before the previous move comes back.
  bool IsKoCell(Cell c) const {
    return m_documentKo ? m_documentKoCells[static_cast<std::size_t>(c)] : c == m_koCell;
  }

  ArrangementBoard m_board;
  BoardSize m_size;
  int64_t m_moveCount = 0;
  int32_t m_passesInARow = 0;
  Cell m_lastMove = kNoCell;
  // The cell the next black or white move may not take back: a single stone just taken by a
  // single stone.
  Cell m_koCell = kNoCell;
  // At the document's position, the cells where its own ko test refuses the next move instead:
  // that test replays the record with every converted stone as a flower stone, so after a
  // conversion its answer can differ from the board's.
  bool m_documentKo = false;
  std::bitset<kGridSide * kGridSide> m_documentKoCells;
  // The last 8th or 9th stone put an opponent chain in atari; a pass leaves it as it was, as the
  // document's flag. It opens the conversion when the last move's number ends in 8 or 9.
  bool m_atariAfter8Or9 = false;
  bool IsConversionOpen() const {
    const int32_t last = static_cast<int32_t>(m_moveCount % 10);
    return (last == 8 || last == 9) && m_atariAfter8Or9;
  }
  std::array<Cell, 19 * 19> m_cells{};
  int32_t m_cellCount = 0;
};
