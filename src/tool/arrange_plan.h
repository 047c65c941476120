#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

// What `kavo-tool arrange` is asked to do, file by file, found as the files are worked on so
// that a collection of any size costs the same memory.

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
  Skipped,        // named *.sgf in a folder, but no regular file: the reason says what it is
};

struct ArrangeJob {
  std::string input;
  std::string output;
  // A failure known before the file is read, and the system's reason for it.
  ArrangeFailure failure = ArrangeFailure::None;
  std::string reason;
};

// The jobs in the order of the inputs given; the files below a folder in the order of their
// paths. A folder given is searched recursively for files named *.sgf (in any case); anything
// else is taken for an SGF file, to be read as it is. A folder below it that cannot be listed
// is a job of its own that fails, in its place among the files; the rest are arranged. An entry
// named *.sgf that is neither a folder nor a regular file (a named pipe, a link that leads
// nowhere or round in a loop, a link to a folder, which the walk does not follow) is a skipped
// job in its place. -o needs exactly one input, a file.
//
// Only the folders on the way to the current file are held, each listed once, when it is
// entered: the memory is that of the deepest path and the widest folder, not of the
// collection.
class ArrangePlan {
 public:
  ArrangePlan(std::vector<std::string> inputs, ArrangeOutputs outputs);

  // A usage error, when not empty; there are no jobs then.
  const std::string& Error() const { return m_error; }
  // The next job in the order above; false after the last.
  bool Next(ArrangeJob& job);

 private:
  // A folder on the way: its entries sorted as their paths sort, and the next one to take.
  struct FolderEntry {
    std::string key;         // the name; a folder's ends in '/' when it can be listed
    std::string unreadable;  // the reason, for a folder found not to be listable
    bool folder = false;
    // A file whose output an earlier file of the folder has: their names differ only in the
    // case of ".sgf".
    bool outputTaken = false;
    // Why an entry named *.sgf is passed over; empty for a regular file or a link to one.
    std::string skipped;
  };
  struct OpenFolder {
    std::string path;
    std::vector<FolderEntry> entries;
    std::size_t next = 0;
  };

  bool NextInput(ArrangeJob& job);
  // Lists the folder and enters it; false (the reason in `reason`) when it cannot be listed.
  bool Enter(const std::string& folder, std::string& reason);
  bool NextBelowFolder(ArrangeJob& job);
  // Fails the job when an earlier one has its output.
  void MarkTaken(ArrangeJob& job);

  std::vector<std::string> m_inputs;
  ArrangeOutputs m_outputs;
  std::string m_error;
  std::size_t m_nextInput = 0;
  // The folder given that is being walked, as the start of the paths below it.
  std::string m_inputPrefix;
  std::string m_inputFolder;
  std::vector<OpenFolder> m_folders;
  // Only inputs given side by side can lead to one output from different folders; then every
  // output is remembered, made absolute and normal.
  bool m_rememberOutputs = false;
  std::string m_cwd;
  std::unordered_set<std::string> m_outputsSeen;
};
