/*
 * Keeps an ordered list of chains of points beside an index by grid cell that counts a point's
 * listings and names the owner when there is just one. Each chain is its own heap object, so its
 * address identifies it and stays good while the list grows or is reordered. Edits keep the index
 * in step through Listed and Unlisted, or rebuild it with Reindex, and then take a fresh version
 * number from Changed. Lookups answer from the index where it suffices and otherwise scan in list
 * order, so the earliest chain wins. FlatChains packs a list's points into one array, from which
 * Assign restores it.
 */
#include "rules/chain_list.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <utility>

namespace {

// One counter serves all lists, so two lists never carry the same number, not even a copy and its
// source.
uint64_t NextVersion() {
  static std::atomic<uint64_t> count{0};
  return ++count;
}

}  // namespace

bool ChainLists(const Chain& chain, Point p) {
  return std::find(chain.begin(), chain.end(), p) != chain.end();
}

ChainList::ChainList(const ChainList& other) {
  *this = other;
}

ChainList& ChainList::operator=(const ChainList& other) {
  if (this == &other) {
    return *this;
  }
  m_chains.resize(other.m_chains.size());
  for (std::size_t i = 0; i < m_chains.size(); ++i) {
    if (m_chains[i]) {
      *m_chains[i] = *other.m_chains[i];
    } else {
      m_chains[i] = std::make_unique<Chain>(*other.m_chains[i]);
    }
  }
  // The source's index cannot be copied: its owners point at the source's chains, not at the
  // copies made here.
  Reindex();
  Changed();
  return *this;
}

ChainList::ChainList(ChainList&& other) noexcept {
  *this = std::move(other);
}

ChainList& ChainList::operator=(ChainList&& other) noexcept {
  if (this == &other) {
    return *this;
  }
  m_chains = std::move(other.m_chains);
  // Here the index can be copied, because the chain objects themselves change hands and keep their
  // addresses.
  m_index = other.m_index;
  other.m_chains.clear();
  other.m_index.fill({});
  Changed();
  other.Changed();
  return *this;
}

void ChainList::Changed() {
  m_nVersion = NextVersion();
}

void ChainList::Listed(const Chain* chain, Point p) {
  if (!BoardGrid::InGrid(p)) {
    return;
  }
  Listing& listing = m_index[Cell(p)];
  // An owner is named only for a sole listing; a second one clears it, and ChainOf then goes by
  // list order.
  listing.owner = ++listing.listings == 1 ? chain : nullptr;
}

void ChainList::Unlisted(const Chain* chain) {
  for (const Point& p : *chain) {
    if (BoardGrid::InGrid(p)) {
      Listing& listing = m_index[Cell(p)];
      --listing.listings;
      // If one listing remains, its chain is not known here; ChainOf searches for it when next
      // asked and stores it.
      listing.owner = nullptr;
    }
  }
}

void ChainList::Reindex() {
  m_index.fill({});
  for (const auto& chain : m_chains) {
    for (const Point& p : *chain) {
      Listed(chain.get(), p);
    }
  }
}

// Needs no index, so it also serves points outside the grid.
const Chain* ChainList::FirstListing(Point p) const {
  for (const auto& chain : m_chains) {
    if (ChainLists(*chain, p)) {
      return chain.get();
    }
  }
  return nullptr;
}

const Chain* ChainList::ChainOf(Point p) const {
  if (!BoardGrid::InGrid(p)) {
    return FirstListing(p);
  }
  Listing& listing = m_index[Cell(p)];
  if (listing.listings == 0) {
    return nullptr;
  }
  if (listing.listings > 1) {
    return FirstListing(p);
  }
  if (listing.owner == nullptr) {
    listing.owner = FirstListing(p);
  }
  return listing.owner;
}

bool ChainList::Lists(const Chain& chain, Point p) const {
  if (!BoardGrid::InGrid(p) || m_index[Cell(p)].listings > 1) {
    return ChainLists(chain, p);
  }
  return m_index[Cell(p)].listings == 1 && ChainOf(p) == &chain;
}

// Returns size() for a chain that is not in the list; Remove and MoveToTail rely on that to do
// nothing.
std::size_t ChainList::IndexOf(const Chain* chain) const {
  const auto it = std::find_if(m_chains.begin(), m_chains.end(),
                               [chain](const auto& c) { return c.get() == chain; });
  return static_cast<std::size_t>(std::distance(m_chains.begin(), it));
}

const Chain& ChainList::AppendNew(Point p) {
  if (m_spare.empty()) {
    m_chains.push_back(std::make_unique<Chain>(Chain{p}));
  } else {
    m_chains.push_back(std::move(m_spare.back()));
    m_spare.pop_back();
    // Clear emptied the spare chains before storing them, so p becomes the only point.
    m_chains.back()->push_back(p);
  }
  Listed(m_chains.back().get(), p);
  Changed();
  return *m_chains.back();
}

void ChainList::Extend(const Chain* chain, Point p) {
  Mutable(chain).push_back(p);
  Listed(chain, p);
  Changed();
}

