/*
 * Runs the built tool as a child process for the tests and gathers its output, exit status and
 * peak memory. Most runners go through RunCollected, which forks, drains both pipes and only then
 * reaps the child; the terminal runner forks by itself but ends in the same Finish. StartTool and
 * WaitForTool form a pair for background runs, the process id passing from one to the other.
 * ScopedEnvironmentVariable changes the environment of the test process itself, which each child
 * receives through `environ`, so it must be in place before the child starts.
 */
#include "tool_process.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Reads both pipes until both are closed, so a child that fills one of them never blocks.
void Drain(int outFd, int errFd, std::string& out, std::string& err) {
  // The two arrays share their index: what is read from fds[i] goes to sinks[i].
  std::array<pollfd, 2> fds{{{outFd, POLLIN, 0}, {errFd, POLLIN, 0}}};
  std::array<std::string*, 2> sinks{&out, &err};
  int open = 2;
  while (open > 0) {
    if (poll(fds.data(), fds.size(), -1) < 0) {
      return;
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
      // The end of a pipe arrives as POLLHUP, which poll reports without being asked, so any
      // nonzero revents leads to a read.
      if (fds[i].fd < 0 || fds[i].revents == 0) {
        continue;
      }
      std::array<char, 4096> buffer;
      const ssize_t n = read(fds[i].fd, buffer.data(), buffer.size());
      if (n > 0) {
        sinks[i]->append(buffer.data(), static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        // poll passes over negative descriptors. Left in place, the closed one would be reported
        // as invalid each time and counted down twice.
        fds[i].fd = -1;
        --open;
      }
    }
  }
}

// The child's argument vector; `strings` holds the texts it points into.
std::vector<char*> ArgumentVector(std::vector<std::string>& strings,
                                  const std::vector<std::string>& args) {
  strings = {KAVO_TOOL_PATH};
  strings.insert(strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // Pointers are taken only once all strings are in place, since growing the vector would move
  // them. The caller must leave `strings` unchanged until the child has started.
  for (std::string& arg : strings) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  return argv;
}

// The tool and its module of pictures, copied once into a folder that any user may enter, for
// runs as another user: the build folder may lie below one that the user may not enter (a clone
// in a private temporary folder). The copy goes when the tests end.
class ToolForAnyUser {
 public:
  ToolForAnyUser() {
    std::string folder = (fs::temp_directory_path() / "kavo-tool-XXXXXX").string();
    // mkdtemp fills in the X's within the string itself and makes the folder with mode 0700;
    // without the chmod another user could not enter it.
    if (mkdtemp(folder.data()) == nullptr || chmod(folder.c_str(), 0755) != 0) {
      ADD_FAILURE() << "cannot make a folder for the tool";
      return;
    }
    m_folder = folder;
    const fs::path tool(KAVO_TOOL_PATH);
    std::error_code ec;
    fs::copy_file(tool, m_folder / tool.filename(), ec);
    fs::copy_file(tool.parent_path() / "kavo-pictures.so", m_folder / "kavo-pictures.so", ec);
    if (ec) {
      ADD_FAILURE() << "cannot copy the tool: " << ec.message();
    }
  }
  ~ToolForAnyUser() {
    std::error_code ignored;
    // The overload with an error code does not throw, as a destructor must not.
    fs::remove_all(m_folder, ignored);
  }
  ToolForAnyUser(const ToolForAnyUser&) = delete;
  ToolForAnyUser& operator=(const ToolForAnyUser&) = delete;

  std::string Path() const { return (m_folder / fs::path(KAVO_TOOL_PATH).filename()).string(); }

 private:
  fs::path m_folder;
};

// Waits for the child; its exit status, and into run its peak memory.
void Finish(pid_t pid, ToolRun& run) {
  int wstatus = 0;
  rusage usage{};
  // wait4 rather than waitpid, because it also gives the resource usage of this one child; Linux
  // counts ru_maxrss in kilobytes.
  if (wait4(pid, &wstatus, 0, &usage) != pid) {
    return;
  }
  run.peakKilobytes = usage.ru_maxrss;
  // A child ended by a signal skips this and keeps the status -1 that ToolRun starts with, as
  // after SIGALRM.
  if (WIFEXITED(wstatus)) {
    run.status = WEXITSTATUS(wstatus);
  }
}

}  // namespace

namespace {

// Runs the tool with its standard output and error collected; as the user given, if any, and
// ended by SIGALRM after alarmSeconds when that is not 0.
ToolRun RunCollected(const std::vector<std::string>& args, std::optional<uid_t> user,
                     std::string program = {}, unsigned alarmSeconds = 0) {
  std::vector<std::string> argvStrings;
  std::vector<char*> argv = ArgumentVector(argvStrings, args);
  if (user) {
    // Made at the first run that names a user and shared by later ones; runs without a user never
    // copy the tool.
    static const ToolForAnyUser anyUser;
    program = anyUser.Path();
  }
  if (!program.empty()) {
    // Points into the by-value parameter, which lives until this function returns and so outlasts
    // the execve.
    argv[0] = program.data();
  }
  ToolRun run;
  int outPipe[2];
  int errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) {
    ADD_FAILURE() << "cannot create pipes";
    return run;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(outPipe[1], STDOUT_FILENO);
    dup2(errPipe[1], STDERR_FILENO);
    for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) {
      close(fd);
    }
    // The order matters: after setuid the process no longer has the right to change its groups.
    // The user's number serves as the group's too.
    if (user && (setgroups(0, nullptr) != 0 || setgid(*user) != 0 || setuid(*user) != 0)) {
      // _exit, unlike exit, does not run the parent's exit handlers or flush its copied buffers in
      // the child. The test sees 126 as the tool's status, or 127 when execve below fails and
      // returns.
      _exit(126);
    }
    // The alarm outlives execve: a tool that hangs ends at it.
    alarm(alarmSeconds);
    execve(argv[0], argv.data(), environ);
    _exit(127);
  }
  // The parent must give up its write ends: while one stays open the pipes never reach their end
  // and Drain would wait forever.
  close(outPipe[1]);
  close(errPipe[1]);
  if (pid < 0) {
    close(outPipe[0]);
    close(errPipe[0]);
    ADD_FAILURE() << "cannot start " << argv[0];
    return run;
  }
  // Drain comes before Finish, because a child blocked on a full pipe would never end and the wait
  // would not return.
  Drain(outPipe[0], errPipe[0], run.out, run.err);
  Finish(pid, run);
  return run;
}

}  // namespace

