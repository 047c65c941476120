#include "tool/arrange_command.h"

#include <sched.h>
#include <signal.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "support/file_names.h"
#include "tool/arrange_file.h"
#include "tool/exit_status.h"
#include "tool/progress_bar.h"
#include "tool/record_input.h"
#include "tool/tool_messages.h"

namespace {

namespace fs = std::filesystem;

std::string WithReason(std::string text, const std::string& reason) {
  return reason.empty() ? text : text + ": " + reason;
}

std::string FailureText(const ArrangeJob& job, const ArrangedFile& file) {
  switch (file.failure) {
    case ArrangeFailure::CannotRead:
      return WithReason("cannot be read", file.reason);
    case ArrangeFailure::NoGame:
      return "holds no SGF game";
    case ArrangeFailure::TooLong:
      return WithReason("its record would be too long", file.reason);
    case ArrangeFailure::OutputIsInput:
      return "its output " + ShownFileName(job.output) +
             " is an input file, which is never overwritten";
    case ArrangeFailure::OutputTaken:
      return "its output " + ShownFileName(job.output) + " is the output of an earlier input";
    case ArrangeFailure::OutputExists:
      return "its output " + ExistingOutputText(job.output, "give --force to replace it");
    case ArrangeFailure::CannotWrite:
      return WithReason("cannot write " + ShownFileName(job.output), file.reason);
    case ArrangeFailure::Skipped:
      return "skipped: " + file.reason;
    case ArrangeFailure::Interrupted:
    case ArrangeFailure::None:
      break;
  }
  return std::string();
}

// The signal that stopped the run (SIGINT or SIGTERM), or 0. The files being worked on are
// finished; no other is taken.
volatile std::sig_atomic_t g_stopSignal = 0;

void NoteStop(int signal) {
  g_stopSignal = signal;
}

// Catches SIGINT and SIGTERM while it lives, so that an interrupted run ends with whole outputs
// and its summary; the earlier handlers come back afterwards.
class StopSignals {
 public:
  StopSignals() {
    struct sigaction action {};
    action.sa_handler = NoteStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    g_stopSignal = 0;
    sigaction(SIGINT, &action, &m_savedInt);
    sigaction(SIGTERM, &action, &m_savedTerm);
  }
  ~StopSignals() {
    sigaction(SIGINT, &m_savedInt, nullptr);
    sigaction(SIGTERM, &m_savedTerm, nullptr);
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  struct sigaction m_savedInt {};
  struct sigaction m_savedTerm {};
};

struct Summary {
  std::size_t games = 0;
  std::size_t moves = 0;
  std::size_t passes = 0;
  std::size_t setupStones = 0;
  std::size_t failed = 0;
  std::size_t skipped = 0;
  std::size_t notTaken = 0;
};

// A file that failed or whose setup stones are left out: the report names it.
bool IsNamed(const ArrangedFile& file) {
  return file.setupStones ||
         (file.failure != ArrangeFailure::None && file.failure != ArrangeFailure::Interrupted);
}

// Names the file on err where it must be named, and counts it.
void Report(const ArrangeJob& job, const ArrangedFile& file, Summary& summary, std::ostream& err) {
  if (file.failure == ArrangeFailure::Interrupted) {
    ++summary.notTaken;
    return;
  }
  if (file.failure != ArrangeFailure::None) {
    err << "kavo-tool arrange: " << ShownFileName(job.input) << ": " << FailureText(job, file)
        << '\n';
    ++(file.failure == ArrangeFailure::Skipped ? summary.skipped : summary.failed);
    return;
  }
  if (file.setupStones) {
    err << "kavo-tool arrange: " << SetupStonesWarning(job.input) << '\n';
    ++summary.setupStones;
  }
  ++summary.games;
  summary.moves += file.moves;
  summary.passes += file.passes;
}

// Files are handed to the workers in runs of neighbours in the plan. A run ends where the
// output folder changes, once it holds kRun files (or at kLongestRun in one folder): two
// workers then seldom make files in one folder at once, where the file system makes one wait
// for the other.
constexpr std::size_t kRun = 32;
constexpr std::size_t kLongestRun = 4 * kRun;

struct Run {
  std::size_t serial = 0;  // its place in the plan's order of runs
  std::vector<ArrangeJob> jobs;
  std::vector<ArrangedFile> results;
  // Kept under the pool's lock: the files taken by a worker so far, and those finished.
  std::size_t taken = 0;
  std::size_t finished = 0;
  bool done = false;
};

// The folder part of a path, with its '/'.
std::string_view FolderPart(const std::string& path) {
  return std::string_view(path).substr(0, path.find_last_of('/') + 1);
}

// Cuts the plan into runs as the plan finds its jobs.
class RunCutter {
 public:
  explicit RunCutter(ArrangePlan& plan) : m_plan(plan) {}

