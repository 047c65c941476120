#pragma once

#include "document/client_doc.h"
#include "document/document_fields.h"
#include "document/record_copy.h"
#include "rules/chain_list.h"

// Everything of the document that a command can change and that undo must bring back: its
// fields as they are, and its position and record in the forms a kept state holds them. The
// chains are kept flat, in a few blocks, and the record in blocks shared with the document's
// earlier states, since a state is taken before every click. The replays the document keeps
// are not part of it.
struct DocumentState : DocumentFields {
  BoardGrid board;
  FlatChains chains;
  int32_t libertyX = 0;
  int32_t libertyY = 0;
  RecordCopy moves;
};

DocumentState StateOf(const CClientDoc& doc);
void Restore(CClientDoc& doc, DocumentState state);
// Whether the document is in exactly this state.
bool Holds(const CClientDoc& doc, const DocumentState& state);
