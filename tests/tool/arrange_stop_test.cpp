// kavo-tool arrange when not everything goes its way: a subfolder it may not read, a kill at
// any moment, SIGINT or SIGTERM in the middle of a run. Whatever happens, every output is whole;
// only a kill leaves something behind: the hidden folder that a new output folder is built in,
// which the next run into that folder removes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "record_bytes.h"
#include "support/temp_dir.h"
#include "tool_process.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// A game of its own for each number, so that every output differs.
std::string Game(int n) {
  const auto letter = [](int k) { return static_cast<char>('a' + k % 19); };
  std::string text = "(;SZ[19]";
  for (int i = 0; i < 30; ++i) {
    text += i % 2 == 0 ? ";B[" : ";W[";
    text += letter(n + i);
    text += letter(n / 19 + 3 * i);
    text += "]";
  }
  return text + ")";
}

class ArrangeStop : public testing::Test {
 protected:
  // count games in ten folders below games/.
  void MakeGames(int count) {
    for (int n = 0; n < count; ++n) {
      WriteText(m_dir.File("games/" + std::to_string(n % 10) + "/" + std::to_string(n) + ".sgf"),
                Game(n));
    }
  }

  // The hidden folders beside `out` that a run into the new folder `out` builds it in.
  std::vector<fs::path> StagedFolders(const std::string& out) const {
    std::vector<fs::path> staged;
    const std::string prefix = "." + fs::path(out).filename().string() + ".kavo-";
    for (const auto& entry : fs::directory_iterator(m_dir.Path())) {
      if (entry.path().filename().string().starts_with(prefix)) {
        staged.push_back(entry.path());
      }
    }
    return staged;
  }

