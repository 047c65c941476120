#include "document/recovery_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/record_file.h"
#include "support/document_edit.h"
#include "support/document_moves.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

TEST(RecoveryFileTest, KeepsTheBoardThePositionThePathAndTheRecord) {
  CClientDoc doc;
  doc.SetBoardSize(BoardSize::Lines13);
  doc.OnNewDocument();
  PlaceAll(doc, {{4, 4}, {6, 6}, {5, 3}});
  doc.StepBack();
  EditState(doc,
            [](DocumentState& state) { state.m_strPathName = "/home/player/games/对局\n1.kvo"; });

  const std::vector<uint8_t> bytes = StoreRecovery(doc);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_TRUE(text.starts_with("KAVO-RECOVERY 1\nsize 13\nmove 2\npath 31\n"));
  const std::optional<RecoveredGame> game = LoadRecovery(bytes);
  ASSERT_TRUE(game.has_value());
  EXPECT_EQ(game->size, BoardSize::Lines13);
  EXPECT_EQ(game->moveCount, 2);
  EXPECT_EQ(game->path, doc.GetPathName());
  EXPECT_EQ(game->moves, doc.GetMoves());

  CClientDoc restored;
  RestoreGame(restored, *game);
  EXPECT_EQ(restored.GetBoardSize(), BoardSize::Lines13);
  EXPECT_EQ(restored.GetMoveCount(), 2);
  EXPECT_EQ(restored.GetBoard(), doc.GetBoard());
  EXPECT_EQ(restored.GetMoves(), doc.GetMoves());
  EXPECT_EQ(restored.GetPathName(), doc.GetPathName());
  EXPECT_EQ(restored.GetTitle(), "对局\n1.kvo");
  EXPECT_TRUE(restored.IsModified());
}

TEST(RecoveryFileTest, AGameNeverSavedIsNamedKavo) {
  CClientDoc doc;
  PlaceAll(doc, {{5, 5}});
  CClientDoc restored;
  RestoreGame(restored, *LoadRecovery(StoreRecovery(doc)));
  EXPECT_EQ(restored.GetTitle(), "Kavo");
  EXPECT_EQ(restored.GetPathName(), "");
  EXPECT_EQ(restored.GetMoveCount(), 1);
}

TEST(RecoveryFileTest, AnythingElseIsNoRecoveredGame) {
  const std::string record("\x01\x00\x05\x00\x00\x00\x05\x00\x00\x00", 10);
  const std::string head = "KAVO-RECOVERY 1\n";
  ASSERT_TRUE(LoadRecovery(Bytes(head + "size 9\nmove 1\npath 0\n\n" + record)).has_value());
  const std::vector<std::string> others = {
      std::string(),
      "KAVO-RECOVERY 2\nsize 9\nmove 1\npath 0\n\n" + record,
      record,
      head + "size 7\nmove 1\npath 0\n\n" + record,
      head + "size 9\nmove -1\npath 0\n\n" + record,
      head + "size 9\nmove 1\npath 99\n\n" + record,
      head + "size 9\nmove 1\npath 0\nx" + record,
      head + "size 9\npath 0\n\n" + record,
      head + "size 9\nmove 1\npath 0\n\n\x01",
  };
  for (const std::string& text : others) {
    EXPECT_FALSE(LoadRecovery(Bytes(text)).has_value()) << text;
  }
}

}  // namespace
