/*
 * Searches for a move by Monte Carlo tree search over nodes kept in one pool and addressed by
 * index, with the root at 0 and the children of a node side by side. SetRoot must come first: it
 * takes over the document's position, keeps the part of the old tree that still applies and gives
 * the root its children. Each simulation then descends on a copy of the root's board by the best
 * blended win rate, may expand the leaf it reaches, plays the game out and credits the result
 * along its path. The root's children, sorted by simulations, are the answer.
 */
#include "player/search_tree.h"

#include <algorithm>
#include <cstdlib>

#include "document/client_doc.h"
#include "player/count.h"
#include "rules/move_colour.h"

namespace {

using Cell = PlayoutBoard::Cell;

constexpr Cell kPassMove = PlayoutBoard::kPass;
constexpr std::array<Cell, 4> kSteps{-kGridSide, kGridSide, -1, 1};

// The tree stops growing at this many nodes (32 bytes each); the simulations go on. Room for
// them and one more expansion is reserved once, so the pool is never copied as it grows, and
// only the pages the tree reaches are ever touched.
constexpr std::size_t kMaxNodes = 1 << 21;
// One expansion adds at most 361 cells and a pass, which the second term covers.
constexpr std::size_t kPoolSize = kMaxNodes + kGridSide * kGridSide;
// How strongly the AMAF win rate counts against the node's own, as in michi.
constexpr float kRaveEquivalence = 3500;
// Priors, in simulations won and lost, of the kinds michi gives its moves.
constexpr float kPriorEven = 10;
constexpr float kPriorCapture = 15;
constexpr float kPriorEscape = 15;
constexpr float kPriorSelfAtari = 10;
constexpr float kPriorEmptyArea = 10;
constexpr float kPriorFlowerContact = 10;
// Indexed by the distance in steps from the last move: a neighbour gets 24 won simulations, a cell
// three steps away 8.
constexpr std::array<float, 4> kPriorNearLast{0, 24, 22, 8};

// The side whose turn move number n is.
PointState SideOfMove(int64_t n) {
  return n % 2 != 0 ? kBlack : kWhite;
}

int32_t EmptyAround(const PlayoutBoard& board, Cell c) {
  int32_t empty = 0;
  for (const Cell step : kSteps) {
    empty += static_cast<int32_t>(board.At(c + step) == kEmpty);
  }
  return empty;
}

// Whether a stone lies within the distance of the cell, counted in steps along the lines.
bool StoneWithin(const PlayoutBoard& board, Cell c, int32_t distance) {
  const Point p = PlayoutBoard::PointOf(c);
  const int32_t lines = LineCount(board.Size());
  for (int32_t dx = -distance; dx <= distance; ++dx) {
    // The range narrows as dx grows, which makes a diamond: for distance 3 and dx = 2, dy runs
    // from -1 to 1.
    for (int32_t dy = std::abs(dx) - distance; dy <= distance - std::abs(dx); ++dy) {
      const Point q{p.x + dx, p.y + dy};
      // Points beyond the edge must be skipped, since an off-board cell is not kEmpty either and
      // would pass for a stone.
      if (q.x >= 1 && q.x <= lines && q.y >= 1 && q.y <= lines &&
          board.At(ArrangementBoard::CellOf(q)) != kEmpty) {
        return true;
      }
    }
  }
  return false;
}

// The line of the cell counted from the nearest edge, from 1.
int32_t LineFromEdge(BoardSize size, Cell c) {
  const Point p = PlayoutBoard::PointOf(c);
  const int32_t lines = LineCount(size);
  // On 19 lines the point {17, 10} gives min(17, 10, 3, 10) = 3.
  return std::min({p.x, p.y, lines + 1 - p.x, lines + 1 - p.y});
}

}  // namespace

SearchTree::SearchTree(uint64_t seed, double komi) : m_random(seed), m_komi(komi) {
  m_nodes.reserve(kPoolSize);
}

