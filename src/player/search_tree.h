#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "document/move_record.h"
#include "player/playout.h"
#include "player/playout_board.h"

class CClientDoc;

// The player's Monte-Carlo tree search over the playout board: children chosen by their win
// rate blended with the AMAF (RAVE) win rate and with priors of Go sense, a light playout from
// each new leaf, and the tree kept from move to move for the part of it that the game reached.
// One search runs on one thread; nothing in a simulation allocates but the tree's growth.
class SearchTree {
 public:
  using Cell = PlayoutBoard::Cell;

  SearchTree(uint64_t seed, double komi);

  // The document's position becomes the root. The subtree of the last search that the moves
  // played since lead to is kept when they are found in it.
  void SetRoot(const CClientDoc& doc);
  // Runs simulations until `playouts` more have run or the deadline has passed.
  void Run(int64_t playouts, std::optional<std::chrono::steady_clock::time_point> deadline);

  struct Choice {
    Cell move;
    int64_t visits;
    double winRate;  // for the side to move at the root
  };
  // The root's children, most visited first.
  std::vector<Choice> RootChoices() const;
  const PlayoutBoard& RootBoard() const { return m_rootBoard; }
  // Simulations run since the root was set, and those kept with the subtree.
  int64_t RootVisits() const;

 private:
  struct Node {
    Cell move = PlayoutBoard::kNoCell;
    int32_t firstChild = -1;
    int32_t childCount = 0;
    int32_t realVisits = 0;
    // Visits and wins with the priors in them; wins of the side that made the move.
    float visits = 0;
    float wins = 0;
    float amafVisits = 0;
    float amafWins = 0;
  };

  void Simulate();
  int32_t SelectChild(const Node& node) const;
  void Expand(int32_t index, PlayoutBoard& board);
  void Prior(Node& child, PlayoutBoard& board, Cell c);
  // Copies the subtree under `index` into a new pool as its root.
  void KeepSubtree(int32_t index);

  PlayerRandom m_random;
  double m_komi;
  PlayoutBoard m_rootBoard{BoardSize::Lines9};
  std::vector<MoveEntry> m_rootRecord;
  std::vector<Node> m_nodes;
  std::vector<int32_t> m_path;
  AmafMarks m_marks;
  int32_t m_expandAfter = 2;
};
