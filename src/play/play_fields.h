#pragma once

// The controller's own undoable fields, undone beside the document's: a state of the game
// copies them whole, puts them back whole and compares them whole, so a field added here is
// undone with no other edit.
struct PlayFields {
  // The coming 9th or 10th stone becomes black or white instead of flower.
  bool m_bFlowerConvert = false;

  friend bool operator==(const PlayFields&, const PlayFields&) = default;
};