void SearchTree::SetRoot(const CClientDoc& doc) {
  PlayoutBoard board(doc.GetBoardSize());
  board.SetUp(doc);
  const std::span<const MoveEntry> entries = doc.GetMoves().Entries();
  const auto count = static_cast<std::size_t>(doc.GetMoveCount());

  // The moves since the last root, followed down the old tree and on the old root's board.
  std::optional<int32_t> kept;
  // The old tree serves only when its record is a prefix of the new one, so a move taken back or
  // changed starts afresh. The count is tested first because the comparison reads as many new
  // entries as the old record has.
  if (!m_nodes.empty() && board.Size() == m_rootBoard.Size() && count >= m_rootRecord.size() &&
      std::equal(m_rootRecord.begin(), m_rootRecord.end(), entries.begin())) {
    int32_t node = 0;
    PlayoutBoard replay = m_rootBoard;
    for (std::size_t i = m_rootRecord.size(); i < count && node >= 0; ++i) {
      const Cell move =
          IsPlayable(entries[i], board.Size()) ? ArrangementBoard::CellOf(entries[i]) : kPassMove;
      const Node& parent = m_nodes[static_cast<std::size_t>(node)];
      // Stays -1 when the move has no child here, which ends the loop and drops the old tree.
      node = -1;
      for (int32_t k = 0; k < parent.childCount; ++k) {
        if (m_nodes[static_cast<std::size_t>(parent.firstChild + k)].move == move) {
          node = parent.firstChild + k;
        }
      }
      if (node >= 0) {
        move == kPassMove ? replay.Pass() : replay.Play(move);
      }
    }
    // The same moves need not leave the same stones, so the replayed grid must match the
    // document's as well.
    if (node >= 0 && replay.Grid() == board.Grid()) {
      kept = node;
    }
  }
  m_rootBoard = board;
  m_rootRecord.assign(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(count));
  m_expandAfter = board.Size() == BoardSize::Lines19 ? 4 : 2;
  if (kept) {
    KeepSubtree(*kept);
  } else {
    m_nodes.clear();
    m_nodes.push_back(Node{});
  }
  // A kept node may be a leaf that was never expanded, and RootChoices would then have nothing to
  // list.
  if (m_nodes[0].childCount == 0) {
    PlayoutBoard root = m_rootBoard;
    Expand(0, root);
  }
}

void SearchTree::KeepSubtree(int32_t index) {
  std::vector<Node> kept;
  // This vector becomes the pool, so it needs the full reserve too; the reserve also keeps the
  // node reference below valid while children are appended.
  kept.reserve(kPoolSize);
  kept.push_back(m_nodes[static_cast<std::size_t>(index)]);
  kept[0].move = PlayoutBoard::kNoCell;
  // Breadth first: each node's children are copied together, so they stay side by side.
  for (std::size_t next = 0; next < kept.size(); ++next) {
    Node& node = kept[next];
    if (node.childCount == 0) {
      continue;
    }
    // The old index is read before it is overwritten with the place where the children will land.
    // A root with 3 children gets firstChild 1, and the next node with children gets 4.
    const auto first = static_cast<std::size_t>(node.firstChild);
    node.firstChild = static_cast<int32_t>(kept.size());
    kept.insert(kept.end(), m_nodes.begin() + static_cast<std::ptrdiff_t>(first),
                m_nodes.begin() + static_cast<std::ptrdiff_t>(first) + node.childCount);
  }
  m_nodes = std::move(kept);
}

// The deadline is tested before the first simulation and then before every 16th, so one already
// past runs none, and up to 16 may finish after it.
void SearchTree::Run(int64_t playouts,
                     std::optional<std::chrono::steady_clock::time_point> deadline) {
  for (int64_t i = 0; i < playouts; ++i) {
    // The clock is read only now and then: it costs as much as a few moves of a playout.
    if (deadline && i % 16 == 0 && std::chrono::steady_clock::now() >= *deadline) {
      return;
    }
    Simulate();
  }
}

// Rates are from the side that plays the child, so both sides take the maximum. Beta, the weight
// of AMAF, fades as visits grow: with 10 visits of each kind it is about 1/2, with 3500 of each
// 1/3. Priors keep visits above zero, so the division holds; on a tie the earlier child stays.
int32_t SearchTree::SelectChild(const Node& node) const {
  int32_t best = node.firstChild;
  float bestValue = -1;
  for (int32_t k = 0; k < node.childCount; ++k) {
    const Node& child = m_nodes[static_cast<std::size_t>(node.firstChild + k)];
    const float rate = child.wins / child.visits;
    float value = rate;
    if (child.amafVisits > 0) {
      const float beta = child.amafVisits / (child.amafVisits + child.visits +
                                             child.visits * child.amafVisits / kRaveEquivalence);
      value = (1 - beta) * rate + beta * (child.amafWins / child.amafVisits);
    }
    if (value > bestValue) {
      bestValue = value;
      best = node.firstChild + k;
    }
  }
  return best;
}

