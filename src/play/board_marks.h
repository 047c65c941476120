#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/client_doc.h"
#include "play/client_play.h"

// What the board shows besides its stones: the last-move marker and the move numbers.

// The point of the red marker: the entry of move m_nMoveCount, while a stone is on the board
// and both coordinates are below 20. A pass point of the 9- and 13-line boards passes that test
// and lies off the picture, so it shows no marker.
std::optional<Point> LastMoveMarker(const CClientDoc& doc);

struct MoveNumberMark {
  Point point;
  int32_t number = 0;

  friend bool operator==(const MoveNumberMark&, const MoveNumberMark&) = default;
};

// The numbers of the view's display mode, newest first: the last move, the last ten or all,
// each on its point while a stone stands there; a point gets only its newest number.
std::vector<MoveNumberMark> MoveNumbersToShow(const CClientDoc& doc, const CClientPlay& play);
