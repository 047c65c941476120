/*
 * Replays the whole record on the document's own board and chain list, and rewrites as a pass each
 * move that the rules refuse in the position before it. Accepted moves are placed, joined to their
 * chains and followed by the capture pass. Board and chain list are empty again on return, so the
 * game has to be replayed to be seen.
 */
#include "reference/arrangement.h"

#include "reference/capture.h"
#include "reference/liberties.h"
#include "rules/move_colour.h"

namespace reference {

namespace {

bool HasEmptyNeighbour(const BoardGrid& grid, Point p) {
  for (const Point& n : Neighbours(p)) {
    if (grid.At(n) == kEmpty) {
      return true;
    }
  }
  return false;
}

}  // namespace

ArrangeResult ArrangeGoRecord(ReferenceDoc& doc, const ArrangeObserver& observer) {
  ArrangeResult result;
  const Point pass = PassPoint(doc.m_boardSize);
  doc.ResetBoard();
  doc.ClearChainList();

  for (std::size_t i = 0; i < doc.m_moves.GetSize(); ++i) {
    const Point p = doc.m_moves[i];
    const int64_t n = static_cast<int64_t>(i) + 1;
    const int32_t digit = LastDigit(n);
    const bool flowerMove = digit == 9 || digit == 0;
    bool passed = false;
    // Several tests can refuse the same move, but it is counted once, and an entry that was a pass
    // already is not counted.
    const auto makePass = [&] {
      if (!passed && doc.m_moves[i] != pass) {
        ++result.passesMade;
      }
      doc.m_moves.SetAtGrow(i, pass);
      passed = true;
    };

    doc.m_nArrangeConvert = 0;
    if (doc.m_board.At(p) != kEmpty) {
      makePass();
    }
    const PointState state = StateByNumber(n);
    if (state != kFlower && !HasEmptyNeighbour(doc.m_board, p) && doc.IsSuicide(state, p) == 1) {
      makePass();
    }
    if (flowerMove) {
      if (doc.IsOpponentEye(digit, p) == 1 || doc.IsOpponentTigersMouth(digit, p) == 1) {
        makePass();
      }
      if (doc.FillsLastLiberty(p) == 1) {
        // Move 9 may fill a last liberty only if move 8 gave atari, and move 10 only if move 9
        // did.
        const int32_t eligible = digit == 9 ? doc.m_nArrangeAtari8 : doc.m_nArrangeAtari9;
        // The liberty count inside the test has just left the filled liberty behind.
        if (eligible == 1 && doc.m_nLibertyX == p.x && doc.m_nLibertyY == p.y) {
          doc.m_nArrangeConvert = 1;
        } else {
          makePass();
        }
      }
    }

    const Point q = passed ? pass : p;
    if (!passed) {
      doc.m_board.Set(q, ColourOfMove(n, doc.m_nArrangeConvert == 1).state);
      UpdateChains(doc.m_chainList, doc.m_board, q);
      RemoveDeadChains(doc);
    }
    // Set even when the move became a pass, so move 19 cannot use the atari of move 8.
    if (digit == 8) {
      doc.m_nArrangeAtari8 = doc.PutsOpponentInAtari(8, q);
    } else if (digit == 9) {
      doc.m_nArrangeAtari9 = doc.PutsOpponentInAtari(9, q);
    }
    if (observer) {
      observer(i, doc.m_board);
    }
  }

  doc.ResetBoard();
  doc.ClearChainList();
  return result;
}

}  // namespace reference
