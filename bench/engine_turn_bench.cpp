// The program's own time per engine turn: from the human's click to the end of the engine's
// turn, less the time spent waiting for the engine's replies, against the fake engine, which
// answers at once with the first free point from A1. The turn should cost the program well
// under 5 ms; the fixed waits it once had were 400 ms alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "engine/engine_command.h"
#include "engine/gtp_process.h"
#include "play/client_play.h"

namespace {

using Clock = std::chrono::steady_clock;

// The real channel, with the time from the start of each wait until a reply is handed over
// added up: the engine's reply time as the program sees it.
class TimedChannel : public GtpChannel {
 public:
  explicit TimedChannel(std::unique_ptr<GtpChannel> inner) : m_inner(std::move(inner)) {
    m_inner->m_onReply = [this](const std::string& reply, uint64_t commandsSent) {
      m_engineTime += Clock::now() - m_mark;
      m_onReply(reply, commandsSent);
      m_mark = Clock::now();
    };
    m_inner->m_onLost = [this] { m_onLost(); };
  }

  bool SendGtpCommand(std::string_view command) override {
    return m_inner->SendGtpCommand(command);
  }
  void WaitForEvent() override {
    m_mark = Clock::now();
    m_inner->WaitForEvent();
  }
  void Abandon() override { m_inner->Abandon(); }

  Clock::duration TakeEngineTime() { return std::exchange(m_engineTime, {}); }

 private:
  std::unique_ptr<GtpChannel> m_inner;
  Clock::time_point m_mark;
  Clock::duration m_engineTime{};
};

// The first point in a random order that the rules allow the human.
std::optional<Point> HumanMove(CClientPlay& play, std::mt19937& random) {
  const int32_t lines = LineCount(play.Doc().GetBoardSize());
  std::vector<Point> points;
  for (int32_t x = 1; x <= lines; ++x) {
    for (int32_t y = 1; y <= lines; ++y) {
      points.push_back({x, y});
    }
  }
  std::shuffle(points.begin(), points.end(), random);
  for (const Point& p : points) {
    if (play.RefusalFor(p).empty()) {
      return p;
    }
  }
  return std::nullopt;
}

// Turns of games of up to half the board's points each, a new game and engine after each.
void BM_EngineTurnOverhead(benchmark::State& state) {
  CClientDoc doc;
  doc.SetBoardSize(static_cast<BoardSize>(state.range(0)));
  doc.OnNewDocument();
  CClientPlay play(doc);
  TimedChannel* channel = nullptr;
  const EngineCommand command =
      ParseEngineCommand(QString(R"("%1" /dev/null)").arg(KAVO_FAKE_GTP_ENGINE));
  play.m_startEngine = [&channel, &command]() -> std::unique_ptr<GtpChannel> {
    auto timed = std::make_unique<TimedChannel>(StartGtpProcess(command));
    channel = timed.get();
    return timed;
  };
  std::string message;
  play.m_showMessage = [&message](const UserMessage& shown) { message = shown.text; };
  play.SeedFallback(1);
  std::mt19937 humanRandom(3);
  const int32_t gameLength = LineCount(doc.GetBoardSize()) * LineCount(doc.GetBoardSize()) / 2;
  play.OnTogglePlayMode();
  double engineMs = 0;
  for (auto _ : state) {
    std::optional<Point> human = HumanMove(play, humanRandom);
    if (!human || doc.GetMoveCount() >= gameLength) {
      play.OnTogglePlayMode();
      play.OnFileNew();
      play.OnTogglePlayMode();
      human = HumanMove(play, humanRandom);
    }
    channel->TakeEngineTime();
    const Clock::time_point start = Clock::now();
    play.OnLButtonDown(*human);
    play.FinishEngineTurn();
    const Clock::duration turn = Clock::now() - start;
    if (!play.m_bClickEnabled) {
      state.SkipWithError(("the engine was lost: " + message).c_str());
      break;
    }
    const Clock::duration engine = channel->TakeEngineTime();
    engineMs += std::chrono::duration<double, std::milli>(engine).count();
    state.SetIterationTime(std::chrono::duration<double>(turn - engine).count());
  }
  // The engine's reply time per turn, beside the program's own.
  state.counters["engine_ms"] = benchmark::Counter(engineMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EngineTurnOverhead)
    ->ArgName("lines")
    ->Arg(9)
    ->Arg(19)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