  // The next run; null after the last.
  std::unique_ptr<Run> Next() {
    auto run = std::make_unique<Run>();
    run->serial = m_serial++;
    ArrangeJob job;
    while (m_waiting || m_plan.Next(job)) {
      if (m_waiting) {
        job = std::move(*m_waiting);
        m_waiting.reset();
      }
      const std::size_t size = run->jobs.size();
      if (size >= kLongestRun ||
          (size >= kRun && FolderPart(job.output) != FolderPart(run->jobs.back().output))) {
        m_waiting = std::move(job);
        return run;
      }
      run->jobs.push_back(std::move(job));
    }
    m_finished = true;
    return run->jobs.empty() ? nullptr : std::move(run);
  }
  bool Finished() const { return m_finished; }
  // The jobs that no run has taken, counted to the end of the plan.
  std::size_t CountRest() {
    std::size_t rest = m_waiting ? 1 : 0;
    m_waiting.reset();
    ArrangeJob job;
    while (m_plan.Next(job)) {
      ++rest;
    }
    return rest;
  }

 private:
  ArrangePlan& m_plan;
  // Taken from the plan for the run after the one it would have made too long.
  std::optional<ArrangeJob> m_waiting;
  std::size_t m_serial = 0;
  bool m_finished = false;
};

// Works the files off with a pool of threads as the plan finds them. This thread walks the
// plan a bounded number of runs ahead of the workers and reports the runs in the plan's order
// as they are done, so the report does not depend on which thread took which file, and the
// memory does not depend on the number of files.
class ArrangePool {
 public:
  ArrangePool(const ArrangeOptions& options, InputIdentities& inputs, const StagedFolder* staged,
              unsigned workerCount)
      : m_options(options), m_inputs(inputs), m_staged(staged) {
    for (unsigned w = 0; w < workerCount; ++w) {
      m_workers.emplace_back([this] { Work(); });
    }
  }
  ~ArrangePool() {
    {
      const std::lock_guard lock(m_mutex);
      m_closing = true;
    }
    m_wanted.notify_all();
    for (std::thread& worker : m_workers) {
      worker.join();
    }
  }
  ArrangePool(const ArrangePool&) = delete;
  ArrangePool& operator=(const ArrangePool&) = delete;

  void Give(std::unique_ptr<Run> run) {
    run->results.resize(run->jobs.size());
    {
      const std::lock_guard lock(m_mutex);
      m_queued.push_back(run.get());
      m_runs.push_back(std::move(run));
    }
    m_wanted.notify_one();
  }
  std::size_t InHand() const { return m_runs.size(); }
  // The oldest run once it is done, or nothing after the wait; null when no run is in hand.
  std::unique_ptr<Run> TakeOldest(std::chrono::milliseconds wait) {
    std::unique_lock lock(m_mutex);
    if (m_runs.empty() ||
        !m_finished.wait_for(lock, wait, [this] { return m_runs.front()->done; })) {
      return nullptr;
    }
    std::unique_ptr<Run> run = std::move(m_runs.front());
    m_runs.pop_front();
    return run;
  }
  std::size_t FilesDone() const { return m_filesDone; }

 private:
  // A worker takes one file at a time: the next of the run it works on, else the first of a
  // run that no one has begun, else the next of a run that another worker is on. Each worker
  // keeps to a run of its own while there are any, and none waits while another still has
  // files to take, at the end of the plan above all.
  void Work() {
    // A table of descriptors of its own (a copy of the one it starts with): every descriptor
    // that is made or closed otherwise takes the lock of the table that all threads share, and
    // a worker makes and closes two for every file. Without it, all is the same but slower.
    ::unshare(CLONE_FILES);
    CClientDoc doc;
    ArrangeFolders files;
    files.staged = m_staged;
    std::optional<std::size_t> mine;
    std::unique_lock lock(m_mutex);
    while (true) {
      m_wanted.wait(lock, [this] { return m_closing || !m_queued.empty(); });
      if (m_queued.empty()) {
        return;
      }
      auto pick = std::find_if(m_queued.begin(), m_queued.end(),
                               [&mine](const Run* run) { return run->serial == mine; });
      if (pick == m_queued.end()) {
        pick = std::find_if(m_queued.begin(), m_queued.end(),
                            [](const Run* run) { return run->taken == 0; });
      }
      if (pick == m_queued.end()) {
        pick = m_queued.begin();
      }
      Run& run = **pick;
      mine = run.serial;
      const std::size_t i = run.taken++;
      if (run.taken == run.jobs.size()) {
        m_queued.erase(pick);
      }
      lock.unlock();
      if (g_stopSignal != 0) {
        run.results[i].failure = ArrangeFailure::Interrupted;
      } else {
        run.results[i] =
            ArrangeFile(doc, files, run.jobs[i], m_options.size, m_options.outputs, m_inputs);
      }
      ++m_filesDone;
      lock.lock();
      if (++run.finished == run.jobs.size()) {
        run.done = true;
        // Only the oldest run is waited for.
        if (&run == m_runs.front().get()) {
          m_finished.notify_one();
        }
      }
    }
  }

