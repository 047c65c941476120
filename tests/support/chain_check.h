#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "rules/board_grid.h"
#include "rules/chain_list.h"
#include "rules/position.h"

namespace chain_check {

// Texts are streamed: GCC 12 at -O3 warns falsely about strings joined with +.
template <typename... Parts>
std::string Text(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

}  // namespace chain_check

// The chain list checked against the board, as it must stand after every action on a normal
// position:
// - every chain holds points, all on the playing area, each holding the chain's stone (black,
//   white or flower);
// - no point is listed twice, and every stone on the playing area is listed;
// - each chain is orthogonally connected, and no two chains of one state touch.
// Chains of the off-board pass cells are left out: the pass commands write those cells
// without a chain update, and no rule about a playable point ever sees them.
inline std::vector<std::string> ChainListProblems(const BoardGrid& grid, const ChainList& chains,
                                                  BoardSize size) {
  std::vector<std::string> problems;
  const auto name = [](Point p) { return chain_check::Text("(", p.x, ", ", p.y, ")"); };
  const auto index = [](Point p) { return static_cast<std::size_t>(p.x * kGridSide + p.y); };
  constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);
  std::array<int, kGridSide * kGridSide> timesListed{};
  std::array<std::size_t, kGridSide * kGridSide> chainAt{};
  chainAt.fill(kUnlisted);

  for (std::size_t c = 0; c < chains.size(); ++c) {
    const Chain& chain = chains[c];
    const std::string label = chain_check::Text("chain ", c);
    if (chain.empty()) {
      problems.push_back(chain_check::Text(label, " is empty"));
      continue;
    }
    std::size_t playable = 0;
    for (const Point& p : chain) {
      if (!BoardGrid::InGrid(p)) {
        problems.push_back(chain_check::Text(label, " lists ", name(p), ", outside the grid"));
      } else if (IsPlayable(p, size)) {
        ++playable;
      }
    }
    if (playable == 0) {
      continue;  // a chain of pass cells
    }
    if (playable != chain.size()) {
      problems.push_back(chain_check::Text(label, " mixes playable and off-board points"));
      continue;
    }
    const PointState state = grid.At(chain.front());
    if (state != kBlack && state != kWhite && state != kFlower) {
      problems.push_back(
          chain_check::Text(label, " starts at ", name(chain.front()), ", which holds ", state));
    }
    for (const Point& p : chain) {
      if (grid.At(p) != state) {
        problems.push_back(
            chain_check::Text(label, " lists ", name(p), ", which holds ", grid.At(p)));
      }
      ++timesListed[index(p)];
      if (chainAt[index(p)] == kUnlisted) {
        chainAt[index(p)] = c;
      }
    }
    // Connected: every point reachable from the first through points of the chain.
    std::vector<bool> reached(chain.size(), false);
    std::vector<std::size_t> stack{0};
    reached[0] = true;
    while (!stack.empty()) {
      const Point p = chain[stack.back()];
      stack.pop_back();
      for (const Point& n : Neighbours(p)) {
        for (std::size_t j = 0; j < chain.size(); ++j) {
          if (!reached[j] && chain[j] == n) {
            reached[j] = true;
            stack.push_back(j);
          }
        }
      }
    }
    for (std::size_t j = 0; j < chain.size(); ++j) {
      if (!reached[j]) {
        problems.push_back(chain_check::Text(label, " is not connected at ", name(chain[j])));
        break;
      }
    }
  }

  const int32_t n = LineCount(size);
  for (int32_t x = 1; x <= n; ++x) {
    for (int32_t y = 1; y <= n; ++y) {
      const Point p{x, y};
      const PointState state = grid.At(p);
      const int listed = timesListed[index(p)];
      if (state == kEmpty && listed > 0) {
        problems.push_back(chain_check::Text("empty point ", name(p), " is listed"));
      } else if (state != kEmpty && listed != 1) {
        problems.push_back(
            chain_check::Text("stone at ", name(p), " is listed ", listed, " times"));
      }
      for (const Point& q : {Point{x + 1, y}, Point{x, y + 1}}) {
        if (IsPlayable(q, size) && state != kEmpty && grid.At(q) == state &&
            chainAt[index(p)] != chainAt[index(q)]) {
          problems.push_back(chain_check::Text("touching stones ", name(p), " and ", name(q),
                                               " lie in different chains"));
        }
      }
    }
  }
  return problems;
}

inline ::testing::AssertionResult ChainsConsistent(const BoardGrid& grid, const ChainList& chains,
                                                   BoardSize size) {
  const std::vector<std::string> problems = ChainListProblems(grid, chains, size);
  if (problems.empty()) {
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult result = ::testing::AssertionFailure();
  for (const std::string& problem : problems) {
    result << problem << "\n";
  }
  return result;
}

inline ::testing::AssertionResult ChainsConsistent(const Position& position, BoardSize size) {
  return ChainsConsistent(position.m_board, position.m_chainList, size);
}
