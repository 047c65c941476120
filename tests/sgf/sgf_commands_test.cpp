#include "sgf/sgf_commands.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "messages/message_texts.h"
#include "support/document_edit.h"
#include "support/sgf_corpus.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const UserMessage kNotFound{MessageKind::FileError, std::string(texts::kFileNotFound)};
const UserMessage kBadFormat{MessageKind::FileError, std::string(texts::kBadFileFormat)};
const UserMessage kSaveFailed{MessageKind::FileError, std::string(texts::kSaveFailed)};

// Binary mode keeps the \r\n that the export writes; a file that cannot be opened reads as an
// empty string.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

CClientDoc DocOfSize(BoardSize size) {
  CClientDoc doc;
  doc.SetBoardSize(size);
  doc.OnNewDocument();
  return doc;
}

// Everything an import may touch, to show that a failed one touched nothing.
struct DocState {
  // Held by value, so the snapshot stays as it was when the document changes later. A new field
  // belongs both here and in the constructor; the defaulted comparison then takes it in by itself.
  MoveRecord moves;
  int32_t moveCount;
  bool modified;
  BoardGrid board;

  explicit DocState(const CClientDoc& doc)
      : moves(doc.GetMoves()),
        moveCount(doc.GetMoveCount()),
        modified(doc.IsModified()),
        board(doc.GetBoard()) {}

  bool operator==(const DocState&) const = default;
};

// A document after two stones and a pass, stepped back to move 1.
CClientDoc SteppedBackDoc(bool modified) {
  // The record keeps three entries while two steps back leave the move count at 1. A record that
  // reaches beyond the current move shows whether export and import go by the record or by the
  // position.
  CClientDoc doc = DocOfSize(BoardSize::Lines9);
  doc.PlaceStone({3, 3}, false);
  doc.PlaceStone({7, 7}, false);
  doc.RecordPass(PassPoint(BoardSize::Lines9));
  doc.StepBack();
  doc.StepBack();
  // Set last, so the flag is what the caller asked for whatever the placing and stepping made of
  // it.
  doc.SetModifiedFlag(modified);
  return doc;
}

class SgfFiles : public testing::Test {
 protected:
  // Must be declared before m_dir, which is initialised from it. googletest builds a new fixture
  // for each test, and the tests that count directory entries rely on the folder starting out
  // empty.
  TempDir m_temp;
  const fs::path m_dir = m_temp.Path();
};

// --- Export -------------------------------------------------------------------------------

TEST_F(SgfFiles, ExportWritesTheWholeRecordAndLeavesTheDocumentAlone) {
  // Both rounds write the same path, so the second one also replaces an existing file. The flag is
  // tried both ways because a successful export must neither set nor clear it.
  for (const bool modified : {false, true}) {
    const CClientDoc doc = SteppedBackDoc(modified);
    const DocState before(doc);
    const fs::path target = m_dir / "game.sgf";

    EXPECT_EQ(ExportSgfFile(doc, target.string()), std::nullopt);

    // Letters count from a = 1, so (3, 3) is cc and (7, 7) is gg; the pass has an empty value. All
    // three entries are written although the document stands at move 1.
    EXPECT_EQ(ReadText(target), "(;C[9*9 Morlan three color Go/Kavo]SZ[9]\r\n;B[cc];W[gg];B[])");
    EXPECT_EQ(DocState(doc), before);
  }
}

