#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/client_doc.h"
#include "support/board_diagram.h"
#include "support/chain_check.h"
#include "support/document_moves.h"
#include "support/point_print.h"

namespace {

using Chains = std::vector<Chain>;

struct PlacedMove {
  Point point;
  PointState state;
  const char* colour;
  const char* column;
  char row;
};

TEST(PlaceStoneTest, ColourAndLabelsFollowTheMoveNumber) {
  CClientDoc doc;
  doc.m_boardSize = BoardSize::Lines19;
  doc.ResetBoard();
  const std::vector<PlacedMove> moves = {
      {{10, 10}, kBlack, "黑", "0", '0'},  {{1, 1}, kWhite, "白", "i", '9'},
      {{19, 19}, kBlack, "黑", "9", 'i'},  {{1, 19}, kWhite, "白", "i", 'i'},
      {{19, 1}, kBlack, "黑", "9", '9'},   {{9, 11}, kWhite, "白", "a", 'a'},
      {{11, 9}, kBlack, "黑", "1", '1'},   {{3, 5}, kWhite, "白", "g", '5'},
      {{15, 16}, kFlower, "华", "5", 'f'}, {{16, 15}, kFlower, "花", "6", 'e'},
      {{5, 5}, kBlack, "黑", "e", '5'},
  };
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const PlacedMove& m = moves[i];
    doc.PlaceStone(m.point, false);
    EXPECT_EQ(doc.m_nMoveCount, static_cast<int32_t>(i) + 1);
    EXPECT_EQ(doc.m_board.At(m.point), m.state) << "move " << i + 1;
    EXPECT_EQ(doc.m_strColour, m.colour) << "move " << i + 1;
    EXPECT_EQ(doc.m_strColLabel, m.column) << "move " << i + 1;
    EXPECT_EQ(doc.m_chRowLabel, m.row) << "move " << i + 1;
    EXPECT_EQ(doc.m_strCaptureMode, " ");
    ASSERT_EQ(doc.m_moves.GetSize(), i + 1);
    EXPECT_EQ(doc.m_moves[i], m.point);
    EXPECT_TRUE(ChainsConsistent(doc, doc.m_boardSize));
  }
  EXPECT_TRUE(doc.IsModified());
}

TEST(PlaceStoneTest, TheConversionFlagTurnsOnlyNinthAndTenthMoves) {
  CClientDoc doc;
  PlaceAll(doc, {{1, 1}, {1, 3}, {1, 5}, {1, 7}});
  doc.PlaceStone({1, 9}, true);  // move 5
  EXPECT_EQ(doc.m_board.At({1, 9}), kBlack);
  EXPECT_EQ(doc.m_strColour, "黑");
  PlaceAll(doc, {{3, 1}, {3, 3}, {3, 5}});
  doc.PlaceStone({3, 7}, true);  // move 9
  EXPECT_EQ(doc.m_board.At({3, 7}), kBlack);
  EXPECT_EQ(doc.m_strColour, "黑");
  doc.PlaceStone({3, 9}, true);  // move 10
  EXPECT_EQ(doc.m_board.At({3, 9}), kWhite);
  EXPECT_EQ(doc.m_strColour, "白");
  PlaceAll(doc, {{5, 1}, {5, 3}, {5, 5}, {5, 7}, {5, 9}, {7, 1}, {7, 3}, {7, 5}, {7, 7}});
  doc.PlaceStone({9, 1}, true);  // move 20
  EXPECT_EQ(doc.m_board.At({9, 1}), kWhite);
  EXPECT_EQ(doc.m_strColour, "白");
  EXPECT_EQ(doc.m_board.At({7, 7}), kFlower);  // move 19 without the flag
  EXPECT_TRUE(ChainsConsistent(doc, doc.m_boardSize));
}

// Thirty stones on the 19-line board, every other row, so that nothing is captured.
void PlaceThirty(CClientDoc& doc) {
  doc.m_boardSize = BoardSize::Lines19;
  doc.ResetBoard();
  for (int32_t i = 0; i < 30; ++i) {
    doc.PlaceStone({1 + i % 19, 1 + 2 * (i / 19)}, false);
  }
}

TEST(PlaceStoneTest, AMoveAfterSteppingBackCutsTheRecordThere) {
  CClientDoc doc;
  PlaceThirty(doc);
  const std::size_t capacity = doc.m_moves.GetCapacity();
  for (int i = 0; i < 18; ++i) {
    doc.StepBack();
  }
  ASSERT_EQ(doc.m_nMoveCount, 12);
  doc.SetModifiedFlag(false);
  doc.PlaceStone({10, 10}, false);
  EXPECT_EQ(doc.m_nMoveCount, 13);
  ASSERT_EQ(doc.m_moves.GetSize(), 13u);
  EXPECT_EQ(doc.m_moves[11], (Point{12, 1}));
  EXPECT_EQ(doc.m_moves[12], (Point{10, 10}));
  EXPECT_EQ(doc.m_moves.GetCapacity(), capacity);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_FALSE(doc.CanStepForward());
}