void ChainList::Absorb(const Chain* host, const Chain* other) {
  const std::size_t i = IndexOf(other);
  // Unlisting comes first so that a point listed once goes from 1 to 0 and back to 1, which makes
  // host its owner at once. Host and other must be different chains of this list, since the loop
  // reads one while the other grows.
  Unlisted(other);
  Chain& target = Mutable(host);
  for (const Point& p : *other) {
    target.push_back(p);
    Listed(host, p);
  }
  m_chains.erase(m_chains.begin() + static_cast<std::ptrdiff_t>(i));
  Changed();
}

void ChainList::TakeOut(Point p) {
  if (IndexAnswers(p)) {
    const Chain* chain = ChainOf(p);
    if (chain == nullptr) {
      // Nothing listed p, so the version stays as it was.
      return;
    }
    Chain& points = Mutable(chain);
    points.erase(std::remove(points.begin(), points.end(), p), points.end());
    m_index[Cell(p)] = {};
    if (points.empty()) {
      m_chains.erase(m_chains.begin() + static_cast<std::ptrdiff_t>(IndexOf(chain)));
    }
    Changed();
    return;
  }
  std::size_t i = 0;
  while (i < m_chains.size()) {
    Chain& chain = *m_chains[i];
    const auto kept = std::remove(chain.begin(), chain.end(), p);
    if (kept == chain.end()) {
      ++i;
      continue;
    }
    if (BoardGrid::InGrid(p)) {
      Listing& listing = m_index[Cell(p)];
      // A chain may hold p more than once, so the count falls by the number of entries removed.
      listing.listings -= static_cast<uint32_t>(chain.end() - kept);
      listing.owner = nullptr;
    }
    chain.erase(kept, chain.end());
    if (chain.empty()) {
      // The next chain slides into place i, so i does not advance.
      m_chains.erase(m_chains.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  Changed();
}

void ChainList::MoveToTail(const Chain* chain) {
  const std::size_t i = IndexOf(chain);
  if (i + 1 >= m_chains.size()) {
    return;
  }
  // The later chains each move up one place and keep their order: moving B in A, B, C, D gives A,
  // C, D, B.
  std::rotate(m_chains.begin() + static_cast<std::ptrdiff_t>(i),
              m_chains.begin() + static_cast<std::ptrdiff_t>(i) + 1, m_chains.end());
  Changed();
}

void ChainList::Remove(const Chain* chain) {
  const std::size_t i = IndexOf(chain);
  if (i < m_chains.size()) {
    RemoveAt(i);
  }
}

void ChainList::RemoveAt(std::size_t index) {
  // Must precede the erase, which destroys the points that Unlisted reads.
  Unlisted(m_chains[index].get());
  m_chains.erase(m_chains.begin() + static_cast<std::ptrdiff_t>(index));
  Changed();
}

void ChainList::ReplaceAt(std::size_t index, std::vector<Chain> replacements) {
  RemoveAt(index);
  Storage added;
  added.reserve(replacements.size());
  for (auto& chain : replacements) {
    added.push_back(std::make_unique<Chain>(std::move(chain)));
    for (const Point& p : *added.back()) {
      // The address listed here stays right after the insert, which moves the pointers and not the
      // chains.
      Listed(added.back().get(), p);
    }
  }
  // The replacements fill the removed chain's place in their own order: X, Y for B in A, B, C
  // gives A, X, Y, C. With none, this is a plain removal.
  m_chains.insert(m_chains.begin() + static_cast<std::ptrdiff_t>(index),
                  std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
  Changed();
}

void ChainList::Clear() {
  if (m_chains.empty()) {
    return;  // every listing went with its chain
  }
  // The chains' storage is kept for the next ones, and only the cells they list are unindexed:
  // a board cleared for a new start costs neither a free per chain nor the whole index.
  for (auto& chain : m_chains) {
    for (const Point& p : *chain) {
      if (BoardGrid::InGrid(p)) {
        m_index[Cell(p)] = {};
      }
    }
    chain->clear();
    m_spare.push_back(std::move(chain));
  }
  m_chains.clear();
  Changed();
}

FlatChains FlatChains::Of(const ChainList& list) {
  FlatChains flat;
  std::size_t points = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    points += list[i].size();
  }
  flat.points.reserve(points);
  flat.ends.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    flat.points.insert(flat.points.end(), list[i].begin(), list[i].end());
    // Each end is also the next chain's start: chains of 2 and 3 points give ends 2 and 5, so the
    // second covers points 2 to 4.
    flat.ends.push_back(static_cast<uint32_t>(flat.points.size()));
  }
  return flat;
}

// The ends must not decrease or pass the number of points, as they are used as offsets unchecked.
void ChainList::Assign(const FlatChains& flat) {
  // The chains already allocated take the new points, as a copy does.
  m_chains.resize(flat.ends.size());
  uint32_t begin = 0;
  for (std::size_t i = 0; i < m_chains.size(); ++i) {
    const auto first = flat.points.begin() + begin;
    const auto last = flat.points.begin() + flat.ends[i];
    if (m_chains[i]) {
      m_chains[i]->assign(first, last);
    } else {
      m_chains[i] = std::make_unique<Chain>(first, last);
    }
    begin = flat.ends[i];
  }
  Reindex();
  Changed();
}
