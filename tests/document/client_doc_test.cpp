/*
 * Tests for CClientDoc as a whole: what a fresh document reports, what OnNewDocument and
 * DeleteContents reset or keep, how the board follows the chosen size, and which damage Consistent
 * rejects. Games are set up with PlaceAll, and expected boards come from ResetBoard through
 * EmptyBoard. EditState writes straight into the DocumentState, so a test can set or damage single
 * fields without playing moves.
 */
#include <gtest/gtest.h>

#include "document/client_doc.h"
#include "support/board_diagram.h"
#include "support/document_edit.h"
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
  EXPECT_EQ(doc.GetBoardSize(), BoardSize::Lines9);
  EXPECT_EQ(doc.GetBoard(), EmptyBoard(BoardSize::Lines9));
  EXPECT_EQ(doc.GetMoveCount(), 0);
  EXPECT_EQ(doc.GetMoves().GetSize(), 0u);
  EXPECT_EQ(doc.GetMoves().GetCapacity(), 0u);
  EXPECT_TRUE(doc.GetChainList().empty());
  EXPECT_EQ(doc.GetCaptureMode(), 0);
  EXPECT_EQ(doc.GetColourText(), "");
  EXPECT_EQ(doc.GetCaptureText(), "");
  EXPECT_EQ(doc.GetColLabel(), "");
  EXPECT_EQ(doc.GetRowLabel(), 0);
  EXPECT_FALSE(doc.IsModified());
}

TEST(ClientDocTest, NewNamesTheDocumentKavoAndForgetsPathAndChanges) {
  CClientDoc doc;
  PlaceAll(doc, {{3, 3}, {4, 4}});
  doc.SetPathName("/somewhere/game.kvo");
  // Makes sure there is a change to forget; otherwise the later check of IsModified would prove
  // nothing.
  ASSERT_TRUE(doc.IsModified());
  EXPECT_TRUE(doc.OnNewDocument());
  EXPECT_EQ(doc.GetTitle(), "Kavo");
  EXPECT_EQ(doc.GetPathName(), "");
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.GetMoveCount(), 0);
  EXPECT_EQ(doc.GetMoves().GetSize(), 0u);
  EXPECT_EQ(doc.GetBoard(), EmptyBoard(BoardSize::Lines9));
}

TEST(ClientDocTest, DeleteContentsResetsTheGameButKeepsTextsAndSize) {
  CClientDoc doc;
  doc.SetBoardSize(BoardSize::Lines13);
  PlaceAll(doc, {{1, 1}, {2, 2}, {13, 13}});
  // Each field set here gets a nonzero value, so a zero afterwards can only come from
  // DeleteContents.
  EditState(doc, [](DocumentState& state) {
    state.m_nArrangeConvert = 1;
    state.m_nFlowerConvertible = 1;
    state.m_nArrangeAtari8 = 1;
    state.m_nArrangeAtari9 = 1;
    state.libertyX = 3;
    state.libertyY = 4;
    state.m_nCaptureMode = 5;
  });
  // Compared with its earlier value and not a fixed one: emptying the document must leave the flag
  // as it stood.
  const bool modified = doc.IsModified();

  doc.DeleteContents();
  EXPECT_EQ(doc.GetBoard(), EmptyBoard(BoardSize::Lines13));
  EXPECT_TRUE(doc.GetChainList().empty());
  EXPECT_EQ(doc.GetArrangeConvert(), 0);
  EXPECT_EQ(doc.GetFlowerConvertible(), 0);
  EXPECT_EQ(doc.GetArrangeAtari8(), 0);
  EXPECT_EQ(doc.GetArrangeAtari9(), 0);
  EXPECT_EQ(doc.GetLiberty().x, 0);
  EXPECT_EQ(doc.GetLiberty().y, 0);
  EXPECT_EQ(doc.GetCaptureMode(), 0);
  EXPECT_EQ(doc.GetMoveCount(), 0);
  EXPECT_EQ(doc.GetMoves().GetSize(), 0u);
  EXPECT_EQ(doc.GetMoves().GetCapacity(), 0u);
  // The last move's texts stay; nothing shows them while no move is on the board.
  EXPECT_EQ(doc.GetColourText(), "黑");
  // The last stone is at (13, 13) and the centre of thirteen lines is 7, so the offset is 6: the
  // column reads 6, the row f, the sixth letter.
  EXPECT_EQ(doc.GetColLabel(), "6");
  EXPECT_EQ(doc.GetRowLabel(), 'f');
  EXPECT_EQ(doc.GetCaptureText(), " ");
  EXPECT_EQ(doc.GetBoardSize(), BoardSize::Lines13);
  EXPECT_EQ(doc.IsModified(), modified);
}

