#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/point.h"

// GTP vertices: a column letter from 'A', skipping 'I', and a row counted from the bottom line
// of the board the engine was told about. Points count columns from the left and rows from the
// top, both from 1.

// The vertex of a board point: "D16" for (4, 4) on 19 lines, "J1" for (9, 9) on 9 lines.
std::string GtpVertex(Point p, int32_t engineBoardSize);

// The board point a vertex names, in either case ("T19" or "t19"); nothing when the text is not
// a vertex of that board (no letter I, no row outside 1..size, nothing after the number).
std::optional<Point> PointFromGtpVertex(std::string_view vertex, int32_t engineBoardSize);
