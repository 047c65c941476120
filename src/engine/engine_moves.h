#pragma once

#include <optional>
#include <random>

#include "document/client_doc.h"

// The engine's move is move m_nMoveCount + 1, and the program judges it by its own rules. It is
// illegal when, in this order: the point is not an empty point of the board; a black or white
// move on a point without an empty neighbour is suicide; a black or white move is ko; a move
// ending in 9 or 0 is the opponent's eye or tiger's mouth; a flower move fills the last liberty
// of a neighbouring chain. The flower-stone conversion plays no part.
bool IsIllegalEngineMove(CClientDoc& doc, Point p);

// A point of the board where the engine's move may stand instead of an illegal one, uniformly
// at random among all points that pass the same tests; nothing when none passes. The points
// are tried in a random order and the first that passes is taken, so usually only one is
// tested.
std::optional<Point> ChooseFallbackMove(CClientDoc& doc, std::mt19937& random);
