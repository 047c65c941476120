// The playout board against the document: random games in which, before every move, each
// point's verdict on a playout board set up from the document (legal, and converted or not) is
// the document's. The board played along with the game answers the same and stays equal to the
// document's until the first conversion; after one the document's ko test, which replays
// converted stones as flower stones, may see another position than the board.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "document/client_doc.h"
#include "player/playout_board.h"
#include "support/board_diagram.h"
#include "support/point_print.h"

namespace {

struct Verdict {
  bool legal = false;
  bool converts = false;
  friend bool operator==(const Verdict&, const Verdict&) = default;
};

std::ostream& operator<<(std::ostream& os, const Verdict& v) {
  return os << (v.legal ? (v.converts ? "converted" : "legal") : "refused");
}

// The document's answer for the next move at p, the conversion tried where it is open.
Verdict DocumentVerdict(CClientDoc& doc, Point p) {
  if (doc.Judge(p, false) == MoveVerdict::Allowed) {
    return {true, false};
  }
  const int32_t last = LastDigit(doc.GetMoveCount());
  const bool open = (last == 8 || last == 9) && doc.GetFlowerConvertible() == 1;
  if (open && doc.Judge(p, true) == MoveVerdict::Allowed) {
    return {true, true};
  }
  return {};
}

Verdict BoardVerdict(PlayoutBoard& board, Point p) {
  Verdict v;
  v.legal = board.IsLegal(ArrangementBoard::CellOf(p), v.converts);
  v.converts = v.legal && v.converts;
  return v;
}

class PlayoutBoardTest : public testing::TestWithParam<BoardSize> {};

TEST_P(PlayoutBoardTest, JudgesEveryPointAsTheDocument) {
  const BoardSize size = GetParam();
  const int32_t lines = LineCount(size);
  int64_t conversions = 0;
  int64_t kos = 0;
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    std::mt19937 random(seed);
    CClientDoc doc;
    doc.SetBoardSize(size);
    doc.OnNewDocument();
    PlayoutBoard board(size);
    int64_t conversionsInGame = 0;
    for (int32_t move = 0; move < 3 * lines * lines; ++move) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", move " + std::to_string(move + 1));
      // A playout board set up from the document, as the search sets its root.
      PlayoutBoard fresh(size);
      fresh.SetUp(doc);
      std::vector<std::pair<Point, bool>> legal;
      for (int32_t x = 1; x <= lines; ++x) {
        for (int32_t y = 1; y <= lines; ++y) {
          const Verdict expected = DocumentVerdict(doc, {x, y});
          ASSERT_EQ(BoardVerdict(fresh, {x, y}), expected) << "set up: " << x << "," << y;
          if (conversionsInGame == 0) {
            ASSERT_EQ(BoardVerdict(board, {x, y}), expected) << "played: " << x << "," << y;
          }
          if (expected.legal) {
            legal.push_back({{x, y}, expected.converts});
          }
          kos += static_cast<int64_t>(doc.Judge({x, y}, false) == MoveVerdict::Ko);
        }
      }
      // Now and then a pass; in half the games a converted move whenever one is open, to reach
      // them often.
      if (legal.empty() || random() % 40 == 0) {
        doc.RecordPass(PassPoint(size));
        board.Pass();
        continue;
      }
      auto pick = legal[random() % legal.size()];
      for (const auto& candidate : legal) {
        if (candidate.second && seed % 2 == 0) {
          pick = candidate;
        }
      }
      conversions += static_cast<int64_t>(pick.second);
      conversionsInGame += static_cast<int64_t>(pick.second);
      doc.PlaceStone(pick.first, pick.second);
      doc.NoteConversionChance(pick.first);
      board.Play(ArrangementBoard::CellOf(pick.first));
      ASSERT_EQ(DiagramOf(board.Grid(), size), DiagramOf(doc.GetBoard(), size));
      ASSERT_EQ(DiagramOf(fresh.Grid(), size).size(), static_cast<std::size_t>(lines));
    }
  }
  // The games reach the conversion and the ko.
  EXPECT_GT(conversions, 0);
  EXPECT_GT(kos, 0);
}

INSTANTIATE_TEST_SUITE_P(BoardSizes, PlayoutBoardTest,
                         testing::Values(BoardSize::Lines9, BoardSize::Lines13),
                         [](const testing::TestParamInfo<BoardSize>& info) {
                           return "lines" + std::to_string(LineCount(info.param));
                         });

}  // namespace
