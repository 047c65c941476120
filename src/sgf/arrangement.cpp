#include "sgf/arrangement.h"

#include <span>
#include <utility>

#include "rules/arrangement_board.h"
#include "rules/forbidden_moves.h"
#include "rules/move_colour.h"

// The rules run on an ArrangementBoard, which answers as the document's board and chain list
// would; the document's working board and chain list are only emptied, as they end.
ArrangeResult ArrangeGoRecord(CClientDoc& doc, const ArrangeObserver& observer) {
  ArrangeResult result;
  const Point pass = PassPoint(doc.m_boardSize);
  ArrangementBoard board(doc.m_boardSize, {doc.m_nLibertyX, doc.m_nLibertyY});
  int32_t convert = doc.m_nArrangeConvert;
  int32_t atari8 = doc.m_nArrangeAtari8;
  int32_t atari9 = doc.m_nArrangeAtari9;
  // Read through a const view; entries are rewritten only by SetAtGrow, which keeps the
  // record's own bookkeeping.
  const std::span<const MoveEntry> moves = std::as_const(doc.m_moves).Entries();

  for (std::size_t i = 0; i < moves.size(); ++i) {
    const Point p = moves[i];
    const int64_t n = static_cast<int64_t>(i) + 1;
    const int32_t digit = LastDigit(n);
    const PointState state = StateByNumber(n);

    // Every test looks at the entry's own point, also once an earlier one has made it a pass:
    // then it changes nothing but the remembered liberty.
    convert = 0;
    bool passed = board.At(p) != kEmpty;
    if (state != kFlower && !board.HasEmptyNeighbour(p) && board.IsSuicide(state, p) == 1) {
      passed = true;
    }
    if (state == kFlower) {
      if (IsOpponentEye(board.Grid(), digit, p) == 1 ||
          IsOpponentTigersMouth(board.Grid(), digit, p) == 1) {
        passed = true;
      }
      if (board.FillsLastLiberty(p) == 1) {
        const int32_t eligible = digit == 9 ? atari8 : atari9;
        // The liberty count inside the test has just left the filled liberty behind.
        if (eligible == 1 && board.RememberedLiberty() == p) {
          convert = 1;
        } else {
          passed = true;
        }
      }
    }

    if (passed) {
      if (moves[i] != pass) {
        ++result.passesMade;
      }
      doc.m_moves.SetAtGrow(i, pass);
    } else {
      board.Play(p, ColourOfMove(n, convert == 1).state);
    }
    const Point q = passed ? pass : p;
    if (digit == 8) {
      atari8 = board.PutsOpponentInAtari(8, q);
    } else if (digit == 9) {
      atari9 = board.PutsOpponentInAtari(9, q);
    }
    if (observer) {
      observer(i, board.Grid());
    }
  }

  doc.m_nArrangeConvert = convert;
  doc.m_nArrangeAtari8 = atari8;
  doc.m_nArrangeAtari9 = atari9;
  const Point liberty = board.RememberedLiberty();
  doc.m_nLibertyX = liberty.x;
  doc.m_nLibertyY = liberty.y;
  doc.ResetBoard();
  doc.ClearChainList();
  return result;
}