void SearchTree::Simulate() {
  PlayoutBoard board = m_rootBoard;
  m_marks.Clear();
  m_path.clear();
  m_path.push_back(0);
  int32_t depth = 0;
  bool ended = false;
  while (true) {
    const Node& node = m_nodes[static_cast<std::size_t>(m_path.back())];
    if (node.childCount == 0) {
      // realVisits does not count this simulation yet, so a limit of 2 expands the leaf on its
      // third visit. The playout still starts from the leaf itself, and the new children get only
      // AMAF results this time.
      if (node.realVisits >= m_expandAfter && m_nodes.size() < kMaxNodes) {
        Expand(m_path.back(), board);
      }
      break;
    }
    const int32_t child = SelectChild(node);
    const Cell move = m_nodes[static_cast<std::size_t>(child)].move;
    if (move == kPassMove) {
      board.Pass();
    } else {
      m_marks.Note(move, board.Mover(), depth);
      board.Play(move);
    }
    ++depth;
    m_path.push_back(child);
    // The second pass ends the game, so the board is counted as it stands, and such a node is not
    // expanded.
    if (board.PassesInARow() >= 2) {
      ended = true;
      break;
    }
  }
  const double margin = ended ? CountBoard(board.Grid(), board.Size(), m_komi).Margin()
                              : RunPlayout(board, m_random, m_komi, m_marks, depth);
  // A margin of exactly zero goes to white.
  const bool blackWins = margin > 0;
  const int64_t rootMoves = m_rootBoard.MoveCount();
  for (std::size_t i = 0; i < m_path.size(); ++i) {
    Node& node = m_nodes[static_cast<std::size_t>(m_path[i])];
    ++node.realVisits;
    node.visits += 1;
    // The node's move is move number rootMoves + i; the root's wins are never read.
    node.wins += static_cast<float>((SideOfMove(rootMoves + static_cast<int64_t>(i)) == kBlack) ==
                                    blackWins);
    // The children are one move further on: with 4 moves at the root, i = 1 stands for move 5,
    // black's, and its children for move 6, white's.
    const PointState toMove = SideOfMove(rootMoves + static_cast<int64_t>(i) + 1);
    const float won = static_cast<float>((toMove == kBlack) == blackWins);
    for (int32_t k = 0; k < node.childCount; ++k) {
      Node& child = m_nodes[static_cast<std::size_t>(node.firstChild + k)];
      // A child is credited when the side to move here was the first to play its cell, at this
      // depth or later. The test for a negative move comes first because a pass has no cell to
      // look up in the marks.
      if (child.move >= 0 && m_marks.side[child.move] == toMove &&
          m_marks.depth[child.move] >= static_cast<int32_t>(i)) {
        child.amafVisits += 1;
        child.amafWins += won;
      }
    }
  }
}

// Appends the children at the end of the pool, where they stay contiguous; the board must show the
// position at the node.
void SearchTree::Expand(int32_t index, PlayoutBoard& board) {
  const auto first = static_cast<int32_t>(m_nodes.size());
  for (int32_t i = 0; i < board.CellCount(); ++i) {
    const Cell c = board.Cells()[static_cast<std::size_t>(i)];
    if (board.At(c) != kEmpty || board.FillsOwnEye(c) || !board.IsLegal(c)) {
      continue;
    }
    Node child;
    child.move = c;
    Prior(child, board, c);
    m_nodes.push_back(child);
  }
  // Every expansion adds a pass, so an expanded node has at least one child and childCount 0 means
  // a leaf. It starts at 5 wins in 10 after a pass, otherwise at 2 in 10.
  Node pass;
  pass.move = kPassMove;
  pass.visits = kPriorEven;
  // Passing is sound once the other side has passed: then it ends the game as it stands.
  pass.wins = board.PassesInARow() > 0 ? kPriorEven / 2 : kPriorEven / 5;
  m_nodes.push_back(pass);
  Node& node = m_nodes[static_cast<std::size_t>(index)];
  node.firstChild = first;
  node.childCount = static_cast<int32_t>(m_nodes.size()) - first;
}

