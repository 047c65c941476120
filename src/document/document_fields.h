#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "document/game_notes.h"
#include "rules/board_grid.h"
#include "rules/capture.h"
#include "support/shared_value.h"

// The document's own undoable fields: all of its state but the position (the board, the chains
// and the remembered liberty, which the rules work on as a Position) and the record, which a
// kept state holds in forms of their own. A state of the document copies these fields whole,
// puts them back whole and compares them whole, so a field added here is undone with no other
// edit.
struct DocumentFields {
  int32_t m_nArrangeConvert = 0;
  int32_t m_nFlowerConvertible = 0;
  int32_t m_nArrangeAtari8 = 0;
  int32_t m_nArrangeAtari9 = 0;
  int32_t m_nCaptureMode = 0;
  int32_t m_nMoveCount = 0;
  // The stones the capture passes took off on the way to the board as it stands; a hand
  // deletion takes none.
  TakenStones m_taken;
  std::string m_strColour;
  std::string m_strCaptureMode;
  std::string m_strColLabel;
  char m_chRowLabel = 0;
  BoardSize m_boardSize = BoardSize::Lines9;
  std::string m_strPathName;
  std::string m_strTitle;
  // The digest of what the file held when the record was last opened from it or saved to it.
  std::optional<uint64_t> m_nFileDigest;
  bool m_bModified = false;
  // What the record says of the game, and its comments: shared by every state that kept them
  // unchanged, so that a click copies a pointer and a long text costs its bytes once.
  SharedValue<GameInfo> m_gameInfo;
  SharedValue<MoveComments> m_comments;

  friend bool operator==(const DocumentFields&, const DocumentFields&) = default;
};
