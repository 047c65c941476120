// Every game of the committed sample through import, record file and export, and back.
#include <gtest/gtest.h>

#include "record_round_trip.h"
#include "support/sgf_corpus.h"

namespace {

TEST(RecordRoundTrip, EveryGameOfTheSampleKeepsItsInformationAndComments) {
  const record_round_trip::Counts counts =
      record_round_trip::CheckAll(sgf_corpus::FilesBelow(sgf_corpus::Sample()));
  // The sample holds games with both and without: each way above is walked.
  EXPECT_GT(counts.games, 150u);
  EXPECT_GT(counts.withInformation, 50u);
  EXPECT_GT(counts.withComments, 10u);
  EXPECT_LT(counts.withInformation, counts.games);
}

}  // namespace