TEST(ClientDocTest, TheBoardFollowsTheSelectedSize) {
  CClientDoc doc;
  doc.SetBoardSize(BoardSize::Lines13);
  // Grid coordinates run from 0 to 21. On thirteen lines a cell with a coordinate of 14 or more
  // must be border; swapping i and j covers both directions.
  for (int32_t i = 0; i < 22; ++i) {
    for (int32_t j = 14; j < 22; ++j) {
      EXPECT_EQ(doc.GetBoard().At({i, j}), kOffBoard);
      EXPECT_EQ(doc.GetBoard().At({j, i}), kOffBoard);
    }
  }
  EXPECT_EQ(doc.GetBoard().At({13, 13}), kEmpty);
  doc.SetBoardSize(BoardSize::Lines19);
  EXPECT_EQ(doc.GetBoard(), EmptyBoard(BoardSize::Lines19));
}

// The check must see each way the state can fall apart; a played, stepped and edited game holds.
TEST(ClientDocTest, ConsistentSeesABrokenState) {
  CClientDoc doc;
  PlaceAll(doc, {{3, 3}, {4, 4}, {3, 4}, {5, 5}});
  // After these two calls the counter is 3, the record still holds 4 entries, and the only chain
  // is the black pair (3, 3), (3, 4).
  doc.StepBack();
  doc.DeleteStoneAt({4, 4});
  ASSERT_TRUE(doc.Consistent());

  struct Case {
    const char* name;
    void (*breakIt)(DocumentState&);
  };
  const Case cases[] = {
      {"counter past the record", [](DocumentState& s) { s.m_nMoveCount = 9; }},
      {"negative counter", [](DocumentState& s) { s.m_nMoveCount = -1; }},
      {"unknown cell state",
       [](DocumentState& s) {
         s.board.Set({1, 1}, 3);
       }},
      {"border on the playing area",
       [](DocumentState& s) {
         s.board.Set({1, 1}, kOffBoard);
       }},
      {"stone in no chain",
       [](DocumentState& s) {
         s.board.Set({7, 7}, kWhite);
       }},
      {"chain on an empty point",
       [](DocumentState& s) {
         s.board.Set({3, 3}, kEmpty);
       }},
      {"chain of two states",
       [](DocumentState& s) {
         s.board.Set({3, 4}, kWhite);
       }},
      {"point listed twice",
       [](DocumentState& s) {
         // Chains lie end to end in points, and ends holds the index one past each chain's last
         // point, so these two pushes add a chain of one.
         s.chains.points.push_back({3, 3});
         s.chains.ends.push_back(static_cast<uint32_t>(s.chains.points.size()));
       }},
      {"point off the grid",
       [](DocumentState& s) {
         s.chains.points.push_back({30, 3});
         s.chains.ends.push_back(static_cast<uint32_t>(s.chains.points.size()));
       }},
  };
  for (const Case& c : cases) {
    // Each case damages its own copy, so nothing left over from an earlier case can make it pass.
    CClientDoc broken = doc;
    EditState(broken, c.breakIt);
    EXPECT_FALSE(broken.Consistent()) << c.name;
  }
}

}  // namespace
