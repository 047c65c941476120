#include "sgf/arrangement.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "rules/arrangement_board.h"
#include "rules/move_colour.h"

namespace {

// The entries at the end whose capture passes are followed in any case: the last count of 1 in
// a record almost always falls among them, which spares a second run.
constexpr std::size_t kFollowedTail = 16;

// An entry made a pass, with the point it held.
struct Rewritten {
  std::size_t index;
  MoveEntry entry;
};

// One run over the entries. The rules run on an ArrangementBoard, which answers as the
// document's board and chain list would.
class Arranger {
 public:
  // Passes are written into `record` and noted in `rewrites` (neither for a run that only
  // counts); the observer, if any, sees the board after every entry.
  Arranger(const CClientDoc& doc, std::span<const MoveEntry> moves, MoveRecord* record,
           std::vector<Rewritten>* rewrites, const ArrangeObserver* observer)
      : m_pass(PassPoint(doc.m_boardSize)),
        m_passSpot(ArrangementBoard::SpotOf(m_pass)),
        m_moves(moves),
        m_record(record),
        m_rewrites(rewrites),
        m_observer(observer != nullptr && *observer ? observer : nullptr),
        m_board(doc.m_boardSize, {doc.m_nLibertyX, doc.m_nLibertyY}),
        m_convert(doc.m_nArrangeConvert),
        m_atari8(doc.m_nArrangeAtari8),
        m_atari9(doc.m_nArrangeAtari9) {
    for (int32_t digit = 0; digit < 10; ++digit) {
      m_stateOfDigit[digit] = StateByNumber(digit == 0 ? 10 : digit);
    }
  }

  // The entries go in blocks of ten, the moves ending in 1, 2, ..., 9, 0, each with its last
  // digit known at compile time: the tests that depend on it then cost no branch. The counts of
  // the capture passes are followed from `followFrom` on, a multiple of ten.
  void Run(std::size_t followFrom) {
    const std::size_t size = m_moves.size();
    std::size_t first = 0;
    for (; first < size; first += 10) {
      if (first == followFrom) {
        m_board.FollowPassCounts();
      }
      Block(first, size - first, std::make_index_sequence<10>{});
    }
  }

  std::optional<Point> RememberedLiberty() const { return m_board.RememberedLiberty(); }
  int32_t Convert() const { return m_convert; }
  int32_t Atari8() const { return m_atari8; }
  int32_t Atari9() const { return m_atari9; }
  std::size_t PassesMade() const { return m_passesMade; }

 private:
  template <std::size_t... kOffsets>
  void Block(std::size_t first, std::size_t left, std::index_sequence<kOffsets...>) {
    ((kOffsets < left ? Entry<(kOffsets + 1) % 10>(first + kOffsets) : void()), ...);
  }

  template <int32_t kDigit>
  void Entry(std::size_t i) {
    constexpr bool kFlowerMove = kDigit == 9 || kDigit == 0;
    const Point p = m_moves[i];
    const ArrangementBoard::Spot spot = ArrangementBoard::SpotOf(p);

    // Every test looks at the entry's own point, also once an earlier one has made it a pass:
    // then it changes nothing but the remembered liberty.
    m_convert = 0;
    bool passed = m_board.At(spot) != kEmpty;
    if constexpr (!kFlowerMove) {
      if (!m_board.HasEmptyNeighbour(spot) &&
          m_board.IsSuicide(m_stateOfDigit[kDigit], spot) == 1) {
        passed = true;
      }
    } else {
      if (m_board.IsOpponentEyeOrTigersMouth(kDigit, spot)) {
        passed = true;
      }
      if (m_board.FillsLastLiberty(spot) == 1) {
        const int32_t eligible = kDigit == 9 ? m_atari8 : m_atari9;
        // The liberty count inside the test has just left the filled liberty behind.
        if (eligible == 1 && m_board.RememberedLiberty() == p) {
          m_convert = 1;
        } else {
          passed = true;
        }
      }
    }

    if (passed) {
      MakePass(i, p);
    } else {
      const int64_t n = static_cast<int64_t>(i) + 1;
      m_board.Play(spot, m_convert == 1 ? ColourOfMove(n, true).state : m_stateOfDigit[kDigit]);
    }
    if constexpr (kDigit == 8 || kDigit == 9) {
      const ArrangementBoard::Spot q = passed ? m_passSpot : spot;
      (kDigit == 8 ? m_atari8 : m_atari9) = m_board.PutsOpponentInAtari(kDigit, q);
    }
    if (m_observer != nullptr) {
      (*m_observer)(i, m_board.Grid());
    }
  }

  void MakePass(std::size_t i, Point p) {
    if (p != m_pass) {
      ++m_passesMade;
    }
    if (m_record != nullptr) {
      m_rewrites->push_back({i, p});
      m_record->SetAtGrow(i, m_pass);
    }
  }

  const Point m_pass;
  const ArrangementBoard::Spot m_passSpot;
  const std::span<const MoveEntry> m_moves;
  MoveRecord* const m_record;
  std::vector<Rewritten>* const m_rewrites;
  const ArrangeObserver* const m_observer;
  ArrangementBoard m_board;
  // The state of a move by its number depends on its last digit only.
  std::array<PointState, 10> m_stateOfDigit{};
  int32_t m_convert;
  int32_t m_atari8;
  int32_t m_atari9;
  std::size_t m_passesMade = 0;
};

}  // namespace

ArrangeResult ArrangeGoRecord(CClientDoc& doc, const ArrangeObserver& observer) {
  // The entries are read through a const view and rewritten only by SetAtGrow, each after it
  // has been read.
  const std::span<const MoveEntry> entries = std::as_const(doc.m_moves).Entries();
  // Kept from call to call, so that arranging a collection allocates nothing for it.
  thread_local std::vector<Rewritten> rewrites;
  rewrites.clear();
  Arranger arranger(doc, entries, &doc.m_moves, &rewrites, &observer);
  const std::size_t tail = std::min(entries.size(), kFollowedTail);
  arranger.Run((entries.size() - tail) / 10 * 10);
  std::optional<Point> liberty = arranger.RememberedLiberty();
  if (!liberty) {
    // No count of 1 was followed in the tail: the entries as they were are run again,
    // following every count.
    std::vector<MoveEntry> original(entries.begin(), entries.end());
    for (const Rewritten& rewritten : rewrites) {
      original[rewritten.index] = rewritten.entry;
    }
    Arranger recount(doc, original, nullptr, nullptr, nullptr);
    recount.Run(0);
    liberty = recount.RememberedLiberty();
  }

  doc.m_nArrangeConvert = arranger.Convert();
  doc.m_nArrangeAtari8 = arranger.Atari8();
  doc.m_nArrangeAtari9 = arranger.Atari9();
  doc.m_nLibertyX = liberty->x;
  doc.m_nLibertyY = liberty->y;
  doc.ResetBoard();
  if (!doc.m_chainList.empty()) {
    doc.ClearChainList();  // clearing an empty list would still wipe its whole cell index
  }
  return {arranger.PassesMade()};
}