TEST(PlaceStoneTest, ACounterBeyondTheRecordLeavesTheRecordAlone) {
  CClientDoc doc;
  PlaceAll(doc, {{1, 1}, {2, 2}});
  doc.SetModifiedFlag(false);
  doc.m_nMoveCount = 5;
  doc.PlaceStone({5, 5}, false);
  EXPECT_EQ(doc.m_nMoveCount, 6);
  EXPECT_EQ(doc.m_board.At({5, 5}), kWhite);
  EXPECT_EQ(doc.m_moves.GetSize(), 2u);
  EXPECT_FALSE(doc.IsModified());
}

TEST(PlaceStoneTest, APointOutsideOneToNineteenChangesNothing) {
  CClientDoc doc;
  PlaceAll(doc, {{4, 4}});
  doc.SetModifiedFlag(false);
  const BoardGrid board = doc.m_board;
  for (const Point p : {Point{0, 5}, Point{20, 1}, Point{5, -1}, Point{3, 20}}) {
    doc.PlaceStone(p, false);
    EXPECT_EQ(doc.m_nMoveCount, 1);
    EXPECT_EQ(doc.m_board, board);
    EXPECT_EQ(doc.m_moves.GetSize(), 1u);
    EXPECT_EQ(doc.m_strColour, "黑");
    EXPECT_EQ(doc.m_strColLabel, "a");
    EXPECT_EQ(doc.m_chRowLabel, '1');
    EXPECT_FALSE(doc.IsModified());
  }
}

TEST(PlaceStoneTest, AutomaticCaptureTakesTheChainOff) {
  CClientDoc doc;
  PlaceAll(doc, {{1, 1}, {2, 1}, {9, 9}, {1, 2}});
  EXPECT_EQ(DiagramOf(doc.m_board, 2, 2), (Diagram{
                                              ". O",
                                              "O .",
                                          }));
  EXPECT_EQ(ChainsOf(doc.m_chainList), (Chains{{{2, 1}}, {{9, 9}}, {{1, 2}}}));
  EXPECT_EQ(doc.m_strCaptureMode, " ");
  EXPECT_EQ(doc.m_moves.GetSize(), 4u);  // the record keeps the captured stone
  EXPECT_TRUE(ChainsConsistent(doc, doc.m_boardSize));
}

TEST(PlaceStoneTest, ManualCaptureLeavesDeadChainsUntilTheNextAutomaticMove) {
  CClientDoc doc;
  PlaceAll(doc, {{1, 1}, {2, 1}, {9, 1}, {8, 1}, {5, 5}});
  doc.m_nCaptureMode = 1;
  doc.PlaceStone({1, 2}, false);  // 6: black (1, 1) has no liberty
  EXPECT_EQ(doc.m_board.At({1, 1}), kBlack);
  EXPECT_EQ(doc.m_strCaptureMode, "全局手动提吃");
  PlaceAll(doc, {{5, 6}, {9, 2}});  // 8: black (9, 1) has none either
  EXPECT_EQ(DiagramOf(doc.m_board, 9, 2), (Diagram{
                                              "X O . . . . . O X",
                                              "O . . . . . . . O",
                                          }));
  EXPECT_EQ(doc.m_strCaptureMode, "全局手动提吃");
  EXPECT_TRUE(ChainsConsistent(doc, doc.m_boardSize));

  doc.m_nCaptureMode = 2;
  doc.PlaceStone({7, 7}, false);  // 9: a flower stone far away takes both off
  EXPECT_EQ(DiagramOf(doc.m_board, 9, 2), (Diagram{
                                              ". O . . . . . O .",
                                              "O . . . . . . . O",
                                          }));
  EXPECT_EQ(ChainsOf(doc.m_chainList),
            (Chains{{{2, 1}}, {{8, 1}}, {{1, 2}}, {{5, 5}, {5, 6}}, {{9, 2}}, {{7, 7}}}));
  EXPECT_EQ(doc.m_strCaptureMode, " ");
  EXPECT_EQ(doc.m_strColour, "华");
  EXPECT_TRUE(ChainsConsistent(doc, doc.m_boardSize));
}

TEST(PlaceStoneTest, TheCapturePassLeavesTheLastSingleLibertyBehind) {
  CClientDoc doc;
  // Black (1, 1) in atari at (1, 2) when white plays far away.
  PlaceAll(doc, {{1, 1}, {2, 1}, {5, 5}, {7, 7}});
  EXPECT_EQ(doc.m_nLibertyX, 1);
  EXPECT_EQ(doc.m_nLibertyY, 2);
}

}  // namespace
