// The core's speed compiled to WebAssembly, run in Node by bench/web_bench.mjs: the loops of
// BM_ClickAtMove and BM_ArrangeGames over the same game and the same files, so that their
// figures stand beside the native ones.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "arrangement/arrangement.h"
#include "document/record_file.h"
#include "long_game.h"
#include "play/client_play.h"
#include "player/count.h"
#include "player/kavo_player.h"
#include "player/playout.h"
#include "sgf_games.h"

namespace {

using Clock = std::chrono::steady_clock;

double MicrosSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The click_bench game: the same length and seed.
const MoveRecord& Game() {
  static const MoveRecord game = LongRandomGame(1100, 2026);
  return game;
}

// The mean time of a left click as move n + 1, as BM_ClickAtMove measures it: each click taken
// back by a step back outside the measured time, after a first click that replays the record
// for the ko test.
double ClickAtMoveMicros(int32_t n, int32_t iterations) {
  CClientDoc doc;
  CClientPlay play(doc);
  play.OnBoardSize(BoardSize::Lines19);
  doc.ImportMoves(Game().Entries().first(static_cast<std::size_t>(n) + 1));
  doc.RunToEnd();
  doc.StepBack();
  const Point p = Game()[static_cast<std::size_t>(n)];
  play.OnLButtonDown(p);
  play.OnStepBack();
  double total = 0;
  for (int32_t i = 0; i < iterations; ++i) {
    const Clock::time_point start = Clock::now();
    play.OnLButtonDown(p);
    total += MicrosSince(start);
    if (doc.GetMoveCount() != n + 1) {
      return -1;
    }
    play.OnStepBack();
  }
  return total / iterations;
}

// The record file of the click_bench game's first `moves` moves, for the page's module.
emscripten::val GameRecordFile(int32_t moves) {
  MoveRecord record;
  for (int32_t i = 0; i < moves; ++i) {
    record.Append(Game()[static_cast<std::size_t>(i)]);
  }
  const std::vector<uint8_t> bytes = StoreRecord(record);
  return emscripten::val::global("Uint8Array")
      .new_(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

// Arranges every already-read game of the folder `rounds` times on one thread, as
// BM_ArrangeGames does, and gives the number of games arranged; the caller times it by the
// process's time on the processor, as Google Benchmark's rates are.
double ArrangeGames(const std::string& folder, int32_t rounds) {
  setenv("KAVO_BENCH_GAMES", folder.c_str(), 1);
  const std::vector<MoveRecord>& games = GameRecords();
  CClientDoc doc;
  doc.SetBoardSize(BoardSize::Lines19);
  double arranged = 0;
  for (int32_t round = 0; round < rounds; ++round) {
    for (const MoveRecord& game : games) {
      doc.ReplaceRecord(game);
      arranged += ArrangeGoRecord(doc).passesMade >= 0 ? 1 : 0;
    }
  }
  return arranged;
}

// Light playouts from the empty board, as BM_PlayoutsFromEmptyBoard runs them; the caller
// times them by the process's time on the processor.
double RunPlayouts(int32_t lines, int32_t playouts) {
  const PlayoutBoard empty(static_cast<BoardSize>(lines));
  PlayerRandom random(1);
  AmafMarks marks;
  double black = 0;
  for (int32_t i = 0; i < playouts; ++i) {
    PlayoutBoard board = empty;
    marks.Clear();
    black += RunPlayout(board, random, kDefaultKomi, marks, 0);
  }
  return black;
}

// A whole search of the first move on the empty board, as BM_SearchFirstMove runs it.
int32_t SearchFirstMove(int32_t lines, int32_t playouts) {
  CClientDoc doc;
  doc.SetBoardSize(static_cast<BoardSize>(lines));
  doc.OnNewDocument();
  PlayerSettings settings;
  settings.playouts = playouts;
  KavoPlayer player(settings);
  return player.ChooseMove(doc).point.x;
}

}  // namespace

EMSCRIPTEN_BINDINGS(kavo_bench) {
  emscripten::function("clickAtMoveMicros", &ClickAtMoveMicros);
  emscripten::function("gameRecordFile", &GameRecordFile);
  emscripten::function("arrangeGames", &ArrangeGames);
  emscripten::function("runPlayouts", &RunPlayouts);
  emscripten::function("searchFirstMove", &SearchFirstMove);
}