// Starts at 5 wins in 10 and adds weight for each feature, won or lost. A stone that takes one
// stone next to the last move gets 10 + 15 + 24 = 49 visits and 5 + 15 + 24 = 44 wins. None of
// this enters realVisits, so priors guide the descent without counting as simulations.
void SearchTree::Prior(Node& child, PlayoutBoard& board, Cell c) {
  float visits = kPriorEven;
  float wins = kPriorEven / 2;
  const auto add = [&](float v, float w) {
    visits += v;
    wins += w;
  };
  const PointState own = board.Mover();
  const bool flower = IsFlowerDigit(board.NextDigit());
  bool converts = false;
  // Asked again only for `converts`: a converted flower move is played as a stone of the mover's
  // colour and is weighed like one.
  board.IsLegal(c, converts);
  if (!flower || converts) {
    const int32_t taken = board.CapturesAt(c);
    // Two or more stones taken count double, 30 won simulations instead of 15.
    if (taken > 0) {
      add(kPriorCapture * (taken > 1 ? 2.0F : 1.0F), kPriorCapture * (taken > 1 ? 2.0F : 1.0F));
    }
    // Its own chains in atari next to it, and whether they are all in atari.
    bool saves = false;
    bool ownChainsBreathe = false;
    for (const Cell step : kSteps) {
      if (board.At(c + step) == own) {
        const bool inAtari = board.Fast().IsInAtari(c + step);
        saves |= inAtari;
        ownChainsBreathe |= !inAtari;
      }
    }
    const int32_t empty = EmptyAround(board, c);
    if (saves && (empty >= 2 || taken > 0)) {
      add(kPriorEscape, kPriorEscape);
    }
    // A neighbouring chain in atari has this cell as its only liberty, so after joining, only the
    // empty cells around the new stone remain. With at most one of them and nothing taken, the
    // joined chain is in atari.
    if (taken == 0 && !ownChainsBreathe && empty <= 1) {
      add(kPriorSelfAtari, 0);
    }
  } else {
    bool touchesOpponent = false;
    bool touchesOwn = false;
    for (const Cell step : kSteps) {
      touchesOpponent |= board.At(c + step) == -own;
      touchesOwn |= board.At(c + step) == own;
    }
    // Contact with the opponent wins over contact with one's own stones when a flower stone has
    // both.
    if (touchesOpponent) {
      add(kPriorFlowerContact, kPriorFlowerContact);
    } else if (touchesOwn) {
      add(kPriorFlowerContact, 0);
    }
  }
  const Cell last = board.LastMove();
  // Both a pass and the lack of a last move are negative and give no bonus.
  if (last >= 0) {
    const Point p = PlayoutBoard::PointOf(c);
    const Point q = PlayoutBoard::PointOf(last);
    const int32_t distance = std::abs(p.x - q.x) + std::abs(p.y - q.y);
    if (distance < static_cast<int32_t>(kPriorNearLast.size())) {
      add(kPriorNearLast[static_cast<std::size_t>(distance)],
          kPriorNearLast[static_cast<std::size_t>(distance)]);
    }
  }
  // Far from other stones only the line matters: the first two count as lost, the third as won,
  // and higher ones stay even.
  if (!StoneWithin(board, c, 3)) {
    const int32_t line = LineFromEdge(board.Size(), c);
    if (line <= 2) {
      add(kPriorEmptyArea, 0);
    } else if (line == 3) {
      add(kPriorEmptyArea, kPriorEmptyArea);
    }
  }
  child.visits = visits;
  child.wins = wins;
}

// An unvisited child reports 0 rather than its prior; a visited one reports a rate that still
// includes the prior. The stable sort leaves equal counts in pool order, with the pass last.
std::vector<SearchTree::Choice> SearchTree::RootChoices() const {
  std::vector<Choice> choices;
  const Node& root = m_nodes[0];
  for (int32_t k = 0; k < root.childCount; ++k) {
    const Node& child = m_nodes[static_cast<std::size_t>(root.firstChild + k)];
    const int32_t real = child.realVisits;
    choices.push_back({child.move, real, real > 0 ? child.wins / child.visits : 0.0});
  }
  std::stable_sort(choices.begin(), choices.end(),
                   [](const Choice& a, const Choice& b) { return a.visits > b.visits; });
  return choices;
}

// Includes the simulations that came over with a kept subtree.
int64_t SearchTree::RootVisits() const {
  return m_nodes.empty() ? 0 : m_nodes[0].realVisits;
}
