#include "arrangement/arrangement.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "arrangement/arrangement_board.h"
#include "rules/move_colour.h"
#include "rules/move_judge.h"

namespace {

// The entries at the end whose capture passes are followed in any case: the last count of 1 in
// a record almost always falls among them, which spares a second run. Following costs more
// than the rare second run saves beyond a few entries: of 8,000 professional games 8 need it
// with the last 4 entries followed, 3 with 16, 17 with 3.
constexpr std::size_t kFollowedTail = 4;

// Runs over the entries. The rules run on an ArrangementBoard, which answers as the
// document's board and chain list would.
class Arranger {
 public:
  // Readies a run over the document's record. The entries made passes are noted in `passes`
  // (not for a run that only counts); the observer, if any, sees the board after every entry.
  // One arranger may ready run after run: its board is restarted, which costs less than a new
  // one.
  void Start(const CClientDoc& doc, std::span<const MoveEntry> moves,
             std::vector<std::size_t>* passes, std::vector<ArrangedPass>* made,
             const ArrangeObserver* observer) {
    m_pass = PassPoint(doc.GetBoardSize());
    m_moves = moves;
    m_passes = passes;
    m_made = made;
    m_observer = observer != nullptr && *observer ? observer : nullptr;
    m_board.Restart(doc.GetBoardSize(), doc.GetLiberty());
    m_convert = doc.GetArrangeConvert();
    m_atari8 = doc.GetArrangeAtari8();
    m_atari9 = doc.GetArrangeAtari9();
    m_passesMade = 0;
  }

  // The entries go in blocks of ten, the moves ending in 1, 2, ..., 9, 0, each with its last
  // digit known at compile time: the tests that depend on it then cost no branch. The counts of
  // the capture passes are followed from `followFrom` on.
  void Run(std::size_t followFrom) {
    const std::size_t size = m_moves.size();
    for (std::size_t first = 0; first < size; first += 10) {
      const std::size_t end = std::min<std::size_t>(size - first, 10);
      const std::size_t follow = std::clamp(followFrom, first, first + end) - first;
      Block(first, 0, follow, std::make_index_sequence<10>{});
      if (follow < end) {
        if (first + follow == followFrom) {
          m_board.FollowPassCounts();
        }
        Block(first, follow, end, std::make_index_sequence<10>{});
      }
    }
  }

  std::optional<Point> RememberedLiberty() const { return m_board.RememberedLiberty(); }
  int32_t Convert() const { return m_convert; }
  int32_t Atari8() const { return m_atari8; }
  int32_t Atari9() const { return m_atari9; }
  std::size_t PassesMade() const { return m_passesMade; }

 private:
  // The entries of the block from `first` whose offsets lie in [from, to).
  template <std::size_t... kOffsets>
  void Block(std::size_t first, std::size_t from, std::size_t to,
             std::index_sequence<kOffsets...>) {
    ((kOffsets >= from && kOffsets < to ? Entry<(kOffsets + 1) % 10>(first + kOffsets) : void()),
     ...);
  }

  // The rule tests at one entry's point, as the judge asks them.
  class Tests {
   public:
    Tests(Arranger& arranger, const ArrangementBoard::Spot& spot, int32_t eligible)
        : m_arranger(arranger),
          m_spot(spot),
          m_around(arranger.m_board.Around(spot)),
          m_eligible(eligible) {}

    bool IsOccupied() const { return m_arranger.m_board.At(m_spot) != kEmpty; }
    bool IsEnclosed() const { return m_arranger.m_board.IsEnclosed(m_spot); }
    bool IsSuicide(PointState state) { return m_arranger.m_board.IsSuicide(state, m_spot) == 1; }
    // A Go record knows no three-colour ko: the arrangement keeps its moves.
    static bool IsKoRepetition() { return false; }
    OpponentShape OpponentShapeAt(int32_t digit) const {
      return OpponentShapeOf(m_around, FlowerSidesOf(digit));
    }
    bool FillsLastLiberty() { return m_arranger.m_board.FillsLastLiberty(m_spot) == 1; }
    // The liberty count inside the fill test has just left the filled liberty behind, the only
    // liberty of a chain next to the point: the point itself exactly when it is empty.
    bool ConvertsFill() {
      m_arranger.m_convert = m_eligible == 1 && !IsOccupied() ? 1 : 0;
      return m_arranger.m_convert == 1;
    }

