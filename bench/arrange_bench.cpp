/*
 * Times two stages of handling stored games: arranging records that are already parsed, and
 * parsing SGF bytes that are already in memory. Both fetch their input from a cache before the
 * timed loop starts, so reading the disk is not measured. Each benchmark reports its work as a
 * rate, and main adds the games folder to the report's context before running them.
 */
#include <benchmark/benchmark.h>

#include "arrangement/arrangement.h"
#include "document/client_doc.h"
#include "sgf/sgf_reader.h"
#include "sgf_games.h"

namespace {

// The arrangement of every already-read game on one thread: games and moves per second.
void BM_ArrangeGames(benchmark::State& state) {
  const std::vector<MoveRecord>& games = GameRecords();
  CClientDoc doc;
  doc.SetBoardSize(BoardSize::Lines19);
  int64_t moves = 0;
  for (auto _ : state) {
    for (const MoveRecord& game : games) {
      doc.ReplaceRecord(game);
      benchmark::DoNotOptimize(ArrangeGoRecord(doc).passesMade);
      // Summed inside the loop, so the total already covers all iterations, while the games count
      // below is multiplied by them: 3 iterations over 100 games make 300.
      moves += static_cast<int64_t>(game.GetSize());
    }
  }
  state.counters["games/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(games.size()),
      benchmark::Counter::kIsRate);
  state.counters["moves/s"] =
      benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ArrangeGames)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Parsing alone: the SGF reader over the bytes of every file already in memory.
void BM_ParseFiles(benchmark::State& state) {
  const auto& files = GameFiles();
  for (auto _ : state) {
    for (const auto& bytes : files) {
      benchmark::DoNotOptimize(ReadSgf(bytes));
    }
  }
  state.counters["files/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(files.size()),
      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ParseFiles)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::AddCustomContext("games", GamesFolder().string());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
