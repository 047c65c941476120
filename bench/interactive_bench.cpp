// Every interactive operation at moves 100, 300, 1000 and 3000 of a long game, in Kavo and in
// the straightforward reference side by side: warm, as a player repeats it, and as the first
// operation after opening the game or after a jump.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "document/record_file.h"
#include "files/file_io.h"
#include "long_game.h"
#include "play/client_play.h"
#include "reference/reference_play.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kLengths[] = {100, 300, 1000, 3000};
// The moves after move n that the steps forward meet.
constexpr int32_t kAhead = 10;
constexpr uint32_t kGameSeed = 2026;

const MoveRecord& TheGame() {
  static const MoveRecord game = LongRandomGame(3000 + kAhead + 1, kGameSeed);
  return game;
}

// The folder of the record files, removed at the end.
const fs::path& RecordFolder() {
  static const fs::path folder =
      fs::temp_directory_path() / ("kavo-bench-" + std::to_string(::getpid()));
  return folder;
}

// The game's first `length` moves as a record file, written once.
const std::string& RecordFile(int32_t length) {
  static std::map<int32_t, std::string> files;
  std::string& path = files[length];
  if (path.empty()) {
    MoveRecord record;
    for (int32_t i = 0; i < length; ++i) {
      record.Append(TheGame()[static_cast<std::size_t>(i)]);
    }
    fs::create_directories(RecordFolder());
    path = (RecordFolder() / ("game-" + std::to_string(length) + ".kvo")).string();
    WriteFileAtomically(path, StoreRecord(record));
  }
  return path;
}

// The program's click and commands, and the reference's, behind one face.
struct KavoGame {
  CClientDoc doc;
  CClientPlay play{doc};
  int32_t MoveCount() const { return doc.GetMoveCount(); }
};

struct ReferenceGame {
  reference::ReferencePlay play;
  int32_t MoveCount() const { return play.m_doc.m_nMoveCount; }
};

