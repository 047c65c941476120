#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What `kavo-tool arrange` is asked to do, file by file, before any file is read.

// Where the arranged records go.
struct ArrangeOutputs {
  // -o: the output of the one input file.
  std::optional<std::string> file;
  // --out-dir: each output keeps its input's path relative to the folder given (a file given
  // by itself: its name).
  std::optional<std::string> folder;
  // SGF instead of record files.
  bool sgf = false;
  // Outputs that exist already are replaced (the one named by -o always is).
  bool force = false;

  bool MayReplace() const { return force || file.has_value(); }
};

enum class ArrangeFailure : uint8_t {
  None,
  CannotRead,     // the input cannot be read (or the folder cannot be listed)
  NoGame,         // no SGF game tree can be read from it
  TooLong,        // its record would hold more entries than a record file may
  OutputIsInput,  // the output path names an input file
  OutputTaken,    // an earlier input has the same output
  OutputExists,   // the output exists already and may not be replaced
  CannotWrite,    // the output cannot be written
  Interrupted,    // the run was stopped before the file was taken
};

struct ArrangeJob {
  std::string input;
  std::string output;
  // A failure known before the file is read, and the system's reason for it.
  ArrangeFailure failure = ArrangeFailure::None;
  std::string reason;
};

struct ArrangePlan {
  // In the order of the inputs given; the files of a folder sorted by path.
  std::vector<ArrangeJob> jobs;
  // A usage error, when not empty; there are no jobs then.
  std::string error;
};

// A folder given is searched recursively for files named *.sgf (in any case); anything else
// is taken for an SGF file, to be read as it is. A folder below it that cannot be listed is a
// job of its own that fails, in its place among the files; the rest are arranged. -o needs
// exactly one input, a file.
ArrangePlan PlanArrangement(const std::vector<std::string>& inputs, const ArrangeOutputs& outputs);
