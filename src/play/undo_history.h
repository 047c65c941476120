#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>

#include "document/document_state.h"
#include "play/play_fields.h"

// A state of the game that undo and redo go back to: the document's, the controller's (the
// armed flower conversion and what an imported SGF file said of the game), and the serial
// number of the document it belongs to (New, Open and the like start another document).
struct GameSnapshot {
  DocumentState document;
  PlayFields play;
  uint64_t documentSerial = 0;
};

// The states before the changes that can be undone, and after those undone that can be redone.
// Stepping through the record is no change and never comes here.
class CUndoHistory {
 public:
  // The most changes that can be undone; older ones go first, also while the states kept hold
  // more than kMaxEntries record entries together (a record of a million moves is 8 MB).
  static constexpr std::size_t kMaxSteps = 100;
  static constexpr std::size_t kMaxEntries = 2'000'000;

  bool CanUndo() const { return !m_undo.empty(); }
  bool CanRedo() const { return !m_redo.empty(); }

  // A change was made; `before` is the state it started from. What was undone cannot be redone
  // any more.
  void Record(GameSnapshot before);
  // The state before the last change (call only while CanUndo); `current` can be redone.
  GameSnapshot Undo(GameSnapshot current);
  // The state that the last undo left (call only while CanRedo); `current` can be undone again.
  GameSnapshot Redo(GameSnapshot current);
  // Forgets every state, as when the program has just started.
  void Clear();

  // The document was saved to a file: its states take the file's name and what it holds, and
  // those whose record differs from the saved one are modified.
  void Saved(uint64_t documentSerial, const std::string& pathName, const std::string& title,
             std::optional<uint64_t> fileDigest, std::span<const MoveEntry> saved);

 private:
  void Keep(std::deque<GameSnapshot>& list, GameSnapshot snapshot);
  void Trim();

  std::deque<GameSnapshot> m_undo;
  std::deque<GameSnapshot> m_redo;
  std::size_t m_nEntries = 0;
};
