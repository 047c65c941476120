#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/client_doc.h"
#include "document/record_copy.h"

// Everything of the document that a command can change and that undo must bring back: the
// position with its chains, the counter, the record, the rule flags, the status texts, the board
// size, and the file's name and modified flag. The kept replays are not part of it: they check
// the record before every use. Chains are kept flat, in a few blocks, and the record in blocks
// shared with the document's earlier states, since a state is taken before every click.
struct DocumentState {
  BoardGrid board;
  // The points of every chain in list order, each chain's in its own order; chain i ends before
  // chainEnds[i].
  std::vector<Point> chainPoints;
  std::vector<uint32_t> chainEnds;
  int32_t libertyX = 0;
  int32_t libertyY = 0;
  int32_t arrangeConvert = 0;
  int32_t flowerConvertible = 0;
  int32_t arrangeAtari8 = 0;
  int32_t arrangeAtari9 = 0;
  int32_t captureMode = 0;
  int32_t moveCount = 0;
  std::string colour;
  std::string captureText;
  std::string colLabel;
  char rowLabel = 0;
  RecordCopy moves;
  BoardSize boardSize = BoardSize::Lines9;
  std::string pathName;
  std::string title;
  std::optional<uint64_t> fileDigest;
  bool modified = false;
};

DocumentState StateOf(const CClientDoc& doc);
void Restore(CClientDoc& doc, DocumentState state);
// Whether the document is in exactly this state.
bool Holds(const CClientDoc& doc, const DocumentState& state);
