#pragma once

#include <cstdint>

#include "document/move_record.h"
#include "document/record_copy.h"
#include "document/replay_checkpoints.h"
#include "rules/board_grid.h"
#include "rules/ko_replay.h"

// The position the last navigation replay left: the replay of the record's first `count`
// entries from an empty board. While the board, the chains and the remembered liberty are
// still the ones it left, a step forward or the run to the end replays only the entries after
// it, so stepping through a record costs time in proportion to its length.
struct ReplayedPosition {
  bool valid = false;
  RecordPrefix prefix;
  int32_t count = 0;
  BoardSize size = BoardSize::Lines9;
  bool automaticCapture = true;
  BoardGrid board;
  uint64_t chainsVersion = 0;
  ReplayMarks marks;
  int32_t libertyX = 0;
  int32_t libertyY = 0;
  TakenStones taken;
};

// What the document keeps only to answer sooner: the ko test's kept replay, the kept positions
// of the steps' replay from the first move, the position the last replay left, and the blocks
// of the record that the states taken of the document share.
//
// The contract: none of it ever changes what the document answers. Each part checks, before
// every use, that the record entries (and, for the last replay, the position) it was made from
// still stand, and is replayed again or dropped where they do not; so a document that had
// forgotten all of it would answer every question exactly as it does, only later. It is no
// part of the document's state: a state taken neither keeps it nor puts it back.
struct ReplayCaches {
  KoReplay koReplay;
  // The record entries that the ko test's kept replay was made from.
  RecordPrefix koPrefix;
  // The ko test also starts from a kept position of the steps' replay where the two replays
  // are one.
  ReplayCheckpoints checkpoints;
  RecordBlocks recordBlocks;
  ReplayedPosition lastReplay;
};
