/*
 * Plays a series of games between two players on several threads and sums up the result for the
 * first one. The player words are parsed and the folder made before a thread starts, so bad
 * arguments cost no games. Workers then draw game numbers from a shared counter and store what
 * they play in that game's own slot. After all threads are joined, one pass in game order builds
 * the report, so its order does not depend on which game ended first.
 */
#include "tool/match_command.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "document/client_doc.h"
#include "player/match_game.h"
#include "tool/exit_status.h"
#include "tool/match_players.h"

namespace {

// Filled by the one worker that plays the game and read after the join. An empty recordPath means
// that no record was asked for, an empty writeError that no write failed.
struct GameOutcome {
  MatchGame game;
  bool firstIsBlack = true;
  std::string recordPath;
  std::string writeError;
};

// The record of a game as a ".kvo" file in the folder, named by its number.
std::string WriteRecord(const std::filesystem::path& folder, int32_t number,
                        const MoveRecord& record, BoardSize size, std::string& error) {
  std::array<char, 32> name{};
  // The number is padded to three digits so that names sort in order up to game 999: 7 gives
  // game-007.kvo and 1000 gives game-1000.kvo.
  std::snprintf(name.data(), name.size(), "game-%03d.kvo", number);
  const std::string path = (folder / name.data()).string();
  CClientDoc doc;
  doc.SetBoardSize(size);
  doc.ReplaceRecord(record);
  if (const std::optional<UserMessage> message = doc.OnSaveDocument(path)) {
    // The reason is preferred because the caller already prints "cannot write" and the path; the
    // full text serves only when there is no reason.
    error = message->reason.empty() ? message->text : message->reason;
  }
  return path;
}

// The first player's share of wins with its 95 % interval (Wilson's), in percent.
struct Share {
  double percent;
  double low;
  double high;
};
Share WinShare(double wins, double games) {
  if (games == 0) {
    return {0, 0, 0};
  }
  constexpr double z = 1.96;
  const double p = wins / games;
  const double centre = (p + z * z / (2 * games)) / (1 + z * z / games);
  const double half =
      z * std::sqrt(p * (1 - p) / games + z * z / (4 * games * games)) / (1 + z * z / games);
  return {100 * p, 100 * std::max(0.0, centre - half), 100 * std::min(1.0, centre + half)};
}

std::string Fixed(double value, int digits) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "%.*f", digits, value);
  return text.data();
}

}  // namespace

