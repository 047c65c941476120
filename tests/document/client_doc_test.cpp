#include <gtest/gtest.h>

#include "document/client_doc.h"
#include "support/board_diagram.h"
#include "support/document_moves.h"
#include "support/point_print.h"

namespace {

BoardGrid EmptyBoard(BoardSize size) {
  BoardGrid grid;
  ResetBoard(grid, size);
  return grid;
}

TEST(ClientDocTest, StartsEmptyOnTheNineLineBoard) {
  const CClientDoc doc;
  EXPECT_EQ(doc.m_boardSize, BoardSize::Lines9);
  EXPECT_EQ(doc.m_board, EmptyBoard(BoardSize::Lines9));
  EXPECT_EQ(doc.m_nMoveCount, 0);
  EXPECT_EQ(doc.m_moves.GetSize(), 0u);
  EXPECT_EQ(doc.m_moves.GetCapacity(), 0u);
  EXPECT_TRUE(doc.m_chainList.empty());
  EXPECT_EQ(doc.m_nCaptureMode, 0);
  EXPECT_EQ(doc.m_strColour, "");
  EXPECT_EQ(doc.m_strCaptureMode, "");
  EXPECT_EQ(doc.m_strColLabel, "");
  EXPECT_EQ(doc.m_chRowLabel, 0);
  EXPECT_FALSE(doc.IsModified());
}

TEST(ClientDocTest, NewNamesTheDocumentKavoAndForgetsPathAndChanges) {
  CClientDoc doc;
  PlaceAll(doc, {{3, 3}, {4, 4}});
  doc.m_strPathName = "/somewhere/game.kvo";
  doc.m_strTitle = "game.kvo";
  ASSERT_TRUE(doc.IsModified());
  EXPECT_TRUE(doc.OnNewDocument());
  EXPECT_EQ(doc.m_strTitle, "Kavo");
  EXPECT_EQ(doc.m_strPathName, "");
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.m_nMoveCount, 0);
  EXPECT_EQ(doc.m_moves.GetSize(), 0u);
  EXPECT_EQ(doc.m_board, EmptyBoard(BoardSize::Lines9));
}

TEST(ClientDocTest, DeleteContentsResetsTheGameButKeepsTextsAndSize) {
  CClientDoc doc;
  doc.m_boardSize = BoardSize::Lines13;
  doc.ResetBoard();
  PlaceAll(doc, {{1, 1}, {2, 2}, {13, 13}});
  doc.m_nArrangeConvert = 1;
  doc.m_nFlowerConvertible = 1;
  doc.m_nArrangeAtari8 = 1;
  doc.m_nArrangeAtari9 = 1;
  doc.m_nLibertyX = 3;
  doc.m_nLibertyY = 4;
  doc.m_nCaptureMode = 5;
  const bool modified = doc.IsModified();

  doc.DeleteContents();
  EXPECT_EQ(doc.m_board, EmptyBoard(BoardSize::Lines13));
  EXPECT_TRUE(doc.m_chainList.empty());
  EXPECT_EQ(doc.m_nArrangeConvert, 0);
  EXPECT_EQ(doc.m_nFlowerConvertible, 0);
  EXPECT_EQ(doc.m_nArrangeAtari8, 0);
  EXPECT_EQ(doc.m_nArrangeAtari9, 0);
  EXPECT_EQ(doc.m_nLibertyX, 0);
  EXPECT_EQ(doc.m_nLibertyY, 0);
  EXPECT_EQ(doc.m_nCaptureMode, 0);
  EXPECT_EQ(doc.m_nMoveCount, 0);
  EXPECT_EQ(doc.m_moves.GetSize(), 0u);
  EXPECT_EQ(doc.m_moves.GetCapacity(), 0u);
  // The last move's texts stay; nothing shows them while no move is on the board.
  EXPECT_EQ(doc.m_strColour, "黑");
  EXPECT_EQ(doc.m_strColLabel, "6");
  EXPECT_EQ(doc.m_chRowLabel, 'f');
  EXPECT_EQ(doc.m_strCaptureMode, " ");
  EXPECT_EQ(doc.m_boardSize, BoardSize::Lines13);
  EXPECT_EQ(doc.IsModified(), modified);
}

TEST(ClientDocTest, ResetBoardFollowsTheSelectedSize) {
  CClientDoc doc;
  doc.m_boardSize = BoardSize::Lines13;
  doc.ResetBoard();
  for (int32_t i = 0; i < 22; ++i) {
    for (int32_t j = 14; j < 22; ++j) {
      EXPECT_EQ(doc.m_board.At({i, j}), kOffBoard);
      EXPECT_EQ(doc.m_board.At({j, i}), kOffBoard);
    }
  }
  EXPECT_EQ(doc.m_board.At({13, 13}), kEmpty);
  doc.m_boardSize = BoardSize::Lines19;
  doc.ResetBoard();
  EXPECT_EQ(doc.m_board, EmptyBoard(BoardSize::Lines19));
}

}  // namespace
