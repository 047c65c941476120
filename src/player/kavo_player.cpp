#include "player/kavo_player.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "document/client_doc.h"
#include "player/search_tree.h"

int64_t PlayoutsOfLevel(int32_t level) {
  const int32_t clamped = std::clamp(level, PlayerSettings::kMinLevel, PlayerSettings::kMaxLevel);
  return int64_t{500} << (clamped - 1);
}

KavoPlayer::KavoPlayer(const PlayerSettings& settings) : m_settings(settings) {
  const int32_t threads = std::max(1, settings.threads);
  for (int32_t i = 0; i < threads; ++i) {
    m_trees.push_back(std::make_unique<SearchTree>(
        settings.seed + static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ULL, settings.komi));
  }
}

KavoPlayer::~KavoPlayer() = default;

PlayerMove KavoPlayer::ChooseMove(CClientDoc& doc, bool mayConvert) {
  // After the other side's pass a pass ends the game as it stands: a sure win when the count
  // says so, whatever the search would add to it.
  const int64_t moves = doc.GetMoveCount();
  if (moves > 0 &&
      !IsPlayable(doc.GetMoves()[static_cast<std::size_t>(moves - 1)], doc.GetBoardSize())) {
    const double margin = CountBoard(doc.GetBoard(), doc.GetBoardSize(), m_settings.komi).Margin();
    const bool blackMoves = (moves + 1) % 2 != 0;
    if (blackMoves ? margin > 0 : margin < 0) {
      PlayerMove pass;
      pass.pass = true;
      pass.winRate = 1;
      return pass;
    }
  }
  std::optional<std::chrono::steady_clock::time_point> deadline;
  int64_t playouts = m_settings.playouts.value_or(PlayoutsOfLevel(m_settings.level));
  if (m_settings.seconds && !m_settings.playouts) {
    deadline = std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                   std::chrono::duration<double>(*m_settings.seconds));
    playouts = INT64_MAX;
  }
  const auto threads = static_cast<int64_t>(m_trees.size());
  // The visits kept with the tree are not this move's playouts.
  std::vector<int64_t> keptVisits;
  for (const auto& tree : m_trees) {
    tree->SetRoot(doc);
    keptVisits.push_back(tree->RootVisits());
  }
  if (threads == 1) {
    m_trees[0]->Run(playouts, deadline);
  } else {
    std::vector<std::thread> workers;
    for (int64_t i = 0; i < threads; ++i) {
      // The budget is shared out; the first threads take what does not divide evenly.
      const int64_t share =
          playouts == INT64_MAX ? playouts : playouts / threads + (i < playouts % threads);
      workers.emplace_back(
          [&, i, share] { m_trees[static_cast<std::size_t>(i)]->Run(share, deadline); });
    }
    for (std::thread& worker : workers) {
      worker.join();
    }
  }

  // The threads' visits and wins summed by move, most visited first.
  struct Sum {
    int64_t visits = 0;
    double wins = 0;
  };
  std::map<SearchTree::Cell, Sum> sums;
  PlayerMove chosen;
  for (std::size_t i = 0; i < m_trees.size(); ++i) {
    const auto& tree = m_trees[i];
    chosen.playouts += tree->RootVisits() - keptVisits[i];
    for (const SearchTree::Choice& choice : tree->RootChoices()) {
      Sum& sum = sums[choice.move];
      sum.visits += choice.visits;
      sum.wins += choice.winRate * static_cast<double>(choice.visits);
    }
  }
  std::vector<std::pair<SearchTree::Cell, Sum>> ranked(sums.begin(), sums.end());
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.second.visits > b.second.visits; });

  PlayoutBoard board = m_trees[0]->RootBoard();
  for (const auto& [move, sum] : ranked) {
    chosen.winRate = sum.visits > 0 ? sum.wins / static_cast<double>(sum.visits) : 0.5;
    if (move == PlayoutBoard::kPass) {
      chosen.pass = true;
      return chosen;
    }
    bool converts = false;
    board.IsLegal(move, converts);
    if (converts && !mayConvert) {
      continue;
    }
    const Point point = PlayoutBoard::PointOf(move);
    // The one verdict, on the document itself, has the last word.
    if (doc.Judge(point, converts) == MoveVerdict::Allowed) {
      chosen.point = point;
      chosen.convert = converts;
      return chosen;
    }
  }
  chosen.pass = true;
  return chosen;
}