template <typename Fn>
double Seconds(Fn fn) {
  const auto start = std::chrono::steady_clock::now();
  fn();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A game opened on the 19-line board from the record of its first `length` moves.
template <typename Game>
std::unique_ptr<Game> Opened(int32_t length) {
  auto game = std::make_unique<Game>();
  game->play.OnBoardSize(BoardSize::Lines19);
  game->play.OnFileOpen(RecordFile(length));
  return game;
}

// Opened with kAhead moves more than n, run to the end and stepped back to move n.
template <typename Game>
std::unique_ptr<Game> AtMove(int32_t n) {
  auto game = Opened<Game>(n + kAhead);
  game->play.OnRunToEnd();
  game->play.OnStepBackTen();
  return game;
}

// An operation at move n, repeated: `undo` brings the game back to move n outside the time.
template <typename Game>
void Warm(benchmark::State& state, int32_t n, const std::function<void(Game&)>& operation,
          const std::function<void(Game&)>& undo) {
  const auto game = AtMove<Game>(n);
  // The first one, after the jump, is not measured here.
  operation(*game);
  undo(*game);
  for (auto _ : state) {
    state.SetIterationTime(Seconds([&] { operation(*game); }));
    undo(*game);
  }
  if (game->MoveCount() != n) {
    state.SkipWithError("the game did not come back to move n");
  }
}

// The first operation on a game just opened and prepared by `before`.
template <typename Game>
void First(benchmark::State& state, int32_t length, const std::function<void(Game&)>& before,
           const std::function<void(Game&)>& operation) {
  for (auto _ : state) {
    const auto game = Opened<Game>(length);
    before(*game);
    state.SetIterationTime(Seconds([&] { operation(*game); }));
  }
}

// The game's next move as a click: move n + 1, which cuts the record after it.
template <typename Game>
void ClickNext(Game& game) {
  game.play.OnLButtonDown(TheGame()[static_cast<std::size_t>(game.MoveCount())]);
}

template <typename Game>
void RegisterAll(const std::string& who, int iterations) {
  const auto name = [&](const std::string& what, int32_t n) {
    return "BM_" + what + "/" + who + "/" + std::to_string(n);
  };
  const auto add = [&](const std::string& what, int32_t n, int times, auto fn) {
    benchmark::RegisterBenchmark(name(what, n).c_str(), fn)
        ->UseManualTime()
        ->Iterations(times)
        ->Unit(benchmark::kMicrosecond);
  };
  const auto nothing = [](Game&) {};
  const auto end = [](Game& g) { g.play.OnRunToEnd(); };
  for (const int32_t n : kLengths) {
    // After the first click the record holds n + 1 moves, and a step back makes it the same
    // game at move n again.
    add("Click", n, iterations, [n](benchmark::State& state) {
      Warm<Game>(state, n, ClickNext<Game>, [](Game& g) { g.play.OnStepBack(); });
    });
    add("StepBack", n, iterations, [n](benchmark::State& state) {
      Warm<Game>(
          state, n, [](Game& g) { g.play.OnStepBack(); }, [](Game& g) { g.play.OnStepForward(); });
    });
    add("StepForward", n, iterations, [n](benchmark::State& state) {
      Warm<Game>(
          state, n, [](Game& g) { g.play.OnStepForward(); }, [](Game& g) { g.play.OnStepBack(); });
    });
    add("BackTen", n, iterations, [n](benchmark::State& state) {
      Warm<Game>(
          state, n, [](Game& g) { g.play.OnStepBackTen(); },
          [](Game& g) { g.play.OnStepForwardTen(); });
    });
    add("ForwardTen", n, iterations, [n](benchmark::State& state) {
      Warm<Game>(
          state, n, [](Game& g) { g.play.OnStepForwardTen(); },
          [](Game& g) { g.play.OnStepBackTen(); });
    });
    add("Start", n, iterations, [n](benchmark::State& state) {
      Warm<Game>(
          state, n, [](Game& g) { g.play.OnRewindToStart(); },
          [](Game& g) {
            g.play.OnRunToEnd();
            g.play.OnStepBackTen();
          });
    });
    // From the start to the end of a game of n moves that has been run through before.
    add("End", n, iterations, [n](benchmark::State& state) {
      const auto game = Opened<Game>(n);
      game->play.OnRunToEnd();
      game->play.OnRewindToStart();
      for (auto _ : state) {
        state.SetIterationTime(Seconds([&] { game->play.OnRunToEnd(); }));
        game->play.OnRewindToStart();
      }
    });
    // Opening itself, which lays the record out for the jumps after it.
    add("Open", n, 20, [n](benchmark::State& state) {
      const std::string& path = RecordFile(n);
      for (auto _ : state) {
        auto game = std::make_unique<Game>();
        game->play.OnBoardSize(BoardSize::Lines19);
        state.SetIterationTime(Seconds([&] { game->play.OnFileOpen(path); }));
      }
    });
    add("EndAfterOpening", n, 20,
        [n, nothing, end](benchmark::State& state) { First<Game>(state, n, nothing, end); });
    add("FirstClickAfterEnd", n, 20,
        [n, end](benchmark::State& state) { First<Game>(state, n, end, ClickNext<Game>); });
    add("FirstStepBackAfterEnd", n, 20, [n, end](benchmark::State& state) {
      First<Game>(state, n, end, [](Game& g) { g.play.OnStepBack(); });
    });
    add("FirstBackTenAfterEnd", n, 20, [n, end](benchmark::State& state) {
      First<Game>(state, n, end, [](Game& g) { g.play.OnStepBackTen(); });
    });
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  RegisterAll<KavoGame>("kavo", 200);
  RegisterAll<ReferenceGame>("reference", 20);
  benchmark::AddCustomContext("game", "a random game of 3011 moves on 19 lines");
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(RecordFolder());
  return 0;
}
