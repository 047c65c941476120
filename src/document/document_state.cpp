/*
 * Takes the document's undoable state out, puts it back and compares the two. The DocumentFields
 * slice travels whole, but board, chains, liberty and record are named one by one, so a new member
 * beside them needs a line in all three functions.
 */
#include "document/document_state.h"

#include <algorithm>
#include <utility>

namespace {

bool SameChains(const ChainList& list, const FlatChains& flat) {
  if (list.size() != flat.ends.size()) {
    return false;
  }
  std::size_t begin = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Ends are running totals: chains of 2 and 3 points give 2 and 5, so the second spans points 2
    // to 4.
    const std::size_t end = flat.ends[i];
    if (!std::equal(list[i].begin(), list[i].end(), flat.points.begin() + begin,
                    flat.points.begin() + end)) {
      return false;
    }
    begin = end;
  }
  return true;
}

}  // namespace

DocumentState StateOf(const CClientDoc& doc) {
  return DocumentState{
      static_cast<const DocumentFields&>(doc),
      doc.m_board,
      FlatChains::Of(doc.m_chainList),
      doc.m_nLibertyX,
      doc.m_nLibertyY,
      doc.m_replays.recordBlocks.CopyOf(doc.m_moves),
  };
}

void Restore(CClientDoc& doc, DocumentState state) {
  // Moves out only the base slice; the state's own members stay intact for the lines below.
  static_cast<DocumentFields&>(doc) = std::move(static_cast<DocumentFields&>(state));
  doc.m_board = state.board;
  doc.m_chainList.Assign(state.chains);
  doc.m_bChainsBreathe = false;  // whatever the state holds
  doc.m_nLibertyX = state.libertyX;
  doc.m_nLibertyY = state.libertyY;
  doc.m_moves = state.moves.ToRecord();
}

bool Holds(const CClientDoc& doc, const DocumentState& state) {
  return static_cast<const DocumentFields&>(doc) == static_cast<const DocumentFields&>(state) &&
         doc.m_board == state.board && SameChains(doc.m_chainList, state.chains) &&
         doc.m_nLibertyX == state.libertyX && doc.m_nLibertyY == state.libertyY &&
         doc.m_replays.recordBlocks.Same(doc.m_moves, state.moves);
}
