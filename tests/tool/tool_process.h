#pragma once

#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// Runs the built kavo-tool as a child process, the way a user runs it from a shell.
struct ToolRun {
  std::string out;
  std::string err;
  int status = -1;         // the exit status, or -1 when the child did not exit normally
  long peakKilobytes = 0;  // the child's largest resident memory
};

ToolRun RunTool(const std::vector<std::string>& args);

// The same with a copy of the tool, at `program`.
ToolRun RunToolAt(const std::string& program, const std::vector<std::string>& args);

// The same for a run that might hang (on a named pipe): a tool still running after a minute is
// ended by SIGALRM, and its status is then -1.
ToolRun RunToolOrEndIt(const std::vector<std::string>& args);

// The same without the privileges of root: run as root, the tool runs as the user "nobody"
// (65534), so that files it may not read or write are refused to it as to any user.
ToolRun RunToolUnprivileged(const std::vector<std::string>& args);

// The same on a terminal (a pseudo-terminal): standard output and standard error both go to
// it, so `out` holds both, with the terminal's line ends ("\r\n").
ToolRun RunToolOnTerminal(const std::vector<std::string>& args);

// kavo-tool started in the background with its standard output and error going to the files
// given; -1 when it cannot be started.
pid_t StartTool(const std::vector<std::string>& args, const std::string& outPath,
                const std::string& errPath);
// Waits for a tool started so: its exit status, or 128 plus the signal that ended it.
int WaitForTool(pid_t pid);

// `kavo-tool play --json ARGS...`, expected to end with the status given (0: it succeeds;
// kFileFailure: a file action failed) and exactly one JSON object on standard output; the test
// fails otherwise and the object is then null. Standard error is expected empty on success.
nlohmann::ordered_json PlayJson(const std::vector<std::string>& args, int status = 0);

// An environment variable set (or, given nothing, unset) for the tools started while this lives;
// its earlier state comes back at the end.
class ScopedEnvironmentVariable {
 public:
  ScopedEnvironmentVariable(std::string name, const std::optional<std::string>& value);
  ~ScopedEnvironmentVariable();
  ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
  ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

 private:
  static void Set(const std::string& name, const std::optional<std::string>& value);

  std::string m_name;
  std::optional<std::string> m_earlier;
};
