#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "document/client_doc.h"
#include "reference/forbidden_moves.h"

namespace {

// Fewer records under the sanitizers, where each costs many times as much.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
constexpr uint32_t kRecords = 30;
#else
constexpr uint32_t kRecords = 120;
#endif

// The ko test right after a run to the end and after steps back starts from the positions kept
// on the way, and only from those that its own replay would have reached too: a record crowded
// into a corner converts flower stones often, and every point's answer must be the reference's,
// which replays from the first move each time.
TEST(KoAfterJumpTest, EveryPointAnswersAsTheReferenceAfterARunToTheEnd) {
  for (uint32_t seed = 1; seed <= kRecords; ++seed) {
    std::mt19937 random(seed);
    MoveRecord record;
    const uint32_t length = 20 + random() % 60;
    for (uint32_t i = 0; i < length; ++i) {
      record.Append(
          {1 + static_cast<int32_t>(random() % 5), 1 + static_cast<int32_t>(random() % 5)});
    }
    CClientDoc doc;
    doc.SetBoardSize(BoardSize::Lines9);
    doc.ReplaceRecord(record);
    doc.RunToEnd();
    for (int back = 0; back < 3; ++back) {
      const int32_t n = doc.GetMoveCount();
      for (int32_t x = 1; x <= 9; ++x) {
        for (int32_t y = 1; y <= 9; ++y) {
          ASSERT_EQ(doc.IsKoRepetition({x, y}),
                    reference::IsKoRepetition(record.Entries(), n, BoardSize::Lines9, {x, y}))
              << "seed " << seed << ", move " << n << ", point " << x << "," << y;
        }
      }
      doc.StepBack();
    }
  }
}

}  // namespace