   private:
    Arranger& m_arranger;
    const ArrangementBoard::Spot& m_spot;
    // The neighbours' states before the move: no test changes the grid.
    std::array<PointState, 4> m_around;
    int32_t m_eligible;
  };

  template <int32_t kDigit>
  void Entry(std::size_t i) {
    const Point p = m_moves[i];
    const ArrangementBoard::Spot spot = ArrangementBoard::SpotOf(p);

    // Every test looks at the entry's own point, also once an earlier one has made it a pass:
    // then it changes nothing but the remembered liberty.
    m_convert = 0;
    Tests tests(*this, spot, kDigit == 9 ? m_atari8 : m_atari9);
    const MoveVerdict verdict = JudgeMove(tests, kDigit, JudgeMode::EveryTest);
    const bool passed = verdict != MoveVerdict::Allowed;

    if (passed) {
      MakePass(i, p, verdict);
    } else if (IsFlowerDigit(kDigit) && m_convert == 1) {
      m_board.Play(spot, ColourOfMove(kDigit, true).state);
    } else {
      m_board.Play(spot, StateOfDigit(kDigit));
    }
    if constexpr (kDigit == 8 || kDigit == 9) {
      // At the pass point, whose neighbours are all border, the test finds nothing and counts
      // nothing.
      (kDigit == 8 ? m_atari8 : m_atari9) = passed ? 0 : m_board.PutsOpponentInAtari(kDigit, spot);
    }
    if (m_observer != nullptr) {
      (*m_observer)(i, m_board.Grid());
    }
  }

  void MakePass(std::size_t i, Point p, MoveVerdict verdict) {
    if (p != m_pass) {
      ++m_passesMade;
      if (m_made != nullptr) {
        m_made->push_back({i, verdict});
      }
    }
    if (m_passes != nullptr) {
      m_passes->push_back(i);
    }
  }

  Point m_pass;
  std::span<const MoveEntry> m_moves;
  std::vector<std::size_t>* m_passes = nullptr;
  std::vector<ArrangedPass>* m_made = nullptr;
  const ArrangeObserver* m_observer = nullptr;
  ArrangementBoard m_board{BoardSize::Lines19, {}};
  int32_t m_convert = 0;
  int32_t m_atari8 = 0;
  int32_t m_atari9 = 0;
  std::size_t m_passesMade = 0;
};

}  // namespace

ArrangeResult ArrangeGoRecord(CClientDoc& doc, const ArrangeObserver& observer) {
  // The record is read as it stands; the passes are written once the run is over.
  const std::span<const MoveEntry> entries = doc.GetMoves().Entries();
  // Kept from call to call, so that arranging a collection allocates nothing for it.
  thread_local std::vector<std::size_t> passes;
  passes.clear();
  thread_local std::vector<ArrangedPass> made;
  made.clear();
  // Kept too: a new board writes every entry of every cell.
  thread_local Arranger arranger;
  arranger.Start(doc, entries, &passes, &made, &observer);
  const std::size_t tail = std::min(entries.size(), kFollowedTail);
  arranger.Run(entries.size() - tail);
  std::optional<Point> liberty = arranger.RememberedLiberty();
  if (!liberty) {
    // No count of 1 was followed in the tail: the entries are run again, following every
    // count.
    Arranger recount;
    recount.Start(doc, entries, nullptr, nullptr, nullptr);
    recount.Run(0);
    liberty = recount.RememberedLiberty();
  }
  doc.ApplyArrangement(ArrangedRecord{
      .passes = passes,
      .arrangeConvert = arranger.Convert(),
      .arrangeAtari8 = arranger.Atari8(),
      .arrangeAtari9 = arranger.Atari9(),
      .liberty = *liberty,
  });
  return {arranger.PassesMade(), made};
}
