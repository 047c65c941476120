/*
 * Checks the file that keeps an unsaved game: StoreRecovery turns a document into bytes,
 * LoadRecovery reads them into a RecoveredGame, and RestoreGame puts that into a document. The
 * bytes are a few text lines for board size, position, file digest and path, followed by the
 * binary move record. A table of broken files shows where reading stops and what is kept, and
 * DamageNotice words the message for it. Other tests change the file on disk between storing and
 * restoring, because RestoreGame keeps the digest only if the file still matches it.
 */
#include "document/recovery_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "document/record_file.h"
#include "support/document_edit.h"
#include "support/document_moves.h"
#include "support/temp_dir.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// Gives lower-case digits without leading zeros, so 255 becomes "ff", which is the form the file
// line is compared with. Sixteen digits hold any 64-bit value, so the conversion cannot run out of
// room.
std::string Hex(uint64_t value) {
  std::array<char, 16> digits{};
  return {digits.data(), std::to_chars(digits.data(), digits.data() + 16, value, 16).ptr};
}

TEST(RecoveryFileTest, KeepsTheBoardThePositionThePathAndTheRecord) {
  CClientDoc doc;
  doc.SetBoardSize(BoardSize::Lines13);
  doc.OnNewDocument();
  PlaceAll(doc, {{4, 4}, {6, 6}, {5, 3}});
  // Leaves three moves in the record but the position at 2, so that the two are stored and
  // restored apart from each other.
  doc.StepBack();
  // The line break in the path would end a plain text line early, which is why the path is stored
  // with its length. That length counts bytes: 19 for the folders, 6 for the two Chinese
  // characters, 1 for the break and 5 for the rest make 31.
  EditState(doc,
            [](DocumentState& state) { state.m_strPathName = "/home/player/games/对局\n1.kvo"; });

  const std::vector<uint8_t> bytes = StoreRecovery(doc);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_TRUE(text.starts_with("KAVO-RECOVERY 2\nsize 13\nmove 2\nfile -\npath 31\n"));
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
  // An empty file, a later version, a first line without its line end and a bare record give no
  // game at all, unlike a damaged file, which still gives one.
  const std::vector<std::string> others = {
      std::string(),
      "KAVO-RECOVERY 3\nsize 9\nmove 1\nfile -\npath 0\n\n" + record,
      "KAVO-RECOVERY 1",
      record,
  };
  for (const std::string& text : others) {
    EXPECT_FALSE(LoadRecovery(Bytes(text)).has_value()) << text;
  }
}

struct DamageCase {
  const char* name;
  std::string text;  // after the first line
  BoardSize size;
  int32_t moveCount;
  std::string path;
  std::size_t moves;  // the entries read, all of them (5, 5)
};

// GoogleTest finds this by its name and argument type and prints the case's name instead of its
// raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.name;
}

// Two bytes of count and two pairs of 8 bytes make 18. The length is given because the text is
// full of zero bytes.
const std::string kRecord(
    "\x02\x00\x05\x00\x00\x00\x05\x00\x00\x00\x05\x00\x00\x00\x05\x00\x00\x00", 18);

class RecoveryDamage : public testing::TestWithParam<DamageCase> {};

// A damaged file gives the fields before the damage and the whole entries of its record read,
// and says it is damaged; a field out of its bounds is damage, and a path beyond it is dropped
// rather than taken in part.
TEST_P(RecoveryDamage, GivesWhatTheFileStillHolds) {
  const DamageCase& c = GetParam();
  const std::optional<RecoveredGame> game = LoadRecovery(Bytes("KAVO-RECOVERY 1\n" + c.text));
  ASSERT_TRUE(game.has_value());
  // The name decides what is expected: only the case called "Whole" may be read as undamaged, so
  // renaming it breaks the test.
  EXPECT_EQ(game->damaged, std::string(c.name) != "Whole");
  EXPECT_EQ(game->size, c.size);
  EXPECT_EQ(game->moveCount, c.moveCount);
  EXPECT_EQ(game->path, c.path);
  const std::vector<MoveEntry> expected(c.moves, MoveEntry{5, 5});
  EXPECT_TRUE(std::ranges::equal(game->moves.Entries(), expected));
  const std::optional<UserMessage> notice = DamageNotice(*game);
  if (game->damaged) {
    ASSERT_TRUE(notice.has_value());
    // The message counts the entries read, not the position: a record cut short after one whole
    // entry says 1, whatever its move line holds.
    EXPECT_EQ(*notice,
              (UserMessage{MessageKind::FileNotice,
                           "棋谱文件不完整，只读入了" + std::to_string(c.moves) + "手。"}));
  } else {
    EXPECT_EQ(notice, std::nullopt);
  }
}

const std::string kLongPath(PATH_MAX + 1, 'a');