int RunMatch(const MatchOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<MatchPlayerChoice> first = ParseMatchPlayer(options.first);
  const std::optional<MatchPlayerChoice> second = ParseMatchPlayer(options.second);
  for (const auto& [choice, word] :
       {std::pair{first, options.first}, std::pair{second, options.second}}) {
    if (!choice) {
      err << "kavo-tool match: player \"" << word
          << "\": a level of kavo must be a whole number from 1 to 10\n";
      return kUsageError;
    }
  }
  if (options.outDir) {
    std::error_code error;
    // A folder that exists already is no error for create_directories, so a run may write into an
    // old one.
    std::filesystem::create_directories(*options.outDir, error);
    if (error) {
      err << "kavo-tool match: cannot make the folder " << *options.outDir << ": "
          << error.message() << '\n';
      return kFileFailure;
    }
  }

  std::mutex complaints;
  // Players in several threads may complain at once. The lock keeps each line whole, and every use
  // of err while the workers run must go through it.
  const auto complain = [&](const std::string& text) {
    const std::lock_guard lock(complaints);
    err << "kavo-tool match: " << text << '\n';
  };
  // The slots are all made before the threads start, so the vector never moves, and no two workers
  // touch the same element. That is why storing an outcome needs no lock.
  std::vector<GameOutcome> outcomes(static_cast<std::size_t>(options.games));
  std::atomic<int32_t> next{0};
  const auto start = std::chrono::steady_clock::now();
  const auto work = [&] {
    // Each fetch of the counter gives a number to one worker only. A slow game holds up just its
    // own thread while the others go on.
    for (int32_t i = next++; i < options.games; i = next++) {
      GameOutcome& outcome = outcomes[static_cast<std::size_t>(i)];
      // Colours alternate, so the first player has black in games 1, 3, 5 and so on. An even
      // number of games gives both players black equally often.
      outcome.firstIsBlack = i % 2 == 0;
      MatchPlayerSetup setup{.size = options.size,
                             .playouts = options.playouts,
                             .seconds = options.seconds,
                             .komi = options.komi,
                             .seed = options.seed + static_cast<uint64_t>(i),
                             .threads = options.threads,
                             .engineTimeout = options.engineTimeout,
                             .complain = complain};
      const std::unique_ptr<GamePlayer> a = MakeMatchPlayer(*first, setup);
      // The second player gets a seed far from the first one's, so two equal players do not draw
      // the same random numbers. The sum is unsigned and may wrap. The game itself is given this
      // second seed.
      setup.seed += 0x5851F42D4C957F2DULL;
      const std::unique_ptr<GamePlayer> b = MakeMatchPlayer(*second, setup);
      GamePlayer& black = outcome.firstIsBlack ? *a : *b;
      GamePlayer& white = outcome.firstIsBlack ? *b : *a;
      outcome.game = PlayMatchGame(options.size, options.komi, black, white, setup.seed);
      if (options.outDir) {
        outcome.recordPath = WriteRecord(*options.outDir, i + 1, outcome.game.record, options.size,
                                         outcome.writeError);
      }
    }
  };
  std::vector<std::thread> workers;
  // The count starts at 1 because this thread works too: 4 jobs start 3 threads. With 8 jobs and 3
  // games only 2 are started, as more would find nothing to play.
  for (int32_t j = 1; j < std::min(options.jobs, options.games); ++j) {
    workers.emplace_back(work);
  }
  work();
  for (std::thread& worker : workers) {
    worker.join();
  }
  // Wall time of the whole series, taken after the joins, so the speeds below grow with the number
  // of jobs.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  double firstWins = 0;
  double secondWins = 0;
  double marginSum = 0;
  int64_t moves = 0;
  bool writeFailed = false;
  nlohmann::ordered_json games = nlohmann::ordered_json::array();
  std::string lines;
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    const GameOutcome& o = outcomes[i];
    const double margin = o.game.count.Margin();
    // The first player's margin: black's, or white's when it took white.
    const double own = o.firstIsBlack ? margin : -margin;
    // An equal count gives half a win to each side, so the two sums always add up to the number of
    // games.
    firstWins += own > 0 ? 1 : own == 0 ? 0.5 : 0;
    secondWins += own < 0 ? 1 : own == 0 ? 0.5 : 0;
    marginSum += own;
    moves += o.game.moves;
    const std::string& black = o.firstIsBlack ? options.first : options.second;
    const std::string& white = o.firstIsBlack ? options.second : options.first;
    const std::string result = ResultText(o.game.count);
    if (!o.writeError.empty()) {
      // A record that could not be written does not stop the report. The games still count, and
      // only the exit status tells of the failure at the end.
      writeFailed = true;
      err << "kavo-tool match: cannot write " << o.recordPath << ": " << o.writeError << '\n';
    }
    nlohmann::ordered_json game = {{"game", i + 1},
                                   {"black", black},
                                   {"white", white},
                                   {"moves", o.game.moves},
                                   {"replaced", o.game.replaced},
                                   {"count",
                                    {{"black", o.game.count.black},
                                     {"white", o.game.count.white},
                                     {"komi", o.game.count.komi},
                                     {"result", result}}}};
    if (!o.recordPath.empty()) {
      game["record"] = o.recordPath;
    }
    games.push_back(game);
    lines += "game " + std::to_string(i + 1) + ": black " + black + ", white " + white + ": " +
             result + " (" + std::to_string(o.game.count.black) + " : " +
             std::to_string(o.game.count.white) + "), " + std::to_string(o.game.moves) + " moves" +
             (o.recordPath.empty() ? "" : ", " + o.recordPath) + "\n";
  }
  const auto played = static_cast<double>(outcomes.size());
  const Share share = WinShare(firstWins, played);
  const double meanMargin = played > 0 ? marginSum / played : 0;
  const double gamesPerSecond = seconds > 0 ? played / seconds : 0;
  const double movesPerSecond = seconds > 0 ? static_cast<double>(moves) / seconds : 0;
  if (options.json) {
    out << nlohmann::ordered_json{{"players", {options.first, options.second}},
                                  {"size", LineCount(options.size)},
                                  {"komi", options.komi},
                                  {"games", games},
                                  {"wins", {firstWins, secondWins}},
                                  {"first_win_percent", share.percent},
                                  {"first_win_interval", {share.low, share.high}},
                                  {"mean_result", meanMargin},
                                  {"games_per_second", gamesPerSecond},
                                  {"moves_per_second", movesPerSecond}}
               .dump(2)
        << '\n';
  } else {
    out << lines;
    out << "wins: " << options.first << " " << firstWins << ", " << options.second << " "
        << secondWins << " of " << outcomes.size() << " games\n";
    out << options.first << " won " << Fixed(share.percent, 1) << " % (95 % interval "
        << Fixed(share.low, 1) << " to " << Fixed(share.high, 1) << " %)\n";
    out << "mean result for " << options.first << ": " << (meanMargin >= 0 ? "+" : "")
        << Fixed(meanMargin, 1) << "\n";
    out << "speed: " << Fixed(gamesPerSecond, 3) << " games/s, " << Fixed(movesPerSecond, 1)
        << " moves/s\n";
  }
  return writeFailed ? kFileFailure : 0;
}
