/*
 * Checks that looking up the chain of a point stays right while the list is extended, reordered,
 * merged, replaced, emptied and copied. Each test gets a fresh list from the fixture and compares
 * chains by address, so references taken early have to stay good across later changes. Beside
 * ChainOf, the tests ask IndexAnswers whether the index alone can settle a point, and Version
 * whether the list has changed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/chain_list.h"
#include "support/point_print.h"

namespace {

using Chains = std::vector<Chain>;

// The chain of a point is the first chain from the head that lists it, however the list came
// to list the point more than once.
class ChainListIndexTest : public ::testing::Test {
 protected:
  ChainList chains;
};

TEST_F(ChainListIndexTest, APointListedByTwoChainsBelongsToTheHeadMostAndThenToTheOther) {
  // Both references are compared by address after AppendNew and MoveToTail, so those calls must
  // leave a chain object where it stands in memory.
  const Chain& first = chains.AppendNew({2, 1});
  chains.Extend(&first, {3, 1});
  const Chain& second = chains.AppendNew({3, 1});
  EXPECT_EQ(chains.ChainOf({3, 1}), &first);
  EXPECT_TRUE(chains.Lists(first, {3, 1}));
  EXPECT_TRUE(chains.Lists(second, {3, 1}));
  EXPECT_FALSE(chains.Lists(second, {2, 1}));

  chains.MoveToTail(&first);
  EXPECT_EQ(chains.ChainOf({3, 1}), &second) << "the head-most after a move to the tail";
  chains.Remove(&second);
  EXPECT_EQ(chains.ChainOf({3, 1}), &first) << "the one left after the other went";
  chains.Remove(&first);
  EXPECT_EQ(chains.ChainOf({3, 1}), nullptr);
  EXPECT_EQ(chains.ChainOf({2, 1}), nullptr);
}

TEST_F(ChainListIndexTest, AChainListingAPointTwiceStillOwnsIt) {
  const Chain& chain = chains.AppendNew({4, 4});
  chains.Extend(&chain, {4, 4});
  EXPECT_EQ(chains.ChainOf({4, 4}), &chain);
  // Two listings in one chain are enough for IndexAnswers to say no, yet ChainOf must still find
  // the chain.
  EXPECT_FALSE(chains.IndexAnswers({4, 4}));
}

TEST_F(ChainListIndexTest, AbsorbedPointsBelongToTheHost) {
  const Chain& host = chains.AppendNew({1, 1});
  const Chain& other = chains.AppendNew({1, 2});
  chains.Extend(&other, {1, 3});
  chains.Absorb(&host, &other);
  EXPECT_EQ(ChainsOf(chains), (Chains{{{1, 1}, {1, 2}, {1, 3}}}));
  EXPECT_EQ(chains.ChainOf({1, 3}), &host);
  EXPECT_TRUE(chains.IndexAnswers({1, 3}));
}

TEST_F(ChainListIndexTest, ReplacedChainsTakeTheirPointsAndACopyHasAnIndexOfItsOwn) {
  const Chain& chain = chains.AppendNew({5, 5});
  chains.Extend(&chain, {5, 6});
  chains.Extend(&chain, {5, 7});
  // One chain gives way to two, at positions 0 and 1. The point (5, 6) is in neither, so it ends
  // up with no chain, and the old reference is not used again.
  chains.ReplaceAt(0, {Chain{{5, 5}}, Chain{{5, 7}}});
  EXPECT_EQ(chains.ChainOf({5, 6}), nullptr);
  EXPECT_EQ(chains.ChainOf({5, 7}), &chains[1]);

  ChainList copy = chains;
  // The copy must answer with addresses of its own chains; answers pointing into the source would
  // dangle once that is cleared.
  EXPECT_EQ(copy.ChainOf({5, 7}), &copy[1]);
  chains.Clear();
  EXPECT_EQ(copy.ChainOf({5, 5}), &copy[0]);
  EXPECT_EQ(chains.ChainOf({5, 5}), nullptr);
}

TEST_F(ChainListIndexTest, PointsOutsideTheGridAreFoundByWalkingTheList) {
  const Chain& chain = chains.AppendNew({30, -2});
  EXPECT_EQ(chains.ChainOf({30, -2}), &chain);
  EXPECT_FALSE(chains.IndexAnswers({30, -2}));
  int calls = 0;
  chains.ForEachChainListing({30, -2}, [&calls](const Chain*) { ++calls; });
  EXPECT_EQ(calls, 1);
}

TEST_F(ChainListIndexTest, TakeOutLeavesEveryListingOfThePointAndDropsEmptyChains) {
  const Chain& first = chains.AppendNew({3, 3});
  chains.Extend(&first, {3, 4});
  chains.Extend(&first, {3, 3});
  chains.AppendNew({3, 3});
  chains.AppendNew({6, 6});
  const uint64_t before = chains.Version();
  // The first chain shrinks from (3, 3), (3, 4), (3, 3) to (3, 4) and keeps its address; the
  // second held only (3, 3) and goes.
  chains.TakeOut({3, 3});
  EXPECT_EQ(ChainsOf(chains), (Chains{{{3, 4}}, {{6, 6}}}));
  EXPECT_EQ(chains.ChainOf({3, 3}), nullptr);
  // No chain lists the point now, and that is itself an answer the index can give.
  EXPECT_TRUE(chains.IndexAnswers({3, 3}));
  EXPECT_EQ(chains.ChainOf({3, 4}), &first);
  EXPECT_NE(chains.Version(), before);

  // A point listed by no chain changes nothing, not even the version.
  const uint64_t unchanged = chains.Version();
  chains.TakeOut({8, 8});
  EXPECT_EQ(chains.Version(), unchanged);
  chains.TakeOut({6, 6});
  EXPECT_EQ(ChainsOf(chains), (Chains{{{3, 4}}}));
}

TEST_F(ChainListIndexTest, EveryChangeAndEveryCopyTakesANewVersion) {
  const uint64_t empty = chains.Version();
  const Chain& chain = chains.AppendNew({1, 1});
  const uint64_t one = chains.Version();
  EXPECT_NE(one, empty);
  ChainList copy = chains;
  EXPECT_NE(copy.Version(), one);
  EXPECT_EQ(chains.Version(), one);
  chains.Extend(&chain, {1, 2});
  EXPECT_NE(chains.Version(), one);
  const uint64_t extended = chains.Version();
  chains.MoveToTail(&chain);
  EXPECT_EQ(chains.Version(), extended) << "a move of the tail to the tail changes nothing";
  chains.Clear();
  EXPECT_NE(chains.Version(), extended);
}

TEST_F(ChainListIndexTest, EveryChainListingAPointIsVisitedInListOrder) {
  chains.AppendNew({7, 7});
  chains.AppendNew({8, 8});
  chains.AppendNew({7, 7});
  std::vector<std::size_t> order;
  chains.ForEachChainListing({7, 7},
                             [&](const Chain* chain) { order.push_back(chains.IndexOf(chain)); });
  EXPECT_EQ(order, (std::vector<std::size_t>{0, 2}));
}

}  // namespace
