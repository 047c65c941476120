#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "document/client_doc.h"
#include "document/document_state.h"
#include "support/board_diagram.h"
#include "support/chain_check.h"

// Sets what no command of the document sets directly (a title, a flag, a stone without a
// chain), as undo puts a state back: the state is taken, changed and restored.
template <typename Change>
void EditState(CClientDoc& doc, Change change) {
  DocumentState state = StateOf(doc);
  change(state);
  Restore(doc, std::move(state));
}

// A record that holds the entries, for ReplaceRecord.
template <typename Entries>
MoveRecord RecordWith(const Entries& entries) {
  MoveRecord record;
  for (const MoveEntry& entry : entries) {
    record.Append(entry);
  }
  return record;
}

// Appends entries to the record without placing them, and without the modified flag that an
// import sets.
inline void AppendEntries(CClientDoc& doc, std::initializer_list<MoveEntry> entries) {
  EditState(doc, [&](DocumentState& state) {
    std::vector<MoveEntry> moves = state.moves.Entries();
    moves.insert(moves.end(), entries.begin(), entries.end());
    state.moves = RecordCopy(moves);
  });
}

// Sets stones the way a game sets them, each with its chain update and no capture, as
// board_diagram.h does on a Position.
inline void SetStone(CClientDoc& doc, Point p, PointState stone) {
  EditState(doc, [&](DocumentState& state) {
    Position position;
    position.m_board = state.board;
    position.m_chainList.Assign(state.chains);
    SetStone(position, p, stone);
    state.board = position.m_board;
    state.chains = FlatChains::Of(position.m_chainList);
  });
}

inline void SetStones(CClientDoc& doc, const Diagram& rows) {
  for (const DiagramStone& stone : StonesOf(rows)) {
    SetStone(doc, stone.point, stone.state);
  }
}

inline ::testing::AssertionResult ChainsConsistent(const CClientDoc& doc, BoardSize size) {
  return ChainsConsistent(doc.GetBoard(), doc.GetChainList(), size);
}