  // Waits until the run writes into the hidden folder that becomes `out`; false when it ended
  // first (a loaded machine may not look in time), and it has then been waited for.
  bool WaitUntilWriting(pid_t tool, const std::string& out) const {
    for (;;) {
      const std::vector<fs::path> staged = StagedFolders(out);
      std::error_code ec;
      if (!staged.empty() && !fs::is_empty(staged.front(), ec)) {
        return true;
      }
      int status = 0;
      if (waitpid(tool, &status, WNOHANG) == tool) {
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Each output present is the one a whole run writes, and nothing else is there.
  void ExpectOnlyWholeOutputs(const fs::path& folder,
                              const std::map<std::string, Bytes>& complete) const {
    for (const auto& [name, bytes] : FilesBelow(folder)) {
      const auto whole = complete.find(name);
      ASSERT_NE(whole, complete.end()) << "a file that is no output: " << name;
      EXPECT_EQ(bytes, whole->second) << name;
    }
  }

  TempDir m_dir;
};

// A subfolder that may not be listed is named and skipped, in the place of its path among the
// files (before "locked.sgf", where its files would come after); everything else is arranged.
TEST_F(ArrangeStop, AnUnreadableSubfolderIsNamedAndTheRestArranged) {
  WriteText(m_dir.File("games/a.sgf"), Game(1));
  WriteText(m_dir.File("games/locked/b.sgf"), Game(2));
  WriteText(m_dir.File("games/locked.sgf"), "no game");
  WriteText(m_dir.File("games/z/c.sgf"), Game(3));
  chmod(m_dir.File("games/locked").c_str(), 0);
  chmod(m_dir.Path().c_str(), 0755);
  fs::create_directories(m_dir.File("out"));
  chmod(m_dir.File("out").c_str(), 0777);

  const ToolRun run =
      RunToolUnprivileged({"arrange", m_dir.File("games"), "--out-dir", m_dir.File("out")});
  chmod(m_dir.File("games/locked").c_str(), 0755);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "kavo-tool arrange: " + m_dir.File("games/locked") +
                         ": cannot be read: permission denied\n"
                         "kavo-tool arrange: " +
                         m_dir.File("games/locked.sgf") + ": holds no SGF game\n");
  EXPECT_NE(run.out.find("games arranged: 2\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("files failed: 2\n"), std::string::npos) << run.out;
  const std::map<std::string, Bytes> outputs = FilesBelow(m_dir.File("out"));
  EXPECT_EQ(outputs.size(), 2u);
  EXPECT_TRUE(outputs.contains("a.kvo"));
  EXPECT_TRUE(outputs.contains("z/c.kvo"));
}

// Killed at any moment, arrange leaves whole outputs or none: never a half-written file and
// never a temporary one beside the inputs or in the output folder. A new output folder is built
// under a hidden name beside it, which a kill before the end leaves where it is; nothing else
// appears.
TEST_F(ArrangeStop, AKilledRunLeavesNoTemporaryFile) {
  MakeGames(300);
  const std::map<std::string, Bytes> inputs = FilesBelow(m_dir.File("games"));
  ASSERT_EQ(RunTool({"arrange", m_dir.File("games"), "--out-dir", m_dir.File("complete")}).status,
            0);
  const std::map<std::string, Bytes> complete = FilesBelow(m_dir.File("complete"));
  ASSERT_EQ(complete.size(), 300u);

  std::map<std::string, Bytes> besideInputs = inputs;
  for (const auto& [name, bytes] : complete) {
    besideInputs[name] = bytes;
  }
  for (int attempt = 0; attempt < 50; ++attempt) {
    const std::string out = m_dir.File("out-" + std::to_string(attempt));
    // Half the runs write into a folder of their own, half beside the inputs.
    std::vector<std::string> args{"arrange", m_dir.File("games"), "-j", "2"};
    if (attempt % 2 == 0) {
      args.insert(args.end(), {"--out-dir", out});
    }
    const pid_t tool = StartTool(args, m_dir.File("out.txt"), m_dir.File("err.txt"));
    ASSERT_GT(tool, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(500 * attempt));
    kill(tool, SIGKILL);
    WaitForTool(tool);
    if (attempt % 2 == 0) {
      ExpectOnlyWholeOutputs(out, complete);
      const std::vector<fs::path> staged = StagedFolders(out);
      EXPECT_LE(staged.size(), 1u);
      EXPECT_TRUE(staged.empty() || !fs::exists(out)) << "both the folder and its hidden one";
      for (const fs::path& folder : staged) {
        fs::remove_all(folder);
      }
    } else {
      ExpectOnlyWholeOutputs(m_dir.File("games"), besideInputs);
      for (const auto& [name, bytes] : FilesBelow(m_dir.File("games"))) {
        if (name.ends_with(".kvo")) {
          fs::remove(m_dir.File("games/" + name));
        }
      }
    }
  }
  EXPECT_EQ(FilesBelow(m_dir.File("games")), inputs);
}

// SIGINT or SIGTERM: the files in hand are finished, no other is taken, the summary so far
// says how many were left, and the status is the signal's.
TEST_F(ArrangeStop, AnInterruptedRunFinishesTheFilesInHandAndSumsUp) {
  MakeGames(3000);
  ASSERT_EQ(RunTool({"arrange", m_dir.File("games"), "--out-dir", m_dir.File("complete")}).status,
            0);
  const std::map<std::string, Bytes> complete = FilesBelow(m_dir.File("complete"));

  for (const int signal : {SIGINT, SIGTERM}) {
    const std::string out = m_dir.File("out-" + std::to_string(signal));
    const std::string summary = m_dir.File("summary.txt");
    const pid_t tool = StartTool({"arrange", m_dir.File("games"), "--out-dir", out, "-j", "2"},
                                 summary, m_dir.File("err.txt"));
    ASSERT_GT(tool, 0);
    // Stopped once it has begun to write, into the hidden folder that becomes `out`.
    if (!WaitUntilWriting(tool, out)) {
      GTEST_SKIP() << "the run ended before it could be stopped";
    }
    kill(tool, signal);
    EXPECT_EQ(WaitForTool(tool), 128 + signal);
    const std::string text = BytesText(ReadBytes(summary));
    const std::string name = signal == SIGINT ? "SIGINT" : "SIGTERM";
    const std::size_t stopped = text.find("stopped by " + name + "; files not arranged: ");
    ASSERT_NE(stopped, std::string::npos) << text;
    const int left = std::stoi(text.substr(text.find(": ", stopped) + 2));
    const int arranged = std::stoi(text.substr(text.find("games arranged: ") + 16));
    EXPECT_GT(left, 0) << text;
    EXPECT_EQ(arranged + left, 3000) << text;
    EXPECT_EQ(FilesBelow(out).size(), static_cast<std::size_t>(arranged));
    ExpectOnlyWholeOutputs(out, complete);
    EXPECT_TRUE(StagedFolders(out).empty());
  }
}

// The hidden folder of a run killed outright is removed by the next run into the same folder;
// a run that lives holds a lock on its own, which no other run touches. Only folders of exactly
// that name and shape go.
TEST_F(ArrangeStop, ALaterRunRemovesAKilledRunsHiddenFolderAndNeverALiveOne) {
  MakeGames(3000);
  const std::string out = m_dir.File("out");
  const pid_t killed = StartTool({"arrange", m_dir.File("games"), "--out-dir", out, "-j", "2"},
                                 m_dir.File("out.txt"), m_dir.File("err.txt"));
  ASSERT_GT(killed, 0);
  if (!WaitUntilWriting(killed, out)) {
    GTEST_SKIP() << "the run ended before it could be killed";
  }
  kill(killed, SIGKILL);
  WaitForTool(killed);
  const std::vector<fs::path> dead = StagedFolders(out);
  ASSERT_EQ(dead.size(), 1u);

  // A live run's folder, held as a run holds it, and names that only look like one.
  const std::string live = m_dir.File(".out.kavo-live01");
  WriteText(live + "/a.kvo", "live");
  const int lock = open(live.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(flock(lock, LOCK_EX), 0);
  WriteText(m_dir.File(".out.kavo-file01"), "a file");
  WriteText(m_dir.File(".out.kavo-longer-name/b.kvo"), "longer");
  WriteText(m_dir.File(".other.kavo-abcdef/c.kvo"), "other");

  const ToolRun later = RunTool({"arrange", m_dir.File("games"), "--out-dir", out});
  EXPECT_EQ(later.status, 0) << later.err;
  EXPECT_EQ(FilesBelow(out).size(), 3000u);
  EXPECT_FALSE(fs::exists(dead.front()));
  EXPECT_EQ(BytesText(ReadBytes(live + "/a.kvo")), "live");
  EXPECT_TRUE(fs::exists(m_dir.File(".out.kavo-file01")));
  EXPECT_TRUE(fs::exists(m_dir.File(".out.kavo-longer-name/b.kvo")));
  EXPECT_TRUE(fs::exists(m_dir.File(".other.kavo-abcdef/c.kvo")));

  // Once its run has ended, its folder goes with the next run, even into a folder that exists.
  close(lock);
  const ToolRun next = RunTool({"arrange", m_dir.File("games/0"), "--out-dir", out, "--force"});
  EXPECT_EQ(next.status, 0) << next.err;
  EXPECT_FALSE(fs::exists(live));
}
}  // namespace
