#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "long_game.h"
#include "play/client_play.h"
#include "play/move_outlook.h"

namespace {

constexpr int32_t kGameLength = 1100;
constexpr uint32_t kGameSeed = 2026;

const MoveRecord& Game() {
  static const MoveRecord game = LongRandomGame(kGameLength, kGameSeed);
  return game;
}

// A document on the 19-line board holding the first `length` moves of the game, stepped to
// move `at` from the start.
void LoadGame(CClientPlay& play, int32_t length, int32_t at) {
  CClientDoc& doc = play.Doc();
  play.OnBoardSize(BoardSize::Lines19);
  doc.ImportMoves(Game().Entries().first(static_cast<std::size_t>(length)));
  doc.RunToEnd();
  while (doc.GetMoveCount() > at) {
    doc.StepBack();
  }
}

template <typename Fn>
double Seconds(Fn fn) {
  const auto start = std::chrono::steady_clock::now();
  fn();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A left click, with every test and the placement, as move n + 1 of the long game; the click
// is taken back by a step back outside the measured time, so each click meets the same
// position. The first click after loading replays the record once for the ko test (measured
// by BM_FirstClickAtMove); the clicks measured here come after it.
void BM_ClickAtMove(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  CClientDoc doc;
  CClientPlay play(doc);
  LoadGame(play, n + 1, n);
  const Point p = Game()[static_cast<std::size_t>(n)];
  play.OnLButtonDown(p);
  play.OnStepBack();
  for (auto _ : state) {
    state.SetIterationTime(Seconds([&] { play.OnLButtonDown(p); }));
    if (doc.GetMoveCount() != n + 1) {
      state.SkipWithError("the click was refused");
      break;
    }
    play.OnStepBack();
  }
}
BENCHMARK(BM_ClickAtMove)->Arg(100)->Arg(300)->Arg(1000)->UseManualTime()->Iterations(200);

// The first click after the game was loaded and stepped to move n.
void BM_FirstClickAtMove(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  const Point p = Game()[static_cast<std::size_t>(n)];
  for (auto _ : state) {
    CClientDoc doc;
    CClientPlay play(doc);
    LoadGame(play, n + 1, n);
    state.SetIterationTime(Seconds([&] { play.OnLButtonDown(p); }));
  }
}
BENCHMARK(BM_FirstClickAtMove)->Arg(100)->Arg(1000)->UseManualTime()->Iterations(20);

void BM_StepBackAtMove(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  CClientDoc doc;
  CClientPlay play(doc);
  LoadGame(play, n + 1, n);
  for (auto _ : state) {
    state.SetIterationTime(Seconds([&] { play.OnStepBack(); }));
    play.OnStepForward();
  }
}
BENCHMARK(BM_StepBackAtMove)->Arg(100)->Arg(300)->Arg(1000)->UseManualTime()->Iterations(200);

void BM_StepForwardAtMove(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  CClientDoc doc;
  CClientPlay play(doc);
  LoadGame(play, n + 1, n);
  for (auto _ : state) {
    state.SetIterationTime(Seconds([&] { play.OnStepForward(); }));
    play.OnStepBack();
  }
}
BENCHMARK(BM_StepForwardAtMove)->Arg(100)->Arg(300)->Arg(1000)->UseManualTime()->Iterations(200);

// An undo of the click that made move n + 1 of the long game, and its redo: each brings back a
// whole state of the document. The other one of the pair runs outside the measured time.
void BM_UndoAtMove(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  CClientDoc doc;
  CClientPlay play(doc);
  LoadGame(play, n + 1, n);
  play.OnLButtonDown(Game()[static_cast<std::size_t>(n)]);
  for (auto _ : state) {
    state.SetIterationTime(Seconds([&] { play.OnEditUndo(); }));
    if (doc.GetMoveCount() != n) {
      state.SkipWithError("nothing was undone");
      break;
    }
    play.OnEditRedo();
  }
}
BENCHMARK(BM_UndoAtMove)->Arg(100)->Arg(1000)->UseManualTime()->Iterations(200);

void BM_RedoAtMove(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  CClientDoc doc;
  CClientPlay play(doc);
  LoadGame(play, n + 1, n);
  play.OnLButtonDown(Game()[static_cast<std::size_t>(n)]);
  play.OnEditUndo();
  for (auto _ : state) {
    state.SetIterationTime(Seconds([&] { play.OnEditRedo(); }));
    if (doc.GetMoveCount() != n + 1) {
      state.SkipWithError("nothing was redone");
      break;
    }
    play.OnEditUndo();
  }
}
BENCHMARK(BM_RedoAtMove)->Arg(100)->Arg(1000)->UseManualTime()->Iterations(200);

// The points a click would refuse, asked before every redraw, at move n + 1 of the long game on
// the 19-line board; each ask judges every empty point. The first ask after loading replays the
// record once for the ko test, as the first click does; the asks measured here come after it.
void BM_ForbiddenPointsAtMove(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  CClientDoc doc;
  CClientPlay play(doc);
  LoadGame(play, n, n);
  benchmark::DoNotOptimize(ForbiddenPoints(play));
  for (auto _ : state) {
    std::vector<RefusedPoint> refused;
    state.SetIterationTime(Seconds([&] { refused = ForbiddenPoints(play); }));
    benchmark::DoNotOptimize(refused);
  }
}
BENCHMARK(BM_ForbiddenPointsAtMove)
    ->Arg(100)
    ->Arg(200)
    ->Arg(300)
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(200);

// The same right after a step, which a redraw follows at once.
void BM_ForbiddenPointsAfterStep(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  CClientDoc doc;
  CClientPlay play(doc);
  LoadGame(play, n + 1, n);
  for (auto _ : state) {
    play.OnStepForward();
    std::vector<RefusedPoint> refused;
    state.SetIterationTime(Seconds([&] { refused = ForbiddenPoints(play); }));
    benchmark::DoNotOptimize(refused);
    play.OnStepBack();
  }
}
BENCHMARK(BM_ForbiddenPointsAfterStep)->Arg(200)->UseManualTime()->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
