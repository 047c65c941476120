/*
 * Answers the move tests from the board as it stands, without setting a stone at p. The shape
 * tests read only the grid; the others find neighbouring chains through the list and count their
 * liberties. A count of exactly 1 leaves its liberty remembered in the position, so which chains
 * are counted, in what order and where a loop stops are part of the result.
 */
#include "rules/forbidden_moves.h"

#include <algorithm>
#include <array>

#include "rules/capture.h"
#include "rules/liberties.h"
#include "rules/move_colour.h"
#include "rules/small_sort.h"
#include "rules/stone_sides.h"

namespace {

// The same test by walking every chain; for a point that many chains list.
int32_t FillsLastLibertyByWalk(Position& position, Point p) {
  std::array<int32_t, 4> counts{};
  const auto neighbours = Neighbours(p);
  for (std::size_t i = 0; i < position.m_chainList.size(); ++i) {
    const Chain& chain = position.m_chainList[i];
    for (std::size_t dir = 0; dir < neighbours.size(); ++dir) {
      if (position.m_board.At(neighbours[dir]) != kFlower && ChainLists(chain, neighbours[dir])) {
        // A later chain overwrites an earlier one: counts of 1 and then 3 for the same neighbour
        // leave 3, which does not match.
        counts[dir] = CountLiberties(position, chain);
      }
    }
  }
  return std::find(counts.begin(), counts.end(), 1) != counts.end() ? 1 : 0;
}

}  // namespace

// An answer of 1 says only that no neighbouring chain spares the stone. Empty neighbours usually
// have no chain and are passed over, so a point with no chain beside it also gets 1. The first
// sparing chain ends the loop, and later neighbours are not counted.
int32_t IsSuicide(Position& position, PointState state, Point p) {
  for (const Point& n : Neighbours(p)) {
    const PointState s = position.m_board.At(n);
    if (s == kOffBoard || s == kFlower) {
      continue;
    }
    const Chain* chain = position.m_chainList.ChainOf(n);
    if (chain == nullptr) {
      continue;
    }
    if (SparesFromSuicide(s == state, CountLiberties(position, *chain))) {
      return 0;
    }
  }
  return 1;
}

OpponentShape OpponentShapeAt(const BoardGrid& grid, int32_t digit, Point p) {
  if (!IsFlowerDigit(digit)) {
    return OpponentShape::None;
  }
  // Yields a single shape, so the eye and tiger's mouth tests below cannot both answer 1 for the
  // same digit and point.
  return OpponentShapeOf(NeighbourStates(grid, p), FlowerSidesOf(digit));
}

int32_t IsOpponentEye(const BoardGrid& grid, int32_t digit, Point p) {
  return OpponentShapeAt(grid, digit, p) == OpponentShape::Eye ? 1 : 0;
}

int32_t IsOpponentTigersMouth(const BoardGrid& grid, int32_t digit, Point p) {
  return OpponentShapeAt(grid, digit, p) == OpponentShape::TigersMouth ? 1 : 0;
}

int32_t FillsLastLiberty(Position& position, Point p) {
  // The chains listing a non-flower neighbour, counted chain by chain in list order and, within
  // a chain, neighbour by neighbour; a neighbour's count is the one of its last listing chain.
  struct Listing {
    std::size_t order;
    std::size_t dir;
    const Chain* chain;
  };
  std::array<Listing, 16> listings{};
  std::size_t found = 0;
  bool overflow = false;
  const auto neighbours = Neighbours(p);
  for (std::size_t dir = 0; dir < neighbours.size(); ++dir) {
    if (position.m_board.At(neighbours[dir]) == kFlower) {
      continue;
    }
    position.m_chainList.ForEachChainListing(neighbours[dir], [&](const Chain* chain) {
      if (found == listings.size()) {
        overflow = true;
        return;
      }
      // Listings arrive neighbour by neighbour, so the list position is stored to regroup them:
      // chain 5 at the first neighbour and chain 2 at the second are counted as 2, then 5.
      listings[found++] = {position.m_chainList.IndexOf(chain), dir, chain};
    });
  }
  // Nothing has been counted yet, so the walk starts with the remembered liberty untouched.
  if (overflow) {
    return FillsLastLibertyByWalk(position, p);
  }
  // Stable: within a chain the neighbours stay in their order.
  SortSmall(listings.data(), found, [](const Listing& listing) { return listing.order; });
  std::array<int32_t, 4> counts{};
  for (std::size_t i = 0; i < found; ++i) {
    // A chain beside p on two sides is counted once for each. Neighbours without a chain keep 0,
    // which cannot pass for a last liberty.
    counts[listings[i].dir] = CountLiberties(position, *listings[i].chain);
  }
  return std::find(counts.begin(), counts.end(), 1) != counts.end() ? 1 : 0;
}

int32_t PutsOpponentInAtari(Position& position, int32_t digit, Point p) {
  const PointState target = AtariTarget(digit);
  // Here kEmpty means that the digit has no colour to threaten.
  if (target == kEmpty) {
    return 0;
  }
  for (const Point& n : Neighbours(p)) {
    if (position.m_board.At(n) != target) {
      continue;
    }
    const Chain* chain = position.m_chainList.ChainOf(n);
    if (chain != nullptr && CountLiberties(position, *chain) == 1) {
      // Stops at the first match, so no later count can replace the liberty this chain left
      // remembered.
      return 1;
    }
  }
  return 0;
}