  const ArrangeOptions& m_options;
  InputIdentities& m_inputs;
  const StagedFolder* const m_staged;
  std::mutex m_mutex;
  std::condition_variable m_wanted;
  std::condition_variable m_finished;
  std::deque<std::unique_ptr<Run>> m_runs;  // in the plan's order
  std::deque<Run*> m_queued;                // with files that no worker has taken yet
  bool m_closing = false;
  std::atomic<std::size_t> m_filesDone{0};
  std::vector<std::thread> m_workers;
};

// The number of files of the plan, for the progress bar: a walk of its own, which lists the
// folders once more but keeps nothing.
std::size_t CountFiles(const ArrangeOptions& options) {
  ArrangePlan plan(options.inputs, options.outputs);
  ArrangeJob job;
  std::size_t files = 0;
  while (plan.Next(job)) {
    ++files;
  }
  return files;
}

Summary ArrangeAll(ArrangePlan& plan, const ArrangeOptions& options, const StagedFolder* staged,
                   std::ostream& err) {
  InputIdentities inputs(options.inputs, options.outputs);
  const unsigned workerCount = std::max(1u, options.jobs);
  // Enough runs in hand that no worker waits for the next.
  const std::size_t runsAhead = 4 * std::size_t{workerCount};
  std::optional<ProgressBar> bar;
  if (options.progress) {
    bar.emplace(err, CountFiles(options));
  }
  Summary summary;
  ArrangePool pool(options, inputs, staged, workerCount);
  RunCutter runs(plan);
  bool planned = false;
  while (!planned || pool.InHand() > 0) {
    while (!planned && pool.InHand() < runsAhead && g_stopSignal == 0) {
      if (std::unique_ptr<Run> run = runs.Next()) {
        pool.Give(std::move(run));
      }
      planned = runs.Finished();
    }
    if (bar) {
      // Drawn at once, then every tenth of a second, and again after the lines of a report.
      bar->Draw(pool.FilesDone());
    }
    const std::unique_ptr<Run> run = pool.TakeOldest(std::chrono::milliseconds(100));
    if (run == nullptr) {
      planned = planned || (g_stopSignal != 0 && pool.InHand() == 0);
      continue;
    }
    if (bar && std::any_of(run->results.begin(), run->results.end(), IsNamed)) {
      bar->Clear();
    }
    for (std::size_t i = 0; i < run->jobs.size(); ++i) {
      Report(run->jobs[i], run->results[i], summary, err);
    }
  }
  if (bar) {
    bar->Clear();
  }
  // A stopped run names how many files it did not take, the ones not planned yet among them.
  if (g_stopSignal != 0) {
    summary.notTaken += runs.CountRest();
  }
  return summary;
}

// An output folder that does not exist yet is built under a private name beside it, unless it
// would lie below an input folder, whose walk would then find it.
std::optional<StagedFolder> StageOutputFolder(const ArrangeOptions& options) {
  if (!options.outputs.folder || options.outputs.file) {
    return std::nullopt;
  }
  std::error_code ec;
  const std::string folder = fs::weakly_canonical(*options.outputs.folder, ec).string() + '/';
  if (ec) {
    return std::nullopt;
  }
  for (const std::string& input : options.inputs) {
    if (fs::is_directory(input, ec)) {
      const std::string inputFolder = fs::canonical(input, ec).string();
      if (ec || folder.starts_with(inputFolder == "/" ? inputFolder : inputFolder + '/')) {
        return std::nullopt;
      }
    }
  }
  return StagedFolder::Make(*options.outputs.folder);
}

}  // namespace

int RunArrange(const ArrangeOptions& options, std::ostream& out, std::ostream& err) {
  const auto start = std::chrono::steady_clock::now();
  ArrangePlan plan(options.inputs, options.outputs);
  if (!plan.Error().empty()) {
    err << "kavo-tool arrange: " << plan.Error() << '\n';
    return kUsageError;
  }
  const StopSignals stopSignals;
  std::optional<StagedFolder> staged = StageOutputFolder(options);
  const Summary summary = ArrangeAll(plan, options, staged ? &*staged : nullptr, err);
  FileError error;
  const bool named = !staged || staged->Finish(error);
  if (!named) {
    err << "kavo-tool arrange: the output folder " << ShownFileName(*options.outputs.folder)
        << " cannot take its name: " << DescribeFileError(error) << "; the arranged files are in "
        << ShownFileName(staged->Path()) << '\n';
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  char time[32];
  std::snprintf(time, sizeof time, "%.2f s", seconds.count());
  out << "games arranged: " << summary.games << '\n'
      << "moves: " << summary.moves << '\n'
      << "moves turned into passes: " << summary.passes << '\n'
      << "files with setup stones left out: " << summary.setupStones << '\n'
      << "files failed: " << summary.failed << '\n';
  if (summary.skipped != 0) {
    out << "files skipped: " << summary.skipped << '\n';
  }
  const int stopSignal = g_stopSignal;
  if (stopSignal != 0) {
    out << "stopped by " << (stopSignal == SIGINT ? "SIGINT" : "SIGTERM")
        << "; files not arranged: " << summary.notTaken << '\n';
  }
  out << "time: " << time << '\n';
  if (stopSignal != 0) {
    return kStoppedBySignal + stopSignal;
  }
  return summary.failed == 0 && named ? 0 : kFileFailure;
}