ToolRun RunTool(const std::vector<std::string>& args) {
  return RunCollected(args, std::nullopt);
}

ToolRun RunToolAt(const std::string& program, const std::vector<std::string>& args) {
  return RunCollected(args, std::nullopt, program);
}

ToolRun RunToolOrEndIt(const std::vector<std::string>& args) {
  constexpr unsigned kLongerThanAnyRun = 60;
  return RunCollected(args, std::nullopt, {}, kLongerThanAnyRun);
}

ToolRun RunToolUnprivileged(const std::vector<std::string>& args) {
  constexpr uid_t kNobody = 65534;
  // Only root can, and needs to, change user; for anyone else the tool runs as it is, already
  // without privileges.
  return RunCollected(args, geteuid() == 0 ? std::optional(kNobody) : std::nullopt);
}

ToolRun RunToolOnTerminal(const std::vector<std::string>& args) {
  std::vector<std::string> argvStrings;
  std::vector<char*> argv = ArgumentVector(argvStrings, args);
  ToolRun run;
  int terminal = -1;
  const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (pid < 0) {
    ADD_FAILURE() << "cannot open a pseudo-terminal";
    return run;
  }
  if (pid == 0) {
    execve(argv[0], argv.data(), environ);
    _exit(127);
  }
  // Reading ends with an error (EIO) once the child has closed its side.
  std::array<char, 4096> buffer;
  for (;;) {
    const ssize_t n = read(terminal, buffer.data(), buffer.size());
    if (n <= 0) {
      break;
    }
    run.out.append(buffer.data(), static_cast<std::size_t>(n));
  }
  close(terminal);
  Finish(pid, run);
  return run;
}

pid_t StartTool(const std::vector<std::string>& args, const std::string& outPath,
                const std::string& errPath) {
  std::vector<std::string> argvStrings;
  std::vector<char*> argv = ArgumentVector(argvStrings, args);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child opens these files, emptying any earlier content, so the parent has no descriptor to
  // close. Standard input is inherited.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    // After a failed posix_spawn the content of pid is unspecified, so the failure value is set
    // again.
    pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int WaitForTool(pid_t pid) {
  int wstatus = 0;
  if (waitpid(pid, &wstatus, 0) != pid) {
    return -1;
  }
  // Unlike Finish, this keeps the signal apart from other failures: a tool ended by SIGKILL (9)
  // gives 137.
  if (WIFSIGNALED(wstatus)) {
    return 128 + WTERMSIG(wstatus);
  }
  return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
}

nlohmann::ordered_json PlayJson(const std::vector<std::string>& args, int status) {
  std::vector<std::string> all{"play", "--json"};
  all.insert(all.end(), args.begin(), args.end());
  const ToolRun run = RunTool(all);
  EXPECT_EQ(run.status, status) << run.err;
  if (status == 0) {
    EXPECT_EQ(run.err, "");
  }
  // With exceptions turned off, bad output gives a discarded value, so the check below can print
  // what the tool wrote.
  const auto game = nlohmann::ordered_json::parse(run.out, nullptr, false);
  EXPECT_FALSE(game.is_discarded()) << run.out;
  // The first line end must be the last character: "{}\n" has size 3 and its line end at 2. For
  // empty output both sides are npos and this passes; the parse check above is what fails then.
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one line of JSON expected";
  return game.is_discarded() ? nlohmann::ordered_json() : game;
}

ScopedEnvironmentVariable::ScopedEnvironmentVariable(std::string name,
                                                     const std::optional<std::string>& value)
    : m_name(std::move(name)) {
  // The value is copied before Set, since setenv may invalidate the pointer from getenv. If the
  // variable was not set, m_earlier stays empty and the destructor unsets it again.
  if (const char* earlier = std::getenv(m_name.c_str())) {
    m_earlier = earlier;
  }
  Set(m_name, value);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
  Set(m_name, m_earlier);
}

void ScopedEnvironmentVariable::Set(const std::string& name,
                                    const std::optional<std::string>& value) {
  if (value) {
    setenv(name.c_str(), value->c_str(), 1);
  } else {
    unsetenv(name.c_str());
  }
}
