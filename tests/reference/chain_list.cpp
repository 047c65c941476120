/*
 * Keeps the ordered chains, each in its own allocation, so a Chain pointer stays valid while the
 * list grows or is reordered, until that chain is removed. Nothing here looks at the board;
 * callers must keep the two in step.
 */
#include "reference/chain_list.h"

#include <algorithm>
#include <iterator>

namespace reference {

bool ChainLists(const Chain& chain, Point p) {
  return std::find(chain.begin(), chain.end(), p) != chain.end();
}

Chain* ChainList::ChainOf(Point p) const {
  for (const auto& chain : m_chains) {
    if (ChainLists(*chain, p)) {
      return chain.get();
    }
  }
  return nullptr;
}

std::size_t ChainList::IndexOf(const Chain* chain) const {
  const auto it = std::find_if(m_chains.begin(), m_chains.end(),
                               [chain](const auto& c) { return c.get() == chain; });
  return static_cast<std::size_t>(std::distance(m_chains.begin(), it));
}

Chain& ChainList::AppendNew(Point p) {
  m_chains.push_back(std::make_unique<Chain>(Chain{p}));
  return *m_chains.back();
}

void ChainList::TakeOut(Point p) {
  std::size_t i = 0;
  while (i < m_chains.size()) {
    Chain& chain = *m_chains[i];
    chain.erase(std::remove(chain.begin(), chain.end(), p), chain.end());
    if (chain.empty()) {
      // The next chain moves into this index, so i advances only when nothing was removed.
      RemoveAt(i);
    } else {
      ++i;
    }
  }
}

void ChainList::MoveToTail(const Chain* chain) {
  const std::size_t i = IndexOf(chain);
  // Covers both a chain already at the tail and one not in the list; adding 1 avoids subtracting
  // from a size of zero.
  if (i + 1 >= m_chains.size()) {
    return;
  }
  std::rotate(m_chains.begin() + static_cast<std::ptrdiff_t>(i),
              m_chains.begin() + static_cast<std::ptrdiff_t>(i) + 1, m_chains.end());
}

void ChainList::Remove(const Chain* chain) {
  const std::size_t i = IndexOf(chain);
  if (i < m_chains.size()) {
    RemoveAt(i);
  }
}

void ChainList::RemoveAt(std::size_t index) {
  m_chains.erase(m_chains.begin() + static_cast<std::ptrdiff_t>(index));
}

void ChainList::ReplaceAt(std::size_t index, std::vector<Chain> replacements) {
  // With the old chain gone, index is where the new ones belong: A, B, C with B replaced by X, Y
  // gives A, X, Y, C.
  RemoveAt(index);
  Storage added;
  added.reserve(replacements.size());
  for (auto& chain : replacements) {
    added.push_back(std::make_unique<Chain>(std::move(chain)));
  }
  m_chains.insert(m_chains.begin() + static_cast<std::ptrdiff_t>(index),
                  std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

void ChainList::Clear() {
  m_chains.clear();
}

}  // namespace reference
