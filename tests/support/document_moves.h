#pragma once

#include <initializer_list>

#include "document/client_doc.h"

// Places the next stones of the colour sequence through the document, without the click's
// tests: the way a position is built for document tests.
inline void PlaceAll(CClientDoc& doc, std::initializer_list<Point> points) {
  for (const Point& p : points) {
    doc.PlaceStone(p, false);
  }
}
