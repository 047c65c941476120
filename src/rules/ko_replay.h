#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "rules/board_grid.h"
#include "rules/chain_list.h"

// The ko test: 1 when the proposed black or white move recreates the position from before the
// previous move. Its replay is kept from one test to the next. The test compares the replay of
// the record's first moveCount - 1 entries with the replay of the first moveCount entries and
// the proposed move; both replays colour every move by its number and always capture, quietly.
//
// The kept replay takes the record's first Replayed() entries as the ones it replayed: whoever
// changes them calls Forget(). A record that only grew, or a count that moved one entry on,
// costs one replayed entry; the proposed move is judged without copying the chains.
class KoReplay {
 public:
  int32_t IsKoRepetition(std::span<const MoveEntry> record, int32_t moveCount, BoardSize size,
                         Point p);
  // The replay of the first moveCount entries with the proposed move as move moveCount + 1,
  // every move coloured by its number and captured automatically.
  BoardGrid ReplayWithMove(std::span<const MoveEntry> record, int32_t moveCount, BoardSize size,
                           Point p);

  std::size_t Replayed() const { return m_replayed; }
  void Forget() { m_started = false; }
  // How many of the first `count` entries on a board of the size the next test need not
  // replay again.
  std::size_t KeptTowards(std::size_t count, BoardSize size) const {
    return m_started && m_size == size && m_replayed <= count ? m_replayed : 0;
  }
  // Takes the replay of the record's first `replayed` entries from elsewhere: `fill` puts its
  // grid and chains in place. A later test must ask for more entries than these.
  template <typename Fill>
  void StartFrom(BoardSize size, std::size_t replayed, Fill fill) {
    m_started = true;
    m_size = size;
    m_replayed = replayed;
    fill(m_board, m_chains);
  }

 private:
  // Brings the kept replay to the record's first count entries.
  void ReplayTo(std::span<const MoveEntry> record, std::size_t count, BoardSize size);
  void Restart(BoardSize size);
  BoardGrid BoardAfter(Point p, PointState state) const;
  // The same by playing the move on copies, for cells that several chains list.
  BoardGrid BoardAfterOnCopies(Point p, PointState state) const;
  bool IndexAnswersAround(Point p) const;

  bool m_started = false;
  BoardSize m_size = BoardSize::Lines19;
  // The entries replayed, the grid and chains after all of them, and the grid before the last.
  std::size_t m_replayed = 0;
  BoardGrid m_board;
  ChainList m_chains;
  BoardGrid m_previous;
};
