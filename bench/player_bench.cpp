#include <benchmark/benchmark.h>

#include "document/client_doc.h"
#include "player/count.h"
#include "player/kavo_player.h"
#include "player/playout.h"

namespace {

// Light playouts from the empty board on one thread, as the search runs them from each new
// leaf: a copy of the board, the playout to two passes, Kavo's count.
void BM_PlayoutsFromEmptyBoard(benchmark::State& state) {
  const auto size = static_cast<BoardSize>(state.range(0));
  const PlayoutBoard empty(size);
  PlayerRandom random(1);
  AmafMarks marks;
  int64_t moves = 0;
  for (auto _ : state) {
    PlayoutBoard board = empty;
    marks.Clear();
    benchmark::DoNotOptimize(RunPlayout(board, random, kDefaultKomi, marks, 0));
    moves += board.MoveCount();
  }
  state.counters["playouts/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["moves/s"] =
      benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayoutsFromEmptyBoard)->ArgName("lines")->Arg(9)->Arg(19)->MinTime(2.0);

// A whole search of the first move on the empty board: the tree, its priors and the playouts.
void BM_SearchFirstMove(benchmark::State& state) {
  const auto size = static_cast<BoardSize>(state.range(0));
  constexpr int64_t kPlayouts = 4000;
  CClientDoc doc;
  doc.SetBoardSize(size);
  doc.OnNewDocument();
  for (auto _ : state) {
    PlayerSettings settings;
    settings.playouts = kPlayouts;
    KavoPlayer player(settings);
    benchmark::DoNotOptimize(player.ChooseMove(doc).point);
  }
  state.counters["playouts/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * kPlayouts), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SearchFirstMove)->ArgName("lines")->Arg(9)->Arg(19)->Unit(benchmark::kMillisecond);

// Kavo's count of a full 19-line board: every point a stone or a small region.
void BM_CountFull19(benchmark::State& state) {
  BoardGrid grid;
  ResetBoard(grid, BoardSize::Lines19);
  for (int32_t x = 1; x <= 19; ++x) {
    for (int32_t y = 1; y <= 19; ++y) {
      // Black on the left, white on the right, flower stones and single eyes between.
      const int32_t pattern = (x * 7 + y * 3) % 11;
      PointState state = x <= 9 ? kBlack : kWhite;
      if (pattern == 0) {
        state = kEmpty;
      } else if (pattern == 5) {
        state = kFlower;
      }
      grid.Set({x, y}, state);
    }
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(CountBoard(grid, BoardSize::Lines19, kDefaultKomi).black);
  }
}
BENCHMARK(BM_CountFull19);

}  // namespace

BENCHMARK_MAIN();
