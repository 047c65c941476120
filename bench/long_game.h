#pragma once

#include <cstdint>

#include "document/move_record.h"

// A long game on the 19-line board played by seeded random clicks: every move passed all the
// click's tests, stones are captured on the way, and a pass is made only when many tries in a
// row were refused. The same seed gives the same record.
MoveRecord LongRandomGame(int32_t moves, uint32_t seed);
