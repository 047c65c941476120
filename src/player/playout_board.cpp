#include "player/playout_board.h"

#include "document/client_doc.h"
#include "rules/move_colour.h"
#include "rules/move_judge.h"

namespace {

constexpr std::array<ArrangementBoard::Cell, 4> kSteps{-kGridSide, kGridSide, -1, 1};
constexpr std::array<ArrangementBoard::Cell, 4> kDiagonals{-kGridSide - 1, -kGridSide + 1,
                                                           kGridSide - 1, kGridSide + 1};

// The tests of the verdict at one cell of the playout board, as the judge asks them.
class Tests {
 public:
  Tests(ArrangementBoard& board, ArrangementBoard::Cell cell, bool ko, bool convertible)
      : m_board(board),
        m_spot(ArrangementBoard::SpotOf(PlayoutBoard::PointOf(cell))),
        m_ko(ko),
        m_convertible(convertible) {}

  bool IsOccupied() const { return m_board.At(m_spot) != kEmpty; }
  bool IsEnclosed() const { return m_board.IsEnclosed(m_spot); }
  bool IsSuicide(PointState state) { return m_board.IsSuicide(state, m_spot) == 1; }
  bool IsKoRepetition() const { return m_ko; }
  OpponentShape OpponentShapeAt(int32_t digit) const {
    return OpponentShapeOf(m_board.Around(m_spot), FlowerSidesOf(digit));
  }
  bool FillsLastLiberty() { return m_board.FillsLastLiberty(m_spot) == 1; }
  bool ConvertsFill() {
    m_converts = m_convertible;
    return m_converts;
  }
  bool Converts() const { return m_converts; }

 private:
  ArrangementBoard& m_board;
  ArrangementBoard::Spot m_spot;
  bool m_ko;
  bool m_convertible;
  bool m_converts = false;
};

}  // namespace

PlayoutBoard::PlayoutBoard(BoardSize size) : m_board(size, {}), m_size(size) {
  const int32_t lines = LineCount(size);
  for (int32_t x = 1; x <= lines; ++x) {
    for (int32_t y = 1; y <= lines; ++y) {
      m_cells[static_cast<std::size_t>(m_cellCount++)] = ArrangementBoard::CellOf({x, y});
    }
  }
}

void PlayoutBoard::SetUp(const CClientDoc& doc) {
  *this = PlayoutBoard(doc.GetBoardSize());
  const BoardGrid& grid = doc.GetBoard();
  // The fast board takes stones only as moves, each with its capture pass. Flower stones are
  // never taken; a black or white stone goes on once it touches a point that stays empty or a
  // stone of its own chain already set, so every chain keeps a liberty on the way and nothing
  // is taken. Chains without a liberty (left by manual capture) stay off.
  const auto place = [&](Cell c) {
    m_board.Play(ArrangementBoard::SpotOf(PointOf(c)), grid.cells[c]);
  };
  for (int32_t i = 0; i < m_cellCount; ++i) {
    if (grid.cells[m_cells[i]] == kFlower) {
      place(m_cells[i]);
    }
  }
  for (bool progress = true; progress;) {
    progress = false;
    for (int32_t i = 0; i < m_cellCount; ++i) {
      const Cell c = m_cells[i];
      const PointState state = grid.cells[c];
      if (!IsBlackOrWhite(state) || At(c) != kEmpty) {
        continue;
      }
      for (const Cell step : kSteps) {
        const PointState there = grid.cells[c + step];
        if (there == kEmpty || (there == state && At(c + step) == state)) {
          place(c);
          progress = true;
          break;
        }
      }
    }
  }
  m_moveCount = doc.GetMoveCount();
  m_atariAfter8Or9 = doc.GetFlowerConvertible() == 1;
  if (!IsFlowerDigit(NextDigit())) {
    m_documentKo = true;
    for (int32_t i = 0; i < m_cellCount; ++i) {
      const Cell c = m_cells[static_cast<std::size_t>(i)];
      m_documentKoCells[static_cast<std::size_t>(c)] =
          grid.cells[c] == kEmpty && doc.IsKoRepetition(PointOf(c)) == 1;
    }
  }
  if (m_moveCount > 0) {
    const Point last = doc.GetMoves()[static_cast<std::size_t>(m_moveCount - 1)];
    if (IsPlayable(last, m_size)) {
      m_lastMove = ArrangementBoard::CellOf(last);
    } else {
      m_lastMove = kPass;
      m_passesInARow = 1;
    }
  }
}

