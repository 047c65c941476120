#include <benchmark/benchmark.h>

#include <span>
#include <string>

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

// A file that is not UTF-8, of state.range(0) megabytes: one game whose comment is that many
// GB2312 characters, with its CA (state.range(1) 1) or without, so that every character set is
// tried. Reading it is linear in its length.
void BM_ReadNationalText(benchmark::State& state) {
  const auto megabytes = static_cast<std::size_t>(state.range(0));
  const bool named = state.range(1) == 1;
  std::string text = named ? "(;CA[GB2312]PB[\xB9\xC5\xC1\xA6];B[pd]C[" : "(;PB[\xB9\xC5];B[pd]C[";
  while (text.size() < (megabytes << 20)) {
    // "黑中盘胜，", in GB2312.
    text += "\xBA\xDA\xD6\xD0\xC5\xCC\xCA\xA4\xA3\xAC";
  }
  text += "];W[dp])";
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadSgf(bytes));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadNationalText)
    ->ArgsProduct({{1, 4, 16}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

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
