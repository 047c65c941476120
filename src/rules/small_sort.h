#pragma once

#include <cstddef>
#include <utility>

// Sorts the first `count` items of a handful by an order key: an insertion sort, stable, for
// the few chains around one point.
template <typename Item, typename Key>
void SortSmall(Item* items, std::size_t count, Key key) {
  for (std::size_t i = 1; i < count; ++i) {
    for (std::size_t j = i; j > 0 && key(items[j]) < key(items[j - 1]); --j) {
      std::swap(items[j], items[j - 1]);
    }
  }
}
