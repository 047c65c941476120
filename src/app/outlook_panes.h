#pragma once

#include <QLabel>
#include <QStatusBar>
#include <QToolButton>

#include "play/board_displays.h"
#include "play/client_play.h"

// The panes beside the status line that tell of the coming move (its number, place in the block
// and colour, with a small stone), the stones taken and what the last arrangement made passes,
// and the light of the conversion's button while the coming flower stone may be converted. Each
// follows its display of 查看.
class COutlookPanes {
 public:
  explicit COutlookPanes(QStatusBar& bar);

  // Shows the game as it stands. The conversion's button is lit while the coming flower stone may
  // be converted; it may be null (no toolbar).
  void Update(const CClientPlay& play, const BoardDisplays& displays, QToolButton* conversion);

  QLabel& NextStonePane() { return *m_nextStone; }
  QLabel& NextMovePane() { return *m_nextMove; }
  QLabel& TakenPane() { return *m_taken; }
  QLabel& ArrangedPane() { return *m_arranged; }

 private:
  QLabel* m_nextStone;
  QLabel* m_nextMove;
  QLabel* m_taken;
  QLabel* m_arranged;
};

// The light of a lit button.
inline constexpr const char* kLitButtonStyle =
    "QToolButton { background-color: rgb(255, 214, 90); }";
