#include "tool/arrange_command.h"

#include <signal.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>

#include "tool/arrange_file.h"
#include "tool/exit_status.h"
#include "tool/progress_bar.h"
#include "tool/record_input.h"
#include "tool/tool_messages.h"

namespace {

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
      return "its output " + job.output + " is an input file, which is never overwritten";
    case ArrangeFailure::OutputTaken:
      return "its output " + job.output + " is the output of an earlier input";
    case ArrangeFailure::OutputExists:
      return "its output " + ExistingOutputText(job.output, "give --force to replace it");
    case ArrangeFailure::CannotWrite:
      return WithReason("cannot write " + job.output, file.reason);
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

// Works the files off with a pool of threads, each taking the next file in turn; the results
// stand at the files' places, so nothing depends on which thread took which file.
std::vector<ArrangedFile> ArrangeAll(const std::vector<ArrangeJob>& jobs,
                                     const ArrangeOptions& options, std::ostream& err) {
  std::vector<ArrangedFile> results(jobs.size());
  InputIdentities inputs(jobs);
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  std::mutex mutex;
  std::condition_variable finished;
  const unsigned workerCount = static_cast<unsigned>(
      std::max<std::size_t>(1, std::min<std::size_t>(jobs.size(), options.jobs)));
  unsigned running = workerCount;

  // Files are taken a run at a time: neighbours in the plan share a folder, and workers that
  // create files in different folders wait less for each other in the file system.
  constexpr std::size_t kRun = 32;
  const auto work = [&] {
    CClientDoc doc;
    for (std::size_t first = next.fetch_add(kRun); first < jobs.size();
         first = next.fetch_add(kRun)) {
      const std::size_t end = std::min(first + kRun, jobs.size());
      for (std::size_t i = first; i < end; ++i) {
        if (g_stopSignal != 0) {
          results[i].failure = ArrangeFailure::Interrupted;
        } else {
          results[i] = ArrangeFile(doc, jobs[i], options.size, options.outputs, inputs);
        }
        ++done;
      }
    }
    const std::lock_guard lock(mutex);
    --running;
    finished.notify_one();
  };
  std::vector<std::thread> workers;
  for (unsigned w = 0; w < workerCount; ++w) {
    workers.emplace_back(work);
  }
  if (options.progress) {
    // Only this thread draws: at once, then every tenth of a second until the workers end.
    ProgressBar bar(err, jobs.size());
    std::unique_lock lock(mutex);
    do {
      bar.Draw(done);
    } while (
        !finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return running == 0; }));
    bar.Clear();
  }
  for (std::thread& worker : workers) {
    worker.join();
  }
  return results;
}

struct Summary {
  std::size_t games = 0;
  std::size_t moves = 0;
  std::size_t passes = 0;
  std::size_t setupStones = 0;
  std::size_t failed = 0;
  std::size_t notTaken = 0;
};

}  // namespace

int RunArrange(const ArrangeOptions& options, std::ostream& out, std::ostream& err) {
  const auto start = std::chrono::steady_clock::now();
  const ArrangePlan plan = PlanArrangement(options.inputs, options.outputs);
  if (!plan.error.empty()) {
    err << "kavo-tool arrange: " << plan.error << '\n';
    return kUsageError;
  }
  const StopSignals stopSignals;
  const std::vector<ArrangedFile> results = ArrangeAll(plan.jobs, options, err);

  Summary summary;
  for (std::size_t i = 0; i < results.size(); ++i) {
    const ArrangedFile& file = results[i];
    if (file.failure == ArrangeFailure::Interrupted) {
      ++summary.notTaken;
      continue;
    }
    if (file.failure != ArrangeFailure::None) {
      err << "kavo-tool arrange: " << plan.jobs[i].input << ": " << FailureText(plan.jobs[i], file)
          << '\n';
      ++summary.failed;
      continue;
    }
    if (file.setupStones) {
      err << "kavo-tool arrange: " << SetupStonesWarning(plan.jobs[i].input) << '\n';
      ++summary.setupStones;
    }
    ++summary.games;
    summary.moves += file.moves;
    summary.passes += file.passes;
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  char time[32];
  std::snprintf(time, sizeof time, "%.2f s", seconds.count());
  out << "games arranged: " << summary.games << '\n'
      << "moves: " << summary.moves << '\n'
      << "moves turned into passes: " << summary.passes << '\n'
      << "files with setup stones left out: " << summary.setupStones << '\n'
      << "files failed: " << summary.failed << '\n';
  const int stopSignal = g_stopSignal;
  if (stopSignal != 0) {
    out << "stopped by " << (stopSignal == SIGINT ? "SIGINT" : "SIGTERM")
        << "; files not arranged: " << summary.notTaken << '\n';
  }
  out << "time: " << time << '\n';
  if (stopSignal != 0) {
    return kStoppedBySignal + stopSignal;
  }
  return summary.failed == 0 ? 0 : kFileFailure;
}
