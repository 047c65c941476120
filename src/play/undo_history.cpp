/*
 * Keeps whole-game snapshots in two lists, newest at the back, and trades the current state for
 * one of them on undo and redo. One running total of record entries covers both lists, so each
 * push and pop must adjust it by the snapshot's move count. A new change empties the redo list.
 */
#include "play/undo_history.h"

#include <utility>

namespace {

GameSnapshot Take(std::deque<GameSnapshot>& list, std::size_t& entries) {
  // The list must not be empty. The size is read from the snapshot taken out, since the list's
  // element has been moved from.
  GameSnapshot snapshot = std::move(list.back());
  list.pop_back();
  entries -= snapshot.document.moves.size();
  return snapshot;
}

}  // namespace

void CUndoHistory::Keep(std::deque<GameSnapshot>& list, GameSnapshot snapshot) {
  m_nEntries += snapshot.document.moves.size();
  list.push_back(std::move(snapshot));
}

void CUndoHistory::Record(GameSnapshot before) {
  while (!m_redo.empty()) {
    Take(m_redo, m_nEntries);
  }
  Keep(m_undo, std::move(before));
  Trim();
}

GameSnapshot CUndoHistory::Undo(GameSnapshot current) {
  GameSnapshot earlier = Take(m_undo, m_nEntries);
  Keep(m_redo, std::move(current));
  return earlier;
}

GameSnapshot CUndoHistory::Redo(GameSnapshot current) {
  GameSnapshot later = Take(m_redo, m_nEntries);
  Keep(m_undo, std::move(current));
  Trim();
  return later;
}

void CUndoHistory::Clear() {
  m_undo.clear();
  m_redo.clear();
  m_nEntries = 0;
}

// The oldest changes go first; the last one always stays undoable.
void CUndoHistory::Trim() {
  // The total includes redo states, but only undo states are dropped here. Two undo states of
  // 1,500,000 entries each exceed 2,000,000, so the older goes and the last stays.
  while (m_undo.size() > 1 && (m_undo.size() > kMaxSteps || m_nEntries > kMaxEntries)) {
    m_nEntries -= m_undo.front().document.moves.size();
    m_undo.pop_front();
  }
}

void CUndoHistory::Saved(uint64_t documentSerial, const std::string& pathName,
                         const std::string& title, std::optional<uint64_t> fileDigest,
                         std::span<const MoveEntry> saved) {
  for (std::deque<GameSnapshot>* list : {&m_undo, &m_redo}) {
    for (GameSnapshot& snapshot : *list) {
      // States of another document keep their own path, title and digest.
      if (snapshot.documentSerial != documentSerial) {
        continue;
      }
      snapshot.document.m_strPathName = pathName;
      snapshot.document.m_strTitle = title;
      snapshot.document.m_nFileDigest = fileDigest;
      snapshot.document.m_bModified = !snapshot.document.moves.Equals(saved);
    }
  }
}
