#pragma once

#include <optional>
#include <random>

#include "document/client_doc.h"

// The engine's move is the document's next move, and the program judges it by its own rules, as
// a click's: illegal when it is not a point of the board or the document's verdict refuses it.
// The flower-stone conversion plays no part.
bool IsIllegalEngineMove(CClientDoc& doc, Point p);

// A point of the board where the engine's move may stand instead of an illegal one, uniformly
// at random among all points that pass the same tests; nothing when none passes. The points
// are tried in a random order and the first that passes is taken, so usually only one is
// tested.
std::optional<Point> ChooseFallbackMove(CClientDoc& doc, std::mt19937& random);