TEST_F(SgfFiles, ExportReplacesALongerFileCompletely) {
  const fs::path target = m_dir / "game.sgf";
  // Longer than the text to be written, so any old bytes left behind the new end would show in the
  // comparison.
  WriteText(target, std::string(5000, 'x'));
  CClientDoc doc = DocOfSize(BoardSize::Lines13);
  doc.PlaceStone({4, 10}, false);

  EXPECT_EQ(ExportSgfFile(doc, target.string()), std::nullopt);

  EXPECT_EQ(ReadText(target), "(;C[13*13 Morlan three color Go/Kavo]SZ[13]\r\n;B[dj])");
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(SgfFiles, ExportToAnUnreachableFolderFailsAndCreatesNothing) {
  const fs::path plainFile = m_dir / "notes.txt";
  WriteText(plainFile, "notes");
  const CClientDoc doc = SteppedBackDoc(true);

  for (const fs::path& target : {m_dir / "missing" / "game.sgf", plainFile / "game.sgf"}) {
    SCOPED_TRACE(target.string());
    EXPECT_EQ(ExportSgfFile(doc, target.string()), kSaveFailed);
  }
  EXPECT_EQ(ReadText(plainFile), "notes");
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

// Limits the size of files this process may write, so that a write fails part-way even for root.
class FileSizeLimit {
 public:
  // SIGXFSZ ends the process by default, so it is ignored before the limit comes down; a write
  // past the limit then fails with EFBIG instead. Only the soft limit is lowered, because an
  // unprivileged process could not raise the hard one again in the destructor.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_saved);
    m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_saved;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // Undone in reverse: the limit is lifted while the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_savedHandler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit m_saved{};
  void (*m_savedHandler)(int) = SIG_DFL;
};

TEST_F(SgfFiles, AFailedWriteLeavesTheOldFileWhole) {
  const fs::path target = m_dir / "game.sgf";
  const std::string old = "(;SZ[19];B[pd];W[dp])";
  WriteText(target, old);
  CClientDoc doc = DocOfSize(BoardSize::Lines19);
  std::vector<MoveEntry> entries;
  // 2000 entries of six characters each, such as ;B[aa], make about 12000 bytes, well past the
  // limit of 4096. The formula walks the board row by row: 19 gives (1, 2), and 361 starts again
  // at (1, 1), so each entry lies on the board and is written with two letters.
  for (int32_t i = 0; i < 2000; ++i) {
    entries.push_back({i % 19 + 1, i / 19 % 19 + 1});
  }
  doc.ReplaceRecord(RecordWith(entries));

  // Declared outside the block so that the limit, which holds for the whole process, is gone
  // before the expectations read files and report.
  std::optional<UserMessage> message;
  {
    const FileSizeLimit limit(4096);
    message = ExportSgfFile(doc, target.string());
  }

  EXPECT_EQ(message, kSaveFailed);
  // An export that emptied the target before writing would fail here.
  EXPECT_EQ(ReadText(target), old);
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

// A record file may hold any 32-bit pairs. Export writes an entry off the board as SGF's empty
// pass, which import reads back as a pass that keeps the move number.
TEST_F(SgfFiles, FarOffEntriesOfARecordFileAreExportedAsPasses) {
  // The text holds zero bytes, so its length is passed along: 2 for the count and 4 × 4 for the
  // coordinates make 18.
  const fs::path kvo = m_dir / "hostile.kvo";
  // Two entries: (-100000, 2147483647) and (5, 6), little-endian.
  WriteText(kvo, std::string("\x02\x00"
                             "\x60\x79\xFE\xFF"
                             "\xFF\xFF\xFF\x7F"
                             "\x05\x00\x00\x00"
                             "\x06\x00\x00\x00",
                             18));
  CClientDoc doc = DocOfSize(BoardSize::Lines9);
  ASSERT_EQ(doc.OnOpenDocument(kvo.string()), std::nullopt);
  ASSERT_EQ(doc.GetMoves().GetSize(), 2u);
  const fs::path sgf = m_dir / "hostile.sgf";

  EXPECT_EQ(ExportSgfFile(doc, sgf.string()), std::nullopt);
  // The entry off the board still takes Black's turn, so (5, 6) comes out as W[ef].
  EXPECT_EQ(ReadText(sgf), "(;C[9*9 Morlan three color Go/Kavo]SZ[9]\r\n;B[];W[ef])");

  // An empty value becomes the pass point of the importing document, so this one needs the same
  // size for the comparison below.
  CClientDoc imported = DocOfSize(BoardSize::Lines9);
  const SgfImportResult result = ImportSgfFile(imported, sgf.string());
  EXPECT_EQ(result.message, std::nullopt);
  ASSERT_EQ(imported.GetMoves().GetSize(), 2u);
  EXPECT_EQ(imported.GetMoves()[0], PassPoint(BoardSize::Lines9));
  EXPECT_EQ(imported.GetMoves()[1], (Point{5, 6}));
}

// --- Round trip -----------------------------------------------------------------------------

std::vector<MoveRecord> RecordsFor(BoardSize size) {
  const int32_t n = LineCount(size);
  std::vector<MoveRecord> records(4);
  // Empty; a lone pass; a pass-to-eight series.
  records[1].Append(PassPoint(size));
  for (int32_t i = 0; i < 8; ++i) {
    records[2].Append(TailPassPoint(size));
  }
  // Corners, both pass points, the pass points of the other sizes, the last letter z, and more
  // than ten moves so that line breaks come between nodes.
  for (const Point p : std::vector<Point>{{1, 1},
                                          {n, n},
                                          {1, n},
                                          {n, 1},
                                          PassPoint(size),
                                          TailPassPoint(size),
                                          {21, 20},
                                          {21, 21},
                                          {15, 14},
                                          {11, 11},
                                          {26, 26},
                                          {20, 20},
                                          {n / 2 + 1, n / 2 + 1}}) {
    records[3].Append(p);
  }
  for (int32_t i = 0; i < 3 * n; ++i) {
    records[3].Append({i % n + 1, (i * 7) % n + 1});
  }
  return records;
}

// Every point of the board comes back as it was; everything else comes back as a pass.
TEST_F(SgfFiles, ExportThenImportKeepsThePointsAndPassesOnEverySize) {
  for (const BoardSize size : {BoardSize::Lines19, BoardSize::Lines13, BoardSize::Lines9}) {
    for (const MoveRecord& record : RecordsFor(size)) {
      SCOPED_TRACE(testing::Message()
                   << LineCount(size) << " lines, " << record.GetSize() << " moves");
      CClientDoc source = DocOfSize(size);
      source.ReplaceRecord(record);
      const fs::path path = m_dir / "round-trip.sgf";
      ASSERT_EQ(ExportSgfFile(source, path.string()), std::nullopt);

      CClientDoc target = DocOfSize(size);
      const SgfImportResult result = ImportSgfFile(target, path.string());

      EXPECT_EQ(result.message, std::nullopt);
      EXPECT_EQ(result.moves, record.GetSize());
      EXPECT_EQ(result.boardSize, LineCount(size));
      MoveRecord expected;
      for (const MoveEntry& entry : record.Entries()) {
        // What counts as off the board depends on the size: (15, 14) survives on 19 lines and
        // turns into a pass on 13.
        expected.Append(IsPlayable(entry, size) ? entry : PassPoint(size));
      }
      EXPECT_EQ(target.GetMoves(), expected);
      EXPECT_TRUE(target.IsModified());
      EXPECT_EQ(target.GetMoveCount(), 0);
    }
  }
}

// --- Import ---------------------------------------------------------------------------------

// No record longer than a record file may hold is made: counted with the entries that the record
// holds already, an import that would pass a million is refused and the record left as it was.
TEST(ImportSgf, ARecordOfMoreThanAMillionEntriesIsRefused) {
  CClientDoc doc;
  MoveRecord record;
  // The limit is inclusive: 999,999 + 2 = 1,000,001 is refused, while 999,999 + 1 = 1,000,000 is
  // taken.
  record.SetSize(999'999);
  doc.ReplaceRecord(std::move(record));
  doc.SetModifiedFlag(false);
  const SgfImportResult refused = ImportSgfBytes(doc, Bytes("(;B[aa];W[bb])"));
  ASSERT_TRUE(refused.message.has_value());
  EXPECT_EQ(refused.message->text, "棋谱将超过1000000手，无法导入。");
  EXPECT_EQ(doc.GetMoves().GetSize(), 999'999u);
  EXPECT_FALSE(doc.IsModified());

  const SgfImportResult taken = ImportSgfBytes(doc, Bytes("(;B[aa])"));
  EXPECT_EQ(taken.message, std::nullopt);
  EXPECT_EQ(doc.GetMoves().GetSize(), 1'000'000u);
}

TEST(ImportSgf, AppendsAfterTheRecordAndPlacesNothing) {
  CClientDoc doc = SteppedBackDoc(false);
  const DocState before(doc);
  // ee is (5, 5), the empty value a pass, and tt is (20, 20), which is kept as named although it
  // lies off a board of 9 lines.
  const std::vector<uint8_t> file = Bytes("(;SZ[9];B[ee];W[];B[tt])");

  for (int round = 1; round <= 2; ++round) {
    const SgfImportResult result = ImportSgfBytes(doc, file);
    EXPECT_EQ(result.message, std::nullopt);
    EXPECT_EQ(result.moves, 3u);
  }

  const Point pass = PassPoint(BoardSize::Lines9);
  MoveRecord expected = before.moves;
  // Both rounds are expected behind the three old entries, not behind move 1 where the document
  // stands.
  for (int round = 1; round <= 2; ++round) {
    expected.Append({5, 5});
    expected.Append(pass);
    expected.Append({20, 20});
  }
  EXPECT_EQ(doc.GetMoves(), expected);
  EXPECT_EQ(doc.GetMoveCount(), before.moveCount);
  EXPECT_EQ(doc.GetBoard(), before.board);
  EXPECT_TRUE(doc.IsModified());
}

// A game imported after a record takes the file's information, and its comments go to its
// moves as they are numbered after the record's; one before its first move joins the comment
// on the record's last move.
TEST(ImportSgf, CommentsAreNumberedOnFromTheRecordBefore) {
  CClientDoc doc = SteppedBackDoc(false);
  doc.SetComments({{3, "the pass"}});
  const SgfImportResult result =
      ImportSgfBytes(doc, Bytes("(;SZ[9]PB[Honinbo]C[appended];B[ee]C[four];W[ff])"));
  ASSERT_EQ(result.message, std::nullopt);
  EXPECT_EQ(doc.GetComments(), (MoveComments{{3, "the pass\nappended"}, {4, "four"}}));
  EXPECT_EQ(doc.GetGameInfo().blackPlayer, "Honinbo");
  // A file without information leaves the document's.
  ASSERT_EQ(ImportSgfBytes(doc, Bytes("(;SZ[9];B[aa])")).message, std::nullopt);
  EXPECT_EQ(doc.GetGameInfo().blackPlayer, "Honinbo");

  CClientDoc fresh = DocOfSize(BoardSize::Lines9);
  ASSERT_EQ(ImportSgfBytes(fresh, Bytes("(;SZ[9]C[appended];B[ee]C[four])")).message, std::nullopt);
  EXPECT_EQ(fresh.GetComments(), (MoveComments{{0, "appended"}, {1, "four"}}));
}

// A value that is not two letters a-z still uses up a move number: it becomes the pass point
// of the board now chosen, whatever size the file names.
TEST(ImportSgf, ValuesThatNameNoPointArePassesOfTheDocumentSize) {
  // Four of the eight values become passes: the empty one, A1 for its capital and digit, and abc
  // and a for their length. dp stays (4, 16) even on 9 lines, since two letters a-z are taken
  // whatever the board.
  const std::vector<uint8_t> file =
      Bytes("(;SZ[19];B[];W[dp];B[A1];W[abc];B[tt];W[zz];B[a];W[aa])");
  for (const BoardSize size : {BoardSize::Lines19, BoardSize::Lines13, BoardSize::Lines9}) {
    SCOPED_TRACE(LineCount(size));
    CClientDoc doc = DocOfSize(size);
    const Point pass = PassPoint(size);

    const SgfImportResult result = ImportSgfBytes(doc, file);

    EXPECT_EQ(result.message, std::nullopt);
    // The result reports the size the file names, while the pass point follows the document.
    EXPECT_EQ(result.boardSize, 19);
    const std::vector<Point> expected{pass, {4, 16}, pass, pass, {20, 20}, {26, 26}, pass, {1, 1}};
    EXPECT_EQ(std::vector<Point>(doc.GetMoves().Entries().begin(), doc.GetMoves().Entries().end()),
              expected);
  }
}

TEST(ImportSgf, AGameWithoutMovesStillSetsTheModifiedFlag) {
  CClientDoc doc = DocOfSize(BoardSize::Lines19);
  const SgfImportResult result =
      ImportSgfBytes(doc, Bytes("(;GM[1]FF[4]SZ[19]PB[Black]PW[White])"));
  EXPECT_EQ(result.message, std::nullopt);
  EXPECT_EQ(result.moves, 0u);
  EXPECT_TRUE(doc.GetMoves().empty());
  EXPECT_TRUE(doc.IsModified());
}

TEST(ImportSgf, ReportsSetupStones) {
  CClientDoc doc = DocOfSize(BoardSize::Lines19);
  // The setup stones raise the flag but add no entries, so W[dd] is the one move in the record.
  const SgfImportResult result = ImportSgfBytes(doc, Bytes("(;SZ[19]HA[2]AB[dp][pd];W[dd])"));
  EXPECT_TRUE(result.hasSetupStones);
  EXPECT_EQ(doc.GetMoves().GetSize(), 1u);
}

struct RealGame {
  const char* path;
  BoardSize docSize;
  std::size_t moves;
  // A few entries of the main line, by index.
  std::vector<std::pair<std::size_t, Point>> entries;
};

// A game is named by its file, in messages and in the test's name.
void PrintTo(const RealGame& game, std::ostream* os) {
  *os << game.path;
}

class ImportRealGame : public testing::TestWithParam<RealGame> {};

TEST_P(ImportRealGame, AppendsEveryMoveOfTheMainLine) {
  const RealGame& game = GetParam();
  CClientDoc doc = DocOfSize(game.docSize);

  const SgfImportResult result = ImportSgfFile(doc, (sgf_corpus::Sample() / game.path).string());

  EXPECT_EQ(result.message, std::nullopt);
  EXPECT_EQ(result.moves, game.moves);
  // Fatal, because the loop indexes the record and a shorter one would be read past its end.
  ASSERT_EQ(doc.GetMoves().GetSize(), game.moves);
  for (const auto& [index, point] : game.entries) {
    EXPECT_EQ(doc.GetMoves()[index], point) << "entry " << index;
  }
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.GetMoveCount(), 0);
}

// The variation row adds up to 58 + 81 = 139, so its entry 58 is the first move of the first
// variation. The empty values at entries 240 and 241 come out as (21, 20), the pass point of 19
// lines.
INSTANTIATE_TEST_SUITE_P(
    SampleFiles, ImportRealGame,
    testing::Values(
        // Handicap stones in a node of their own, names in UTF-8 (also the file's).
        RealGame{"ai-games/BensonDarr/2018.01.23 苗江大神 VS BensonDarr (010001101).SGF",
                 BoardSize::Lines19,
                 193,
                 {{0, {4, 4}}, {1, {16, 16}}, {192, {3, 1}}}},
        // No SZ, and two empty values at the end: passes.
        RealGame{"engine-games/olympiad2006/19x19/gnu-aya.sgf",
                 BoardSize::Lines19,
                 242,
                 {{0, {16, 4}}, {239, {6, 12}}, {240, {21, 20}}, {241, {21, 20}}}},
        // The usual pass letters tt are the point (20, 20).
        RealGame{"ai-games/The 11th Computer Go UEC Cup/day1/3-Go_Genius-BSK.sgf",
                 BoardSize::Lines19,
                 399,
                 {{0, {4, 4}}, {396, {20, 20}}, {397, {13, 10}}, {398, {20, 20}}}},
        // 58 moves, then two variations: the first one (81 moves) is the main line.
        RealGame{"engine-games/owl18.sgf",
                 BoardSize::Lines13,
                 139,
                 {{0, {20, 20}}, {57, {5, 1}}, {58, {7, 1}}, {138, {1, 5}}}},
        RealGame{"encodings-and-samples/sabaki-sgf-tests/utf16le.sgf",
                 BoardSize::Lines19,
                 164,
                 {{0, {17, 4}}, {1, {4, 3}}, {163, {8, 6}}}}));

struct ImportFailure {
  const char* name;
  // Built at run time from the data folder, so it owns its text; a const char* would point into a
  // string already gone.
  std::string path;
  UserMessage message;
};

void PrintTo(const ImportFailure& failure, std::ostream* os) {
  *os << failure.name;
}

class ImportFails : public testing::TestWithParam<ImportFailure> {};

TEST_P(ImportFails, LeavesTheDocumentAsItWas) {
  // With both values of the flag, a failed import that set it or cleared it would be noticed.
  for (const bool modified : {false, true}) {
    CClientDoc doc = SteppedBackDoc(modified);
    const DocState before(doc);

    const SgfImportResult result = ImportSgfFile(doc, GetParam().path);

    EXPECT_EQ(result.message, GetParam().message);
    EXPECT_EQ(result.moves, 0u);
    EXPECT_EQ(DocState(doc), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ImportFails,
    testing::Values(
        ImportFailure{"Missing", std::string(KAVO_TEST_DATA_DIR) + "/sgf-commands/missing.sgf",
                      kNotFound},
        ImportFailure{"Folder", std::string(KAVO_TEST_DATA_DIR) + "/sgf-commands",
                      UserMessage{MessageKind::FileError, "无法读取该文件（is a folder）。"}},
        ImportFailure{"NoGameTree",
                      std::string(KAVO_TEST_DATA_DIR) + "/sgf-commands/no-game-tree.sgf",
                      kBadFormat}),
    [](const testing::TestParamInfo<ImportFailure>& info) { return std::string(info.param.name); });

TEST(ImportSgf, BytesWithoutAGameTreeChangeNothing) {
  for (const std::string& text : {std::string(), std::string("B[dd];W[pp]"), std::string("\x03")}) {
    CClientDoc doc = SteppedBackDoc(false);
    const DocState before(doc);

    const SgfImportResult result = ImportSgfBytes(doc, Bytes(text));

    EXPECT_EQ(result.message, kBadFormat);
    EXPECT_EQ(DocState(doc), before);
  }
}

}  // namespace