// Reading stops at the first damage, and later fields keep their defaults: 9 lines, position 0, no
// path, no moves. So a board of size 7 also loses its sound move line. The record cut to 17 bytes
// has 2 + 8 + 7, hence one whole entry. A path of 99 bytes asks for more than the 22 that follow,
// and in "a/bc" the byte after the counted three is no line end. The overlong path is there in
// full, so only the bound refuses it.
INSTANTIATE_TEST_SUITE_P(
    Files, RecoveryDamage,
    testing::Values(
        DamageCase{"Whole", "size 13\nmove 1\npath 3\na/b\n" + kRecord, BoardSize::Lines13, 1,
                   "a/b", 2},
        DamageCase{"RecordCutShort", "size 13\nmove 1\npath 3\na/b\n" + kRecord.substr(0, 17),
                   BoardSize::Lines13, 1, "a/b", 1},
        DamageCase{"RecordWithoutItsCount", "size 13\nmove 1\npath 3\na/b\n\x01",
                   BoardSize::Lines13, 1, "a/b", 0},
        DamageCase{"PathCutShort", "size 13\nmove 1\npath 99\na/b\n" + kRecord, BoardSize::Lines13,
                   1, "", 0},
        DamageCase{"PathWithoutItsEnd", "size 13\nmove 1\npath 3\na/bc" + kRecord,
                   BoardSize::Lines13, 1, "", 0},
        DamageCase{"PathLongerThanAnyPath",
                   "size 13\nmove 1\npath " + std::to_string(kLongPath.size()) + "\n" + kLongPath +
                       "\n" + kRecord,
                   BoardSize::Lines13, 1, "", 0},
        DamageCase{"NoMoveLine", "size 13\npath 0\n\n" + kRecord, BoardSize::Lines13, 0, "", 0},
        DamageCase{"NegativeMove", "size 13\nmove -1\npath 0\n\n" + kRecord, BoardSize::Lines13, 0,
                   "", 0},
        DamageCase{"MoveBeyondAnyRecord", "size 13\nmove 1000001\npath 0\n\n" + kRecord,
                   BoardSize::Lines13, 0, "", 0},
        DamageCase{"NumberLineWithoutEnd", "size 13\nmove " + std::string(100, '1'),
                   BoardSize::Lines13, 0, "", 0},
        DamageCase{"BoardOfNoSize", "size 7\nmove 1\npath 0\n\n" + kRecord, BoardSize::Lines9, 0,
                   "", 0}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// The file a game was opened from is its own to save to while it holds what it held: a game
// restored after the file changed, or from a file of version 1 that knows nothing of it, asks
// for a name at its first Save.
TEST(RecoveryFileTest, APathIsTheGamesFileOnlyWhileItHoldsWhatItHeld) {
  TempDir dir;
  const std::string path = dir.File("game.kvo");
  WriteBytes(path, StoreRecord(MoveRecord()));
  CClientDoc doc;
  ASSERT_EQ(doc.OnOpenDocument(path), std::nullopt);
  ASSERT_TRUE(doc.GetFileDigest().has_value());
  PlaceAll(doc, {{5, 5}});
  const std::vector<uint8_t> kept = StoreRecovery(doc);
  const std::string text(kept.begin(), kept.end());
  // Placing a stone leaves the digest alone: it belongs to the file as opened, not to the game as
  // it stands.
  EXPECT_NE(text.find("\nfile " + Hex(*doc.GetFileDigest()) + "\n"), std::string::npos) << text;

  CClientDoc restored;
  RestoreGame(restored, *LoadRecovery(kept));
  EXPECT_EQ(restored.GetFileDigest(), doc.GetFileDigest());
  EXPECT_EQ(restored.GetPathName(), path);

  std::string version1 = text;
  // Everything before the path line is exchanged for a version 1 header, which has no file line;
  // the path and the record stay as stored.
  version1.replace(0, version1.find("path"), "KAVO-RECOVERY 1\nsize 9\nmove 1\n");
  RestoreGame(restored, *LoadRecovery(Bytes(version1)));
  EXPECT_EQ(restored.GetFileDigest(), std::nullopt);
  EXPECT_EQ(restored.GetPathName(), path);
  EXPECT_EQ(restored.GetMoves(), doc.GetMoves());

  // The stored bytes stay the same from here on and only the disk changes, first to other contents
  // and then to no file. The digest is dropped each time, so RestoreGame has to look at the file
  // when it is called.
  WriteBytes(path, StoreRecord(doc.GetMoves()));
  RestoreGame(restored, *LoadRecovery(kept));
  EXPECT_EQ(restored.GetFileDigest(), std::nullopt);
  EXPECT_EQ(restored.GetTitle(), "game.kvo");
  std::filesystem::remove(path);
  RestoreGame(restored, *LoadRecovery(kept));
  EXPECT_EQ(restored.GetFileDigest(), std::nullopt);

  // A digest that is no number is damage.
  version1.replace(0, version1.find("path"), "KAVO-RECOVERY 2\nsize 9\nmove 1\nfile xyz\n");
  EXPECT_TRUE(LoadRecovery(Bytes(version1))->damaged);
}

// A restored game from a damaged file is the game it holds, as a whole one would be.
TEST(RecoveryFileTest, ADamagedGameIsRestoredWithWhatItHolds) {
  // The move line says 2, but the cut record holds one whole entry, so the restored position is
  // held to 1.
  const std::optional<RecoveredGame> game = LoadRecovery(
      Bytes("KAVO-RECOVERY 1\nsize 13\nmove 2\npath 3\na/b\n" + kRecord.substr(0, 17)));
  ASSERT_TRUE(game.has_value());
  CClientDoc restored;
  RestoreGame(restored, *game);
  EXPECT_EQ(restored.GetBoardSize(), BoardSize::Lines13);
  EXPECT_EQ(restored.GetMoves().GetSize(), 1u);
  EXPECT_EQ(restored.GetMoveCount(), 1);
  EXPECT_EQ(restored.GetPathName(), "a/b");
  EXPECT_TRUE(restored.IsModified());
}

}  // namespace