bool PlayoutBoard::IsLegal(Cell c, bool& converts) {
  Tests tests(m_board, c, IsKoCell(c), IsConversionOpen());
  const bool allowed =
      JudgeMove(tests, NextDigit(), JudgeMode::FirstRefusal) == MoveVerdict::Allowed;
  converts = tests.Converts();
  return allowed;
}

int32_t PlayoutBoard::CapturesAt(Cell c) const {
  const PointState opponent = -Mover();
  int32_t taken = 0;
  std::array<Cell, 4> chains{kNoCell, kNoCell, kNoCell, kNoCell};
  for (std::size_t i = 0; i < kSteps.size(); ++i) {
    const Cell n = c + kSteps[i];
    if (At(n) != opponent || !m_board.IsInAtari(n)) {
      continue;
    }
    const Cell chain = m_board.ChainOf(n);
    bool counted = false;
    for (std::size_t j = 0; j < i; ++j) {
      counted |= chains[j] == chain;
    }
    chains[i] = chain;
    if (!counted) {
      taken += m_board.StonesOf(n);
    }
  }
  return taken;
}

void PlayoutBoard::Play(Cell c) {
  const int32_t digit = NextDigit();
  bool converts = false;
  {
    Tests tests(m_board, c, false, IsConversionOpen());
    if (IsFlowerDigit(digit) && tests.FillsLastLiberty()) {
      converts = IsConversionOpen();
    }
  }
  const PointState state = IsFlowerDigit(digit) && !converts ? kFlower : Mover();
  const int32_t taken = state == kFlower ? 0 : CapturesAt(c);
  // The single stone taken, if one is: the ko's cell when the new stone stands alone in atari.
  // A converted stone is a flower stone in the replays that judge ko, and those never retake.
  Cell single = kNoCell;
  if (taken == 1 && !converts) {
    for (const Cell step : kSteps) {
      if (At(c + step) == -state && m_board.IsInAtari(c + step)) {
        single = c + step;
      }
    }
  }
  const ArrangementBoard::Spot spot = ArrangementBoard::SpotOf(PointOf(c));
  m_board.Play(spot, state);
  m_koCell =
      single != kNoCell && m_board.StonesOf(c) == 1 && m_board.IsInAtari(c) ? single : kNoCell;
  m_documentKo = false;
  if (digit == 8 || digit == 9) {
    m_atariAfter8Or9 = m_board.PutsOpponentInAtari(digit, spot) == 1;
  }
  ++m_moveCount;
  m_passesInARow = 0;
  m_lastMove = c;
}

void PlayoutBoard::Pass() {
  m_koCell = kNoCell;
  m_documentKo = false;
  ++m_moveCount;
  ++m_passesInARow;
  m_lastMove = kPass;
}

bool PlayoutBoard::FillsOwnEye(Cell c) const {
  const PointState own = Mover();
  bool edge = false;
  for (const Cell step : kSteps) {
    const PointState s = At(c + step);
    if (s == kEmpty || s == -own) {
      return false;
    }
    edge |= s == kOffBoard;
  }
  int32_t opponents = 0;
  for (const Cell step : kDiagonals) {
    opponents += static_cast<int32_t>(At(c + step) == -own);
  }
  return opponents < (edge ? 1 : 2);
}
