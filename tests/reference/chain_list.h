#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "rules/point.h"

namespace reference {

// A chain: its points in the order they joined it. Points are only ever appended.
using Chain = std::vector<Point>;

// The ordered list of chains that the capture rules keep. The chain most recently created or
// extended is at the tail; the capture pass walks from head to tail, so the order matters.
class ChainList {
 public:
  using Storage = std::vector<std::unique_ptr<Chain>>;

  bool empty() const { return m_chains.empty(); }
  std::size_t size() const { return m_chains.size(); }
  const Chain& operator[](std::size_t i) const { return *m_chains[i]; }
  Chain& operator[](std::size_t i) { return *m_chains[i]; }

  // The first chain, from the head, that lists the point; null when none does.
  Chain* ChainOf(Point p) const;
  // Position of the chain in the list, or size() when it is not there.
  std::size_t IndexOf(const Chain* chain) const;

  Chain& AppendNew(Point p);
  // Every chain lets go of the point; a chain left without points leaves the list.
  void TakeOut(Point p);
  void MoveToTail(const Chain* chain);
  void Remove(const Chain* chain);
  void RemoveAt(std::size_t index);
  // Puts new chains where the chain at index stood, in their order.
  void ReplaceAt(std::size_t index, std::vector<Chain> replacements);
  void Clear();

 private:
  Storage m_chains;
};

bool ChainLists(const Chain& chain, Point p);

}  // namespace reference
