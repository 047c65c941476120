// Every game of the collection that KAVO_SGF_CORPUS names (the sample without it) through
// import, record file and export, and back.
#include <gtest/gtest.h>

#include "record_round_trip.h"
#include "support/sgf_corpus.h"

namespace {

TEST(RecordRoundTripCollection, EveryGameKeepsItsInformationAndComments) {
  const record_round_trip::Counts counts =
      record_round_trip::CheckAll(sgf_corpus::FilesBelow(sgf_corpus::Root()));
  EXPECT_GT(counts.games, 0u);
  std::cout << counts.games << " games, " << counts.withInformation << " with information, "
            << counts.withComments << " with comments" << std::endl;
}

}  // namespace
