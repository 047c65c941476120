#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "document/client_doc.h"
#include "messages/move_verdict.h"

// An entry that held a point and became a pass, and the refusal that made it one.
struct ArrangedPass {
  std::size_t index = 0;
  MoveVerdict verdict = MoveVerdict::Allowed;
};

struct ArrangeResult {
  // Entries that held a point and became passes.
  std::size_t passesMade = 0;
  // The same entries in record order; valid until the thread's next arrangement.
  std::span<const ArrangedPass> made;
};

// Sees the working board after each entry has been laid out (placed, or turned into a pass).
using ArrangeObserver = std::function<void(std::size_t index, const BoardGrid& board)>;

// Lays the record out under the three-colour rules on an empty board and turns every move that
// these rules forbid into the pass point. The board and the chain list are working space, empty
// before and after; the counter, the capture mode and the modified flag stay as they are. A
// thread arranges one record at a time: the observer arranges none.
ArrangeResult ArrangeGoRecord(CClientDoc& doc, const ArrangeObserver& observer = {});
