#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <random>

#include "app/main_frame.h"
#include "document/record_file.h"
#include "play/client_play.h"
#include "play/command_ids.h"

namespace {

constexpr uint32_t kMillion = 1'000'000;

enum class RecordKind : int64_t {
  // (5, 5), then (0, 0) over and over, as a damaged file can hold them: one cell written a
  // million times.
  OneCell = 0,
  // A million points anywhere on the 19-line board: a crowded board, stones written over
  // stones, captures all the time.
  RandomPoints = 1,
};

std::vector<uint8_t> RecordFile(RecordKind kind) {
  MoveRecord record;
  if (kind == RecordKind::OneCell) {
    record.SetSize(kMillion);
    record.SetAtGrow(0, {5, 5});
    return StoreRecord(record);
  }
  std::mt19937 random(2026);
  for (uint32_t i = 0; i < kMillion; ++i) {
    record.Append(
        {static_cast<int32_t>(random() % 19 + 1), static_cast<int32_t>(random() % 19 + 1)});
  }
  return StoreRecord(record);
}

// The largest resident set of the process so far, in megabytes.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

template <typename Fn>
double Seconds(Fn fn) {
  const auto start = std::chrono::steady_clock::now();
  fn();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times `run` on a record of the kind given, just opened on the 19-line board, once an
// iteration; the peak memory of the process comes with the figures.
template <typename Fn>
void TimeOnTheRecord(benchmark::State& state, Fn run) {
  const auto bytes = RecordFile(static_cast<RecordKind>(state.range(0)));
  for (auto _ : state) {
    CClientDoc doc;
    CClientPlay play(doc);
    play.OnBoardSize(BoardSize::Lines19);
    MoveRecord record;
    LoadRecord(bytes, record);
    doc.ReplaceRecord(std::move(record));
    state.SetIterationTime(Seconds([&] { run(play); }));
    if (doc.GetMoveCount() < 990'000) {
      state.SkipWithError("the record was not run through");
    }
  }
  state.counters["peak_MB"] = PeakMegabytes();
}

// A benchmark over both kinds of record.
benchmark::internal::Benchmark* OnBothRecords(benchmark::internal::Benchmark* benchmark) {
  return benchmark->Arg(static_cast<int64_t>(RecordKind::OneCell))
      ->Arg(static_cast<int64_t>(RecordKind::RandomPoints))
      ->ArgName("kind")
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

// "前进到终局" on a record of a million entries.
void BM_RunToEndOfAMillionEntries(benchmark::State& state) {
  TimeOnTheRecord(state, [](CClientPlay& play) { play.OnRunToEnd(); });
}
BENCHMARK(BM_RunToEndOfAMillionEntries)->Apply([](auto* b) { OnBothRecords(b)->Iterations(3); });

// A million single steps forward from the start, as `kavo-tool show --move 1000000` takes them,
// then a thousand steps back.
void BM_StepThroughAMillionEntries(benchmark::State& state) {
  TimeOnTheRecord(state, [](CClientPlay& play) {
    while (play.Doc().CanStepForward()) {
      play.OnStepForward();
    }
    for (int i = 0; i < 1000; ++i) {
      play.OnStepBack();
    }
  });
}
BENCHMARK(BM_StepThroughAMillionEntries)->Apply([](auto* b) { OnBothRecords(b)->Iterations(1); });

// The window, offscreen: the record opened as from the command line, then "前进到终局" from
// the menu, its repaint included; the open is timed too, since it lays the record out.
void BM_WindowRunToEndOfAMillionEntries(benchmark::State& state) {
  const auto bytes = RecordFile(static_cast<RecordKind>(state.range(0)));
  QTemporaryDir dir;
  const QString path = dir.filePath("million.kvo");
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  file.close();
  for (auto _ : state) {
    CMainFrame frame;
    frame.show();
    frame.OnCommand(ID_BOARD_SIZE_19);
    state.SetIterationTime(Seconds([&] {
      frame.OpenCommandLineFile(path);
      frame.Action(ID_RUN_TO_END)->trigger();
    }));
    if (static_cast<uint32_t>(frame.Doc().GetMoveCount()) != kMillion) {
      state.SkipWithError("the run stopped early");
    }
  }
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_WindowRunToEndOfAMillionEntries)->Apply([](auto* b) {
  OnBothRecords(b)->Iterations(3);
});

}  // namespace

// Each benchmark is best run in a process of its own (--benchmark_filter), so that peak_MB is
// its own.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
