#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "rules/board_grid.h"
#include "rules/forbidden_moves.h"
#include "rules/point.h"
#include "rules/stone_sides.h"

// The working board of the mechanical arrangement, kept incrementally at a cost per stone that
// does not grow with the record: a chain index over the cells, each chain's stones in a ring (a
// merge renames the smaller chain's stones), and each chain's pseudo-liberties (every pair of a
// stone and an empty neighbour) as a count, a sum and a sum of squares of cell numbers. The
// pseudo-liberties are all one point exactly when count * squares == sum * sum, so "no liberty",
// "exactly one (and which)" and "more" are known without a count of distinct points; the rules
// never need more than these three answers.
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
  using Cell = int32_t;

  // A record entry's point resolved once into cells: its own and its four neighbours', left,
  // right, above, below. A point outside the grid, or a neighbour there, gets kOutside, a corner
  // cell of the border ring that the arrangement never writes: it reads as border.
  struct Spot {
    Cell cell;
    std::array<Cell, 4> around;
  };
  static Spot SpotOf(Point p) {
    if (p.x >= 1 && p.x < kGridSide - 1 && p.y >= 1 && p.y < kGridSide - 1) [[likely]] {
      const Cell c = p.x * kGridSide + p.y;
      return {c, {c + kLeft, c + kRight, c + kAbove, c + kBelow}};
    }
    return RimSpotOf(p);
  }

  // The empty board of the size; `liberty` is the remembered single liberty to start from. The
  // counts of the capture passes are not followed yet.
  ArrangementBoard(BoardSize size, Point liberty);
  // The same, on a board in any state: cheaper than a new board, whose every entry is written.
  void Restart(BoardSize size, Point liberty);

  const BoardGrid& Grid() const { return m_grid; }
  PointState At(const Spot& spot) const { return m_grid.cells[spot.cell]; }
  // The states of the spot's four neighbours.
  std::array<PointState, 4> Around(const Spot& spot) const {
    return {m_grid.cells[spot.around[0]], m_grid.cells[spot.around[1]],
            m_grid.cells[spot.around[2]], m_grid.cells[spot.around[3]]};
  }

  // Whether no neighbour is empty, as one test: a branch for each neighbour, which the compiler
  // may make of the comparisons, would be guessed badly.
  bool IsEnclosed(const Spot& spot) const {
    return (m_emptyLiberty[spot.around[0]] | m_emptyLiberty[spot.around[1]] |
            m_emptyLiberty[spot.around[2]] | m_emptyLiberty[spot.around[3]]) == 0;
  }

  // The tests of the rules, with the same answers and the same remembered liberty. The two that
  // the arrangement asks at two entries in ten are inline.
  int32_t IsSuicide(PointState state, const Spot& spot);
  int32_t FillsLastLiberty(const Spot& spot) {
    return m_grid.cells[spot.cell] == kEmpty ? FillsLastLibertyOfEmpty(spot)
                                             : FillsLastLibertyAnywhere(spot);
  }
  int32_t PutsOpponentInAtari(int32_t digit, const Spot& spot);

  // Sets a black, white or flower stone on an empty playable point, then runs the chain update
  // and the automatic capture pass.
  void Play(const Spot& spot, PointState state) {
    if (m_followPassCounts) {
      PlayStone<true>(spot.cell, state);
    } else {
      PlayStone<false>(spot.cell, state);
    }
  }

  // From now on the counts of 1 inside the capture passes are followed too; the counts of the
  // tests always are. Only the remembered liberty depends on them, and following them keeps a
  // set of the black and white chains in atari, which makes a stone cost about a third more.
  void FollowPassCounts();

  // The liberty that the last liberty count of exactly 1 found, if that count was followed, or
  // if there has been none and no pass went unfollowed; else none.
  std::optional<Point> RememberedLiberty() const;

  // For the player's playouts: the cell of a point of the grid, and of a black or white stone's
  // cell whether its chain has exactly one liberty, which cell that is, and its stones.
  static Cell CellOf(Point p) { return p.x * kGridSide + p.y; }
  bool IsInAtari(Cell stone) const {
    return CanBeCaptured(m_grid.cells[stone]) & HasOneLiberty(m_liberties[m_chainOf[stone]]);
  }
  Cell OnlyLibertyOf(Cell stone) const {
    const Liberties l = m_liberties[m_chainOf[stone]];
    return static_cast<Cell>(Sum(l) / Count(l));
  }
  int32_t StonesOf(Cell stone) const { return m_stones[m_chainOf[stone]]; }
  Cell ChainOf(Cell stone) const { return m_chainOf[stone]; }

  // Whether the grid's border is the size's, and the chain index, the rings, the liberty sums,
  // the empty cells' words, the marks of the black and white chains and the atari set agree
  // with the grid; for tests.
  bool Consistent() const;

 private:
  static constexpr int32_t kCells = kGridSide * kGridSide;
  static constexpr Cell kOutside = 0;
  static constexpr Cell kNoCell = -1;  // no chain
  // Steps from a cell to its neighbours, in the order the rules visit them.
  static constexpr Cell kLeft = -kGridSide;
  static constexpr Cell kRight = kGridSide;
  static constexpr Cell kAbove = -1;
  static constexpr Cell kBelow = 1;
  // Every cell without a stone names itself as its chain, which no chain is named by: its
  // entries take the updates of the neighbours of a stone without tests, and are never read as
  // a chain's. Each cell has entries of its own, so the updates of the neighbours of one stone
  // do not wait for one another, as they would on entries shared by all empty cells.

  // A chain's pseudo-liberties packed in one word, so that one addition adds a liberty to all
  // three sums: the count in bits 52 to 63, the sum of cell numbers in bits 32 to 51 and the
  // sum of their squares in bits 0 to 31. No field overflows into the next: a 19-line board has
  // 684 edges, so a chain has at most 684 pseudo-liberties, and 684 * 483 < 2^20,
  // 684 * 483 * 483 < 2^32.
  using Liberties = uint64_t;
  static constexpr uint64_t Count(Liberties l) { return l >> 52; }
  static constexpr uint64_t Sum(Liberties l) { return (l >> 32) & 0xFFFFF; }
  static constexpr uint64_t Squares(Liberties l) { return l & 0xFFFFFFFF; }
  // All pseudo-liberties are one point exactly when Cauchy-Schwarz holds with equality. Plain
  // & and no early exit: the answers are not guessable, and a wrong guess costs more than the
  // multiplications.
  static bool HasNoLiberty(Liberties l) { return Count(l) == 0; }
  static bool HasOneLiberty(Liberties l) {
    return (Count(l) != 0) & (Count(l) * Squares(l) == Sum(l) * Sum(l));
  }
  // For a chain next to an empty cell, which is one of its liberties: whether it is the only
  // one, that is whether every pseudo-liberty is that cell's. No field of the product
  // overflows, by the bounds above.
  static bool HasOnlyLiberty(Liberties l, Liberties cell) { return l == Count(l) * cell; }
  static Point OnlyLiberty(Liberties l) {
    const auto cell = static_cast<Cell>(Sum(l) / Count(l));
    return {cell / kGridSide, cell % kGridSide};
  }
  // A cell as one pseudo-liberty, looked up.
  static constexpr std::array<Liberties, kCells> kLiberty = [] {
    std::array<Liberties, kCells> table{};
    for (Cell cell = 0; cell < kCells; ++cell) {
      const auto c = static_cast<uint64_t>(cell);
      table[cell] = (uint64_t{1} << 52) | (c << 32) | (c * c);
    }
    return table;
  }();

  static constexpr int16_t kNotInAtari = -1;

  // The grid of an empty board and each cell's pseudo-liberty when it is empty.
  struct EmptyLayout {
    explicit EmptyLayout(BoardSize size);
    BoardGrid grid;
    std::array<Liberties, kCells> emptyLiberty;
    std::array<Cell, kCells> chainOf;
  };
  static const EmptyLayout& LayoutOf(BoardSize size);
  // The cells from `from` up to `to` as they are on the empty board of the size.
  void CopyLayout(Cell from, Cell to);

  // Only points off the playing area get here: they or their neighbours may leave the grid.
  static Spot RimSpotOf(Point p);
  static bool IsStone(PointState s) { return s == kBlack || s == kWhite || s == kFlower; }
  // Black and white stones, the ones that can be captured, are the odd states: one test.
  static_assert((kBlack & 1) == 1 && (kWhite & 1) == 1 && (kEmpty & 1) == 0 && (kFlower & 1) == 0 &&
                (kOffBoard & 1) == 0);
  static bool CanBeCaptured(PointState s) { return (s & 1) != 0; }
  // A chain is black or white by the state of the cell that names it; the chain of the cells
  // without a stone is named by a border cell.
  bool IsBlackOrWhiteChain(Cell chain) const { return CanBeCaptured(m_grid.cells[chain]); }

  // `yes` when the condition holds, else `no`, chosen by a mask and not by a branch, which the
  // compiler may make of a plain ?: : no guess gets these conditions right.
  template <typename T>
  static T Pick(bool condition, T yes, T no) {
    using Bits = std::make_unsigned_t<T>;
    const auto mask = static_cast<Bits>(Bits{0} - Bits{condition});
    return static_cast<T>((static_cast<Bits>(yes) & mask) | (static_cast<Bits>(no) & ~mask));
  }
  // 0 for no liberty, 1 for exactly one, 2 for more.
  int32_t LibertyClassOf(Cell chain) const {
    const Liberties l = m_liberties[chain];
    return HasNoLiberty(l) ? 0 : (HasOneLiberty(l) ? 1 : 2);
  }
  // Whether chain a stands nearer the head of the chain list than chain b.
  bool Older(Cell a, Cell b) const { return m_stamps[a] < m_stamps[b]; }
  // A followed count of 1 for the chain.
  void Counted(Cell chain) {
    m_remembered = m_liberties[chain];
    m_unfollowedPassesAtCount = m_unfollowedPasses;
  }
  // The fill test at an empty point, whose neighbours' chains all have it for a liberty, and at
  // any other.
  int32_t FillsLastLibertyOfEmpty(const Spot& spot);
  int32_t FillsLastLibertyAnywhere(const Spot& spot);

  // The chains named by a cell that are black or white, a bit for each cell, kept as chains are
  // made, merged and taken: where FollowPassCounts looks for the chains in atari.
  void MarkBlackOrWhiteChain(Cell chain, bool yes) {
    m_blackOrWhiteChains[static_cast<uint32_t>(chain) / 64] |=
        uint64_t{yes} << (static_cast<uint32_t>(chain) % 64);
  }
  void UnmarkChain(Cell chain) {
    m_blackOrWhiteChains[static_cast<uint32_t>(chain) / 64] &=
        ~(uint64_t{1} << (static_cast<uint32_t>(chain) % 64));
  }

  // Keeps the set of black and white chains with exactly one liberty up to date.
  void UpdateAtari(Cell chain) {
    if ((IsBlackOrWhiteChain(chain) & HasOneLiberty(m_liberties[chain])) !=
        (m_atariSlots[chain] != kNotInAtari)) {
      ToggleAtari(chain);
    }
  }
  void ToggleAtari(Cell chain);
  void EnterAtari(Cell chain);
  void DropAtari(Cell chain);
  Cell NewestInAtari() const;
  // Joins two chains; returns the name of the joined one.
  Cell Merge(Cell a, Cell b);
  // Play, with the counts of the capture pass followed or not.
  template <bool kFollowed>
  void PlayStone(Cell c, PointState state);
  // The capture pass after a stone that left some chain without a liberty.
  template <bool kFollowed>
  void CapturePass(Cell stone);
  template <bool kFollowed>
  void RemoveChain(Cell chain);

  BoardSize m_size;
  bool m_followPassCounts = false;
  BoardGrid m_grid;
  std::array<Cell, kCells> m_chainOf;
  std::array<Cell, kCells> m_nextStone;  // valid for cells that hold a stone
  // A cell's pseudo-liberty while it is empty, else none: the liberties that a stone next to it
  // gains, without a test.
  std::array<Liberties, kCells> m_emptyLiberty;
  // Each chain's entries, under the cell that names it; only that cell's are valid. Filled
  // when the chain is made; a new board writes the others once, so that every read is of a
  // value written.
  std::array<Liberties, kCells> m_liberties;
  std::array<uint32_t, kCells> m_stamps;  // greater means nearer the tail of the chain list
  std::array<uint16_t, kCells> m_stones;
  // The place in the atari set of a chain in it; kNotInAtari for every other cell.
  std::array<int16_t, kCells> m_atariSlots;
  std::array<uint64_t, (kCells + 63) / 64> m_blackOrWhiteChains{};
  // The black and white chains with exactly one liberty: every chain that a capture pass may
  // find with a count of 1 without the move touching it. Kept while pass counts are followed.
  std::array<Cell, kCells> m_atari;
  int32_t m_atariCount = 0;
  // The one of them nearest the tail: the last that a capture pass without a capture counts.
  Cell m_newestAtari = kNoCell;
  uint32_t m_lastStamp = 0;
  // The liberties of the chain whose count of 1 was the last followed, divided out only when
  // asked; no liberty means the starting point still stands.
  Liberties m_remembered = 0;
  Point m_startLiberty;
  // The capture passes run without following their counts, in all and before the last
  // followed count: the remembered liberty is known while the two are equal.
  int64_t m_unfollowedPasses = 0;
  int64_t m_unfollowedPassesAtCount = 0;
};

