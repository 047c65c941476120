#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/board_grid.h"
#include "rules/point.h"

// A chain: its points in the order they joined it. Points are only ever appended.
using Chain = std::vector<Point>;

bool ChainLists(const Chain& chain, Point p);

class ChainList;

// A chain list as two flat arrays, a few blocks however many chains it holds: every chain's
// points in list order, chain i ending before ends[i].
struct FlatChains {
  std::vector<Point> points;
  std::vector<uint32_t> ends;

  static FlatChains Of(const ChainList& list);
};

// The ordered list of chains that the capture rules keep. The chain most recently created or
// extended is at the tail; the capture pass walks from head to tail, so the order matters.
//
// Beside the list, an index over the grid's cells says how many chains list each cell and,
// while exactly one does, which; so the chain of a point is found without a search. A cell
// that several chains list (a record can write a stone over another) is looked up by walking
// the list from the head, which is what "the chain of a point" means.
class ChainList {
 public:
  using Storage = std::vector<std::unique_ptr<Chain>>;

  ChainList() = default;
  // A copy holds chains of its own with the same points in the same order.
  ChainList(const ChainList& other);
  ChainList& operator=(const ChainList& other);
  // A list moved from is left empty.
  ChainList(ChainList&& other) noexcept;
  ChainList& operator=(ChainList&& other) noexcept;

  bool empty() const { return m_chains.empty(); }
  // Changes with every change of the list, and a copy or an assigned list takes a number of its
  // own: the same version means the same chains, unchanged.
  uint64_t Version() const { return m_nVersion; }
  std::size_t size() const { return m_chains.size(); }
  const Chain& operator[](std::size_t i) const { return *m_chains[i]; }

  // The first chain, from the head, that lists the point; null when none does.
  const Chain* ChainOf(Point p) const;
  // Whether the chain lists the point.
  bool Lists(const Chain& chain, Point p) const;
  // Calls fn with every chain that lists the point, in list order.
  template <typename Fn>
  void ForEachChainListing(Point p, Fn&& fn) const {
    if (IndexAnswers(p)) {
      if (const Chain* chain = ChainOf(p)) {
        fn(chain);
      }
      return;
    }
    for (const auto& chain : m_chains) {
      if (ChainLists(*chain, p)) {
        fn(chain.get());
      }
    }
  }
  // Whether the point is in the grid and listed once at most: then the index alone answers.
  bool IndexAnswers(Point p) const {
    return BoardGrid::InGrid(p) && m_index[Cell(p)].listings <= 1;
  }
  // Position of the chain in the list, or size() when it is not there.
  std::size_t IndexOf(const Chain* chain) const;

  const Chain& AppendNew(Point p);
  // Appends a point to the chain.
  void Extend(const Chain* chain, Point p);
  // Appends the points of `other` to `host` in their order and drops `other` from the list.
  void Absorb(const Chain* host, const Chain* other);
  // Every chain that lists the point lets go of it and keeps its other points in their order;
  // a chain left without points leaves the list.
  void TakeOut(Point p);
  void MoveToTail(const Chain* chain);
  void Remove(const Chain* chain);
  void RemoveAt(std::size_t index);
  // Puts new chains where the chain at index stood, in their order.
  void ReplaceAt(std::size_t index, std::vector<Chain> replacements);
  void Clear();
  // The chains of the flat form, in its order.
  void Assign(const FlatChains& flat);

 private:
  static constexpr std::size_t kCells = kGridSide * kGridSide;

  struct Listing {
    // How many times chains list the cell (a chain listing it twice counts twice).
    uint32_t listings = 0;
    // The listing chain while exactly one listing is left and it is known.
    const Chain* owner = nullptr;
  };

  Chain& Mutable(const Chain* chain) { return *const_cast<Chain*>(chain); }
  static std::size_t Cell(Point p) { return static_cast<std::size_t>(p.x * kGridSide + p.y); }
  void Listed(const Chain* chain, Point p);
  void Unlisted(const Chain* chain);
  void Reindex();
  const Chain* FirstListing(Point p) const;

  void Changed();

  Storage m_chains;
  // Emptied chains that Clear let go, taken again by AppendNew.
  Storage m_spare;
  uint64_t m_nVersion = 0;
  // Cells outside the grid are never indexed; points there are looked up by walking the list.
  // An owner forgotten when a second listing went away is found again at the next look-up.
  mutable std::array<Listing, kCells> m_index{};
};
