#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "document/client_doc.h"
#include "files/file_io.h"
#include "files/staged_folder.h"
#include "tool/arrange_plan.h"
#include "tool/input_identities.h"

// What became of one input file.
struct ArrangedFile {
  std::size_t moves = 0;
  // Moves that held a point and became passes.
  std::size_t passes = 0;
  ArrangeFailure failure = ArrangeFailure::None;
  // The system's reason of a file that cannot be read or written, and the limit of a record
  // that would be too long.
  std::string reason;
  // The file's setup stones (AB/AW) are left out of the record.
  bool setupStones = false;
};

// The folders that one worker reads from and writes into, kept from file to file.
struct ArrangeFolders {
  FolderReader reader;
  FolderWriter writer;
  // A new output folder, built under a private name while the run lasts, or null.
  const StagedFolder* staged = nullptr;
};

// Reads the input (a regular file of at most kMaxSgfFileBytes), imports it into a new document
// (the one given, reused from file to file), arranges the record and writes it as a record file
// or as SGF, as the outputs say. Folders on the way to the output are made; no file of `inputs`
// is ever replaced, and an existing output only when the outputs allow it.
ArrangedFile ArrangeFile(CClientDoc& doc, ArrangeFolders& files, const ArrangeJob& job,
                         std::optional<BoardSize> size, const ArrangeOutputs& outputs,
                         InputIdentities& inputs);