inline int32_t ArrangementBoard::FillsLastLibertyOfEmpty(const Spot& spot) {
  // The rules count every neighbouring black or white chain in list order, so the last count of
  // 1 is the one of the newest such chain. Each chain in atari is keyed by its stamp above its
  // name, and the greatest key wins, without branches: which neighbours qualify is not
  // guessable.
  const Liberties here = kLiberty[spot.cell];
  uint64_t newest = 0;
  for (Cell n : spot.around) {
    const Cell chain = m_chainOf[n];
    const bool inAtari = CanBeCaptured(m_grid.cells[n]) & HasOnlyLiberty(m_liberties[chain], here);
    const uint64_t key = ((uint64_t{m_stamps[chain]} << 32) | static_cast<uint32_t>(chain)) &
                         (uint64_t{0} - uint64_t{inAtari});
    newest = std::max(newest, key);
  }
  if (newest == 0) {
    return 0;
  }
  Counted(static_cast<Cell>(newest & 0xFFFFFFFF));
  return 1;
}

inline int32_t ArrangementBoard::PutsOpponentInAtari(int32_t digit, const Spot& spot) {
  const PointState target = AtariTarget(digit);
  if (target == kEmpty) {
    return 0;
  }
  // The first neighbour in order decides: walked backwards, each one found replaces the last.
  Cell first = kNoCell;
  for (auto n = spot.around.rbegin(); n != spot.around.rend(); ++n) {
    const Cell chain = m_chainOf[*n];
    first = Pick((m_grid.cells[*n] == target) & HasOneLiberty(m_liberties[chain]), chain, first);
  }
  if (first == kNoCell) {
    return 0;
  }
  Counted(first);
  return 1;
}
