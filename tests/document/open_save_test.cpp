/*
 * Checks how a document is written to disk by OnSaveDocument and read back by OnOpenDocument, down
 * to the exact bytes. Both calls return no value on success and a UserMessage on failure or for a
 * notice, so the tests compare the message first and then the state left behind. A file is a
 * two-byte move count followed by eight bytes per move. A failed save must leave the earlier file
 * and the document's modified flag alone. A failed open either leaves the document untouched, when
 * the path cannot be read as a file, or resets it, when the bytes are malformed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "document/client_doc.h"
#include "document/document_state.h"
#include "support/document_edit.h"
#include "support/document_moves.h"
#include "support/point_print.h"
#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Builds the expected board through ResetBoard, so comparisons follow whatever that function sets
// for a size instead of repeating it here.
BoardGrid EmptyBoard(BoardSize size) {
  BoardGrid grid;
  ResetBoard(grid, size);
  return grid;
}

void PlayForty(CClientDoc& doc) {
  // Fills the odd rows from left to right: i = 0 gives (1, 1), i = 9 gives (1, 3) and i = 39 gives
  // (4, 9). The even rows stay free, so on an empty nine-line board each stone keeps a liberty and
  // nothing is captured.
  for (int32_t i = 0; i < 40; ++i) {
    doc.PlaceStone({1 + i % 9, 1 + 2 * (i / 9)}, false);
  }
}

// gtest builds a new fixture for each test, so no test sees the folder or the document of another.
class OpenSaveTest : public ::testing::Test {
 protected:
  TempDir dir;
  CClientDoc doc;
};

TEST_F(OpenSaveTest, AnEmptyDocumentSavesAsTwoZeroBytes) {
  const std::string path = dir.File("empty.kvo");
  // No value means that the save succeeded without anything to tell the user.
  EXPECT_EQ(doc.OnSaveDocument(path), std::nullopt);
  EXPECT_EQ(ReadBytes(path), (Bytes{0x00, 0x00}));
  EXPECT_EQ(doc.GetPathName(), path);
  EXPECT_EQ(doc.GetTitle(), "empty.kvo");

  CClientDoc other;
  EXPECT_EQ(other.OnOpenDocument(path), std::nullopt);
  EXPECT_EQ(other.GetMoves().GetSize(), 0u);
  // A count of zero must not make the open reserve storage for moves.
  EXPECT_EQ(other.GetMoves().GetCapacity(), 0u);
}

TEST_F(OpenSaveTest, SavingWritesTheWholeRecordAndClearsTheModifiedFlag) {
  doc.SetBoardSize(BoardSize::Lines19);
  PlaceAll(doc, {{4, 4}, {6, 6}, {5, 3}});
  // Stepping back twice leaves the position at move 1 while the record still holds three moves.
  // The save must follow the record, not the position.
  for (int i = 0; i < 2; ++i) {
    doc.StepBack();
  }
  ASSERT_TRUE(doc.IsModified());
  const std::string path = dir.File("three.kvo");
  EXPECT_EQ(doc.OnSaveDocument(path), std::nullopt);
  EXPECT_FALSE(doc.IsModified());
  // The count and the coordinates are stored low byte first: 03 00 is three moves, and each move
  // takes four bytes for x and four for y, so the last row reads (5, 3).
  EXPECT_EQ(ReadBytes(path), (Bytes{0x03, 0x00,                                      //
                                    0x04, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,  //
                                    0x06, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00,  //
                                    0x05, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}));
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"three.kvo"}));  // no temporary file left
}

TEST_F(OpenSaveTest, OpeningLeavesAnEmptyBoardWithTheMovesAhead) {
  PlayForty(doc);
  // 40 moves less 30 steps back leave the position at move 10 with 30 moves still ahead.
  for (int i = 0; i < 30; ++i) {
    doc.StepBack();
  }
  ASSERT_EQ(doc.GetMoveCount(), 10);
  // A copy of the full record, including the moves stepped back over, to compare with what the
  // open reads.
  const MoveRecord saved = doc.GetMoves();
  const std::string path = dir.File("forty.kvo");
  ASSERT_EQ(doc.OnSaveDocument(path), std::nullopt);
  EXPECT_EQ(ReadBytes(path).size(), 2u + 8u * 40u);

  CClientDoc other;
  PlaceAll(other, {{5, 5}});
  // Values that differ from those of a fresh document, so that the checks below can tell a reset
  // from a field that was never touched.
  EditState(other, [](DocumentState& state) {
    state.m_nCaptureMode = 3;
    state.libertyX = 7;
    state.libertyY = 8;
  });
  // Taken after the edit and before the open, since the label and colour texts must come through
  // the open unchanged.
  const DocumentState before = StateOf(other);
  EXPECT_EQ(other.OnOpenDocument(path), std::nullopt);
  // The record is laid out as part of the open, unseen: the texts of the last move stay, the
  // remembered liberty starts anew.
  EXPECT_EQ(other.GetColourText(), before.m_strColour);
  EXPECT_EQ(other.GetCaptureText(), before.m_strCaptureMode);
  EXPECT_EQ(other.GetColLabel(), before.m_strColLabel);
  EXPECT_EQ(other.GetRowLabel(), before.m_chRowLabel);
  // Coordinates on the board start at 1, so (0, 0) cannot be mistaken for a real liberty.
  EXPECT_EQ(other.GetLiberty(), (Point{0, 0}));
  EXPECT_TRUE(other.GetMoves() == saved);
  // The open puts the position before the first move, whatever position the file was saved at. The
  // 40 moves are reached by stepping forward.
  EXPECT_EQ(other.GetMoveCount(), 0);
  EXPECT_EQ(other.GetBoard(), EmptyBoard(BoardSize::Lines9));
  EXPECT_TRUE(other.GetChainList().empty());
  EXPECT_EQ(other.GetCaptureMode(), 0);
  EXPECT_FALSE(other.IsModified());
  EXPECT_EQ(other.GetPathName(), path);
  EXPECT_EQ(other.GetTitle(), "forty.kvo");
  EXPECT_TRUE(other.CanStepForward());
  // One document replays from move 0 and the other from move 10. Equal boards, chains and
  // liberties at the end show that the opened record plays out as the original does.
  other.RunToEnd();
  doc.RunToEnd();
  EXPECT_EQ(other.GetBoard(), doc.GetBoard());
  EXPECT_EQ(ChainsOf(other.GetChainList()), ChainsOf(doc.GetChainList()));
  EXPECT_EQ(other.GetLiberty(), doc.GetLiberty());
  EXPECT_EQ(other.GetColourText(), doc.GetColourText());
}

// A file without even the two count bytes is accepted as an empty record, whereas a file of a
// single byte is refused as malformed in the test further down.
TEST_F(OpenSaveTest, AZeroByteFileOpensAsAnEmptyRecord) {
  const std::string path = dir.File("zero.kvo");
  WriteBytes(path, {});
  PlaceAll(doc, {{5, 5}});
  EXPECT_EQ(doc.OnOpenDocument(path), std::nullopt);
  EXPECT_EQ(doc.GetMoves().GetSize(), 0u);
  EXPECT_EQ(doc.GetTitle(), "zero.kvo");
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(OpenSaveTest, AFileShorterThanItsCountOpensWithTheEntriesItHoldsAndSaysSo) {
  const std::string path = dir.File("short.kvo");
  // The count promises three moves, but the file holds one whole move, (2, 3), and a single byte
  // of the next. The incomplete move must be dropped, not filled up.
  WriteBytes(path, {0x03, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x07});
  const auto message = doc.OnOpenDocument(path);
  // A FileNotice, unlike a FileError, comes with a successful open: the text gives the number of
  // moves that were kept, here 1.
  EXPECT_EQ(message, (UserMessage{MessageKind::FileNotice, "棋谱文件不完整，只读入了1手。"}));
  ASSERT_EQ(doc.GetMoves().GetSize(), 1u);
  EXPECT_EQ(doc.GetMoves()[0], (MoveEntry{2, 3}));
  EXPECT_EQ(doc.GetMoveCount(), 0);
  EXPECT_EQ(doc.GetTitle(), "short.kvo");
  // The record and the file differ until it is saved: then the file is whole again.
  EXPECT_TRUE(doc.IsModified());
  ASSERT_EQ(doc.OnSaveDocument(path), std::nullopt);
  // The count is written anew from the record, so it is now 1, and the stray byte 07 is gone: 2 +
  // 8 bytes.
  EXPECT_EQ(ReadBytes(path), (Bytes{0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}));
  CClientDoc again;
  EXPECT_EQ(again.OnOpenDocument(path), std::nullopt);
  EXPECT_FALSE(again.IsModified());
}

TEST_F(OpenSaveTest, ADeviceIsNoRecord) {
  PlaceAll(doc, {{5, 5}});
  // A device that never ends, or gives other bytes each time, holds no game.
  for (const char* device : {"/dev/zero", "/dev/urandom"}) {
    // The refusal must come without reading to the end of the device, since such a read would
    // never finish.
    EXPECT_EQ(doc.OnOpenDocument(device),
              (UserMessage{MessageKind::FileError, "不是普通文件，无法导入。"}));
    // The stone placed beforehand is still in the record, so the refusal came before the document
    // was reset.
    EXPECT_EQ(doc.GetMoves().GetSize(), 1u);
  }
}

// A path that cannot be read as a file is found out before anything is cleared, so moves, board,
// chains, title, path and modified flag all stay. Compare the malformed files below, which do
// reset the document.
TEST_F(OpenSaveTest, AMissingFileLeavesTheDocumentAsItWas) {
  PlaceAll(doc, {{5, 5}, {6, 6}});
  // Title and path are given values that no open in this test could produce, so a change would
  // show.
  EditState(doc, [](DocumentState& state) { state.m_strTitle = "mine"; });
  EditState(doc, [](DocumentState& state) { state.m_strPathName = "/keep/me.kvo"; });
  const BoardGrid board = doc.GetBoard();
  // A file not found keeps the program's own words; a folder is named as what it is.
  const std::vector<std::pair<std::string, std::string>> failures = {
      {dir.File("missing.kvo"), "无法找到该文件。\n请验证给出的路径和文件名是否正确。"},
      {dir.Path().string(), "无法读取该文件（is a folder）。"}};
  // Both failures run on the same document, so the second round also starts from what the first
  // one left.
  for (const auto& [path, text] : failures) {
    const auto message = doc.OnOpenDocument(path);
    ASSERT_TRUE(message.has_value()) << path;
    EXPECT_EQ(*message, (UserMessage{MessageKind::FileError, text}));
    EXPECT_EQ(doc.GetMoveCount(), 2);
    EXPECT_EQ(doc.GetMoves().GetSize(), 2u);
    EXPECT_EQ(doc.GetBoard(), board);
    EXPECT_EQ(doc.GetChainList().size(), 2u);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), "mine");
    EXPECT_EQ(doc.GetPathName(), "/keep/me.kvo");
  }
}

// The parameter is the complete content of a file that the open must refuse.
class MalformedFileTest : public ::testing::TestWithParam<Bytes> {};

// Once the content proves malformed, the old game is not kept: the document ends as an empty
// nine-line one with the default title and no path, so that a later save cannot go to the earlier
// file by its remembered path.
TEST_P(MalformedFileTest, LeavesAnEmptyUnmodifiedDocumentNamedKavo) {
  TempDir dir;
  const std::string path = dir.File("bad.kvo");
  WriteBytes(path, GetParam());
  CClientDoc doc;
  PlaceAll(doc, {{5, 5}, {6, 6}});
  EditState(doc, [](DocumentState& state) { state.m_strTitle = "mine"; });
  EditState(doc, [](DocumentState& state) { state.m_strPathName = "/keep/me.kvo"; });
  // Mode 1 is set so that the check for 0 below proves a reset.
  EditState(doc, [](DocumentState& state) { state.m_nCaptureMode = 1; });
  const auto message = doc.OnOpenDocument(path);
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message, (UserMessage{MessageKind::FileError, "非预期的文件格式。"}));
  EXPECT_EQ(doc.GetMoves().GetSize(), 0u);
  EXPECT_EQ(doc.GetMoveCount(), 0);
  EXPECT_EQ(doc.GetBoard(), EmptyBoard(BoardSize::Lines9));
  EXPECT_TRUE(doc.GetChainList().empty());
  EXPECT_EQ(doc.GetCaptureMode(), 0);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.GetTitle(), "Kavo");
  EXPECT_EQ(doc.GetPathName(), "");
}

// One byte cannot hold the two-byte count. The other inputs begin with FF FF and are refused
// outright, whereas 03 00 with missing moves opens with a notice.
INSTANTIATE_TEST_SUITE_P(TooShortOrTooLong, MalformedFileTest,
                         ::testing::Values(Bytes{0x05}, Bytes{0xFF, 0xFF},
                                           Bytes{0xFF, 0xFF, 0x00, 0x00, 0x01},
                                           Bytes{0xFF, 0xFF, 0x41, 0x42, 0x0F, 0x00},
                                           Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));

TEST_F(OpenSaveTest, AFailedSaveKeepsTheModifiedFlagAndThePath) {
  PlaceAll(doc, {{5, 5}});
  EditState(doc, [](DocumentState& state) { state.m_strTitle = "mine"; });
  // The parent folder does not exist, so no file can be created there.
  const std::string path = dir.File("no-such-folder/game.kvo");
  const auto message = doc.OnSaveDocument(path);
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(*message, (UserMessage{MessageKind::FileError, "保存文档失败。"}));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.GetTitle(), "mine");
  // The path stays empty: a document takes on the name of a file only after the save to it has
  // succeeded.
  EXPECT_EQ(doc.GetPathName(), "");
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(OpenSaveTest, SavingOverAFolderFailsAndLeavesItAlone) {
  const std::string path = dir.File("folder.kvo");
  std::filesystem::create_directory(path);
  // A file inside the folder shows whether its content survives the attempt.
  WriteBytes(path + "/inside", {1, 2, 3});
  PlaceAll(doc, {{5, 5}});
  const auto message = doc.OnSaveDocument(path);
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->text, "保存文档失败。");
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_EQ(ReadBytes(path + "/inside"), (Bytes{1, 2, 3}));
  // The listing would also show a temporary file left beside the folder.
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"folder.kvo"}));
}

// Holds the size limit of written files low for as long as it lives, so that a write fails
// half-way with EFBIG instead of a signal.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // The old limit is read first, because both the lowered limit and the destructor are based on
    // it.
    getrlimit(RLIMIT_FSIZE, &m_old);
    // The signal is ignored before the limit drops. By default SIGXFSZ ends the process, which
    // would take the whole test run with it.
    m_oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_old;
    // Just the soft limit is lowered. An unprivileged process may raise it again up to the hard
    // limit, but could not undo a lowered hard limit.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undoes the constructor in reverse: the limit goes up before the old handler returns, so there
  // is no moment when a low limit meets the default action.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_old);
    signal(SIGXFSZ, m_oldHandler);
  }
  // Limit and handler belong to the whole process, so a copy would restore them a second time,
  // possibly in the middle of another object's life.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit m_old{};
  void (*m_oldHandler)(int) = SIG_DFL;
};

TEST_F(OpenSaveTest, AWriteThatFailsHalfWayNeverDamagesTheOldFile) {
  const std::string path = dir.File("game.kvo");
  PlaceAll(doc, {{5, 2}, {6, 4}, {7, 6}});
  ASSERT_EQ(doc.OnSaveDocument(path), std::nullopt);
  // The old file holds three moves, 2 + 8 * 3 = 26 bytes, and so was written without any limit in
  // the way.
  const Bytes old = ReadBytes(path);

  PlayForty(doc);  // 43 moves: 346 bytes
  std::optional<UserMessage> message;
  {
    // 100 bytes let the 346-byte file begin but not end. The inner scope lifts the limit again
    // before the checks and before the second save.
    const FileSizeLimit limit(100);
    message = doc.OnSaveDocument(path);
  }
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->text, "保存文档失败。");
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"game.kvo"}));

  // The same document saves normally once the limit is gone, so the failure left nothing behind
  // that blocks a retry.
  EXPECT_EQ(doc.OnSaveDocument(path), std::nullopt);
  EXPECT_EQ(ReadBytes(path).size(), 2u + 8u * 43u);
}

TEST_F(OpenSaveTest, ARecordOfTheNineteenLineBoardOpensOnTheNineteenLineBoard) {
  CClientDoc big;
  big.SetBoardSize(BoardSize::Lines19);
  PlaceAll(big, {{3, 3}, {16, 16}, {9, 9}, {4, 17}});
  const std::string path = dir.File("big.kvo");
  ASSERT_EQ(big.OnSaveDocument(path), std::nullopt);
  // The document starts on nine lines. The move (16, 16) does not fit there or on thirteen lines,
  // so the open has to switch the board itself.
  ASSERT_EQ(doc.OnOpenDocument(path), std::nullopt);
  EXPECT_TRUE(doc.GetMoves() == big.GetMoves());
  EXPECT_EQ(doc.GetBoardSize(), BoardSize::Lines19);
  EXPECT_EQ(doc.GetBoard(), EmptyBoard(BoardSize::Lines19));
  doc.RunToEnd();
  EXPECT_EQ(doc.GetBoard(), big.GetBoard());
  EXPECT_EQ(doc.GetColLabel(), "f");
  EXPECT_EQ(doc.GetRowLabel(), 'g');
}

// One record with the board selected before the open and the board expected after it.
struct BoardCase {
  // Ends up in the test's name, so it has to be unique and made of letters, digits or underscores,
  // as gtest demands.
  const char* name;
  BoardSize selected;
  std::vector<MoveEntry> entries;
  BoardSize opened;
};

// gtest finds this by argument lookup and prints the case name in its messages instead of raw
// bytes.
void PrintTo(const BoardCase& c, std::ostream* os) {
  *os << c.name;
}

class OpenBoardTest : public ::testing::TestWithParam<BoardCase> {};

// Open keeps the selected board when it holds the record, else takes the smallest that does.
TEST_P(OpenBoardTest, TheRecordPicksABoardThatHoldsIt) {
  const BoardCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.File("game.kvo");
  CClientDoc writer;
  for (const MoveEntry& e : c.entries) {
    // The entries go straight into the record, because PlaceStone ignores points outside 1 to 19
    // and some cases need such entries in the file.
    AppendEntries(writer, {e});
  }
  ASSERT_EQ(writer.OnSaveDocument(path), std::nullopt);
  CClientDoc doc;
  doc.SetBoardSize(c.selected);
  ASSERT_EQ(doc.OnOpenDocument(path), std::nullopt);
  EXPECT_EQ(doc.GetBoardSize(), c.opened);
  // The chosen board must be empty as well as of the right size, since an open does not play any
  // move.
  EXPECT_EQ(doc.GetBoard(), EmptyBoard(c.opened));
  EXPECT_TRUE(doc.GetMoves() == writer.GetMoves());
}

// A pass is stored as a cell just beyond its board, so it counts as fitting that board: (11, 10)
// stays on nine lines and (15, 14) asks for thirteen. An entry such as (14, 3) is neither a point
// nor a pass of the thirteen-line board, so it needs nineteen. (20, 20) fits none of them and is
// passed over.
INSTANTIATE_TEST_SUITE_P(
    Records, OpenBoardTest,
    ::testing::Values(
        BoardCase{"EmptyKeepsTheBoard", BoardSize::Lines13, {}, BoardSize::Lines13},
        BoardCase{"NineLineGameOnNine", BoardSize::Lines9, {{1, 1}, {9, 9}}, BoardSize::Lines9},
        BoardCase{"NineLineGameKeepsNineteen", BoardSize::Lines19, {{5, 5}}, BoardSize::Lines19},
        BoardCase{"NineLinePassesStayOnNine",
                  BoardSize::Lines9,
                  {{5, 5}, {11, 10}, {11, 11}},
                  BoardSize::Lines9},
        BoardCase{
            "ThirteenLineGameFromNine", BoardSize::Lines9, {{5, 5}, {13, 1}}, BoardSize::Lines13},
        BoardCase{
            "ThirteenLinePassFromNine", BoardSize::Lines9, {{5, 5}, {15, 14}}, BoardSize::Lines13},
        BoardCase{
            "ThirteenLineTailPassFromNine", BoardSize::Lines9, {{15, 15}}, BoardSize::Lines13},
        BoardCase{
            "NineteenLineGameFromNine", BoardSize::Lines9, {{4, 4}, {16, 16}}, BoardSize::Lines19},
        BoardCase{"NineteenLineGameFromThirteen",
                  BoardSize::Lines13,
                  {{4, 4}, {14, 3}},
                  BoardSize::Lines19},
        BoardCase{
            "NineteenLinePassFromNine", BoardSize::Lines9, {{3, 3}, {21, 20}}, BoardSize::Lines19},
        BoardCase{
            "NineLinePassIsAPointOnThirteen", BoardSize::Lines13, {{11, 10}}, BoardSize::Lines13},
        // Entries of foreign files that fit no board have no say.
        BoardCase{"EntriesOffEveryBoardIgnored",
                  BoardSize::Lines9,
                  {{0, 0}, {20, 20}, {-3, 5}, {5, 5}, {30, 1}},
                  BoardSize::Lines9},
        BoardCase{"EntriesOffEveryBoardBesideANineteenLineGame",
                  BoardSize::Lines9,
                  {{0, 0}, {17, 2}},
                  BoardSize::Lines19}),
    [](const ::testing::TestParamInfo<BoardCase>& info) { return std::string(info.param.name); });

}  // namespace
