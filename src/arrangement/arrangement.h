#pragma once

#include <cstddef>
#include <functional>

#include "document/client_doc.h"

struct ArrangeResult {
  // Entries that held a point and became passes.
  std::size_t passesMade = 0;
};

// Sees the working board after each entry has been laid out (placed, or turned into a pass).
using ArrangeObserver = std::function<void(std::size_t index, const BoardGrid& board)>;

// Lays the record out under the three-colour rules on an empty board and turns every move that
// these rules forbid into the pass point. The board and the chain list are working space, empty
// before and after; the counter, the capture mode and the modified flag stay as they are. A
// thread arranges one record at a time: the observer arranges none.
ArrangeResult ArrangeGoRecord(CClientDoc& doc, const ArrangeObserver& observer = {});
