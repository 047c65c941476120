#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QMimeData>

#include "app/frame_test_base.h"
#include "document/record_file.h"
#include "messages/message_texts.h"
#include "play/command_ids.h"
#include "play/game_info_line.h"

namespace {

// Counts the paints of a widget.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  // Returning false passes the event on, so the watched widget still paints itself.
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint ? 1 : 0;
    return false;
  }
};

// Uses the program's own StoreRecord, so the test files have the layout that Save writes. The size
// is handed over with the pointer because the bytes contain zeros.
QByteArray RecordBytes(const std::vector<MoveEntry>& entries) {
  MoveRecord record;
  for (const MoveEntry& e : entries) {
    record.Append(e);
  }
  const std::vector<uint8_t> bytes = StoreRecord(record);
  return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// A 9-line game in which Go's move 9 fills the last liberty of white 6 at (9, 1) after a move 8
// that put nothing in atari: the arrangement turns it into a pass.
constexpr const char* kNineLineGame =
    "(;GM[1]FF[4]SZ[9];B[ba];W[aa];B[ab];W[ii];B[ee];W[ia];B[ha];W[cg];B[ib];W[gg];B[gc])";

}  // namespace

// Games that the window used to lose or garble: each is driven through the window's actions,
// keys and mouse as a user would.
class GameSafetyTest : public FrameTestBase {
  Q_OBJECT

 private:
  // A copy, so it stays as it was when a later command changes the document.
  std::vector<MoveEntry> Record() {
    const auto entries = Doc().GetMoves().Entries();
    return {entries.begin(), entries.end()};
  }

 private slots:
  void init() { OpenFrame(); }
  void cleanup() { CloseFrame(); }

  void importOfAnotherBoardStartsANewGameAfterTheQuestion() {
    Write("big.sgf", "(;SZ[19];B[pd];W[];B[dp])");
    ClickPoint({5, 5});
    // Cancel must leave both the board and the record as they were, although the file has been
    // chosen.
    m_dialogs->saveAnswers = {SaveAnswer::Cancel};
    m_dialogs->paths = {PathText("big.sgf")};
    Run(ID_IMPORT_SGF);
    QCOMPARE(m_dialogs->questions, std::vector<std::string>{"将改动保存到 Kavo？"});
    QCOMPARE(Doc().GetBoardSize(), BoardSize::Lines9);
    QCOMPARE(Record(), (std::vector<MoveEntry>{{5, 5}}));

    m_dialogs->saveAnswers = {SaveAnswer::No};
    m_dialogs->paths = {PathText("big.sgf")};
    Run(ID_IMPORT_SGF);
    QCOMPARE(Doc().GetBoardSize(), BoardSize::Lines19);
    // The letters p and d give (16, 4), and d and p give (4, 16). A pass is kept as a point off
    // the board, which on 19 lines is (21, 20).
    QCOMPARE(Record(), (std::vector<MoveEntry>{{16, 4}, {21, 20}, {4, 16}}));
    QCOMPARE(Doc().GetMoveCount(), 0);
    // An import does not take the file's name, so a later Save cannot write a record over the SGF
    // file.
    QCOMPARE(Doc().GetTitle(), std::string("Kavo"));
    QVERIFY(Doc().IsModified());
    Run(ID_RUN_TO_END);
    QCOMPARE(Doc().GetBoard().At({16, 4}), kBlack);
    // The pass used White's turn, so the third move is black again.
    QCOMPARE(Doc().GetBoard().At({4, 16}), kBlack);

    // The same board adds the moves without a question.
    m_dialogs->paths = {PathText("big.sgf")};
    Run(ID_IMPORT_SGF);
    QCOMPARE(Doc().GetMoves().GetSize(), std::size_t{6});
    // The two questions belong to the two earlier imports. The record has grown from 3 to 6 moves
    // without a third.
    QCOMPARE(m_dialogs->questions.size(), std::size_t{2});

    // Undo goes back through both imports to the game that was put aside.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    // The first undo removes the added moves, and the second brings back the old game together
    // with its board size.
    QCOMPARE(Doc().GetBoardSize(), BoardSize::Lines9);
    QCOMPARE(Record(), (std::vector<MoveEntry>{{5, 5}}));
    QCOMPARE(Doc().GetBoard().At({5, 5}), kBlack);
  }

  void importOfABoardWithoutAPlaceIsRefused() {
    Write("seven.sgf", "(;SZ[7];B[cc];W[dd])");
    ClickPoint({5, 5});
    m_dialogs->paths = {PathText("seven.sgf")};
    Run(ID_IMPORT_SGF);
    QCOMPARE(
        m_dialogs->messages,
        (std::vector<UserMessage>{{MessageKind::FileError, std::string(texts::kSgfBoardRefused)}}));
    // The board is refused before the question, so the player is not asked to give up a game for
    // nothing.
    QVERIFY(m_dialogs->questions.empty());
    QCOMPARE(Doc().GetBoardSize(), BoardSize::Lines9);
    QCOMPARE(Record(), (std::vector<MoveEntry>{{5, 5}}));
    QVERIFY(!Enabled(ID_EDIT_REDO));
  }

  void openPutsTheRecordOnABoardThatHoldsIt() {
    // (16, 16) lies outside 9 and 13 lines, and (21, 20) is the pass of the 19-line board, so only
    // that board holds this record.
    Write("big.kvo", RecordBytes({{4, 4}, {16, 16}, {21, 20}}));
    m_dialogs->paths = {PathText("big.kvo")};
    Run(ID_FILE_OPEN);
    QCOMPARE(Doc().GetBoardSize(), BoardSize::Lines19);
    // The change of board belongs to opening the file and does not make the game modified.
    QVERIFY(!Doc().IsModified());
    Key(Qt::Key_End);
    QCOMPARE(Doc().GetMoveCount(), 3);
    QCOMPARE(Doc().GetBoard().At({16, 16}), kWhite);

    // A 9-line record opened on the 19-line board keeps that board.
    Write("small.kvo", RecordBytes({{3, 3}, {11, 10}}));
    m_dialogs->paths = {PathText("small.kvo")};
    Run(ID_FILE_OPEN);
    QCOMPARE(Doc().GetBoardSize(), BoardSize::Lines19);
  }

  void sgfFilesOpenAsImportedGames() {
    Write("game.sgf", "\xEF\xBB\xBF\n (;FF[4]SZ[13];B[cc];W[kk])");
    QVERIFY(m_frame->OpenCommandLineFile(Path("game.sgf")));
    QCOMPARE(Doc().GetBoardSize(), BoardSize::Lines13);
    QCOMPARE(Record(), (std::vector<MoveEntry>{{3, 3}, {11, 11}}));
    QCOMPARE(Doc().GetMoveCount(), 0);
    QVERIFY(m_dialogs->messages.empty());
    // The start-up file is where undo stops.
    QVERIFY(!Enabled(ID_EDIT_UNDO));

    // Chosen in Open under another name, a game in SGF is imported too.
    Write("named.kvo", "(;SZ[9];B[ee])");
    m_dialogs->saveAnswers = {SaveAnswer::No};
    m_dialogs->paths = {PathText("named.kvo")};
    Run(ID_FILE_OPEN);
    QCOMPARE(Doc().GetBoardSize(), BoardSize::Lines9);
    QCOMPARE(Record(), (std::vector<MoveEntry>{{5, 5}}));
    QVERIFY(m_dialogs->messages.empty());

    // A whole record whose count happens to read "(;" is still a record: 15144 moves.
    QByteArray whole = RecordBytes(std::vector<MoveEntry>(15144, MoveEntry{5, 5}));
    QCOMPARE(whole.left(2), QByteArray("(;"));
    Write("whole.kvo", whole);
    m_dialogs->saveAnswers = {SaveAnswer::No};
    m_dialogs->paths = {PathText("whole.kvo")};
    Run(ID_FILE_OPEN);
    QCOMPARE(Doc().GetMoves().GetSize(), std::size_t{15144});
    QVERIFY(m_dialogs->messages.empty());

    // So is one that keeps its game information after the moves.
    GameInfo named;
    named.blackPlayer = "秀策";
    Doc().SetGameInfo(named);
    m_dialogs->paths = {PathText("noted.kvo")};
    Run(ID_FILE_SAVE_AS);
    m_dialogs->saveAnswers = {SaveAnswer::No};
    m_dialogs->paths = {PathText("noted.kvo")};
    Run(ID_FILE_OPEN);
    QCOMPARE(Doc().GetMoves().GetSize(), std::size_t{15144});
    QCOMPARE(Doc().GetGameInfo().blackPlayer, std::string("秀策"));
    QVERIFY(m_dialogs->messages.empty());
  }

  void aDroppedGameInSgfIsImported() {
    Write("dropped.kvo", "(;SZ[19];B[aa])");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(Path("dropped.kvo"))});
    // The drag enters before it drops, as it does with a mouse. Both events point to data, which
    // has to live until the drop has been handled.
    QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(m_frame.get(), &enter);
    QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(m_frame.get(), &drop);
    QCOMPARE(Doc().GetBoardSize(), BoardSize::Lines19);
    QCOMPARE(Record(), (std::vector<MoveEntry>{{1, 1}}));
  }

  // A GB2312 file that names no character set, with a handicap and a variation: its main line,
  // its players' names as they are written, and a notice for each thing left out.
  void anSgfGameOpensItsMainLineAndNamesWhatItLeavesOut() {
    Write("handicap.sgf",
          "(;SZ[19]HA[2]PB[\xB9\xC5\xC1\xA6]PW[\xBF\xC2\xBD\xE0]AB[dd][pp];W[pd](;B[dp])"
          "(;B[qq]))");
    m_dialogs->paths = {PathText("handicap.sgf")};
    Run(ID_FILE_OPEN);
    QCOMPARE(m_dialogs->messages,
             (std::vector<UserMessage>{
                 {MessageKind::FileNotice, "此棋谱有让子/摆子 2 个，三色围棋棋谱不含摆子，已略去"},
                 {MessageKind::FileNotice, "此棋谱有变化 1 个，只导入了主线，变化已略去"}}));
    QCOMPARE(Record(), (std::vector<MoveEntry>{{16, 4}, {4, 16}}));
    QCOMPARE(GameInfoLine(m_frame->Play()), std::string("Kavo *  黑 古力  白 柯洁"));
  }

  void aRecordCutShortOpensWithWhatItHoldsAndANotice() {
    QByteArray bytes = RecordBytes({{4, 4}, {6, 6}, {5, 3}});
    // Three moves take 26 bytes. The 16 left hold the count, the first move and six bytes of the
    // second, so only one move is whole.
    bytes.chop(10);
    Write("cut.kvo", bytes);
    m_dialogs->paths = {PathText("cut.kvo")};
    Run(ID_FILE_OPEN);
    QCOMPARE(
        m_dialogs->messages,
        (std::vector<UserMessage>{{MessageKind::FileNotice, "棋谱文件不完整，只读入了1手。"}}));
    QCOMPARE(Record(), (std::vector<MoveEntry>{{4, 4}}));
    QCOMPARE(Doc().GetTitle(), std::string("cut.kvo"));
    // The game differs from its file, which still claims three moves. It counts as modified, so
    // Save is offered and puts a proper record in its place.
    QVERIFY(Doc().IsModified());
    QVERIFY(Enabled(ID_FILE_SAVE));
    Run(ID_FILE_SAVE);
    QFile saved(Path("cut.kvo"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), RecordBytes({{4, 4}}));

    // On the command line it opens as well: the program starts.
    bytes = RecordBytes({{4, 4}, {6, 6}});
    // Here the cut falls between two moves: 18 - 8 = 10 bytes, with a count of 2 but only one move
    // behind it.
    bytes.chop(8);
    Write("cut2.kvo", bytes);
    QVERIFY(m_frame->OpenCommandLineFile(Path("cut2.kvo")));
    QCOMPARE(Record(), (std::vector<MoveEntry>{{4, 4}}));
  }

  // A named pipe is not waited on and a device is not read as a game, given on the command line
  // or chosen in Open; the game stays. A hang ends the test at the alarm.
  void namedPipesAndDevicesAreRefusedAtOnce() {
    QCOMPARE(mkfifo(Path("pipe.kvo").toLocal8Bit().constData(), 0600), 0);
    QCOMPARE(mkfifo(Path("pipe.sgf").toLocal8Bit().constData(), 0600), 0);
    ClickPoint({4, 4});
    alarm(60);
    for (const QString& path : {Path("pipe.kvo"), Path("pipe.sgf"), QString("/dev/zero")}) {
      m_dialogs->messages.clear();
      QVERIFY(!m_frame->OpenCommandLineFile(path));
      m_dialogs->saveAnswers = {SaveAnswer::No};
      m_dialogs->paths = {path.toStdString()};
      Run(ID_FILE_OPEN);
      const UserMessage refused{MessageKind::FileError, std::string(texts::kNotARegularFile)};
      QCOMPARE(m_dialogs->messages, (std::vector<UserMessage>{refused, refused}));
      QCOMPARE(Record(), (std::vector<MoveEntry>{{4, 4}}));
    }
    alarm(0);
  }

  // A folder chosen in Open is named as what it is, not as a file that was not found.
  void aFolderIsNamedAsAFolder() {
    QDir().mkpath(Path("games.kvo"));
    m_dialogs->paths = {PathText("games.kvo")};
    Run(ID_FILE_OPEN);
    QCOMPARE(
        m_dialogs->messages,
        (std::vector<UserMessage>{{MessageKind::FileError, "无法读取该文件（is a folder）。"}}));
  }

  void arrangementShowsTheArrangedRecordAtTheCounter() {
    Write("go.sgf", kNineLineGame);
    m_dialogs->paths = {PathText("go.sgf")};
    Run(ID_IMPORT_SGF);
    Run(ID_RUN_TO_END);
    QCOMPARE(Doc().GetMoveCount(), 11);
    PaintCounter counter;
    // Installed after the run to the end, so only paints caused by the arrangement are counted. No
    // events are processed in between, so the view has to be painted within the command.
    m_frame->View().installEventFilter(&counter);
    Run(ID_ARRANGE_GO_RECORD);
    m_frame->View().removeEventFilter(&counter);
    QVERIFY(counter.paints > 0);
    // Index 8 is move 9, the black stone at (9, 2). As a pass it keeps its place in the record, so
    // the count stays 11.
    QCOMPARE(Doc().GetMoves()[8], PassPoint(BoardSize::Lines9));
    QCOMPARE(Doc().GetMoveCount(), 11);
    QVERIFY(!Enabled(ID_STEP_FORWARD));
    // What a step back and forth shows of the arranged record is on the board already.
    const BoardGrid shown = Doc().GetBoard();
    const std::string status = StatusText(Doc());
    QCOMPARE(Doc().GetBoard().At({3, 7}), kWhite);
    // The stone that move 9 would have captured is still there, because that move is now a pass.
    QCOMPARE(Doc().GetBoard().At({9, 1}), kWhite);
    // Stepping back and forward builds the position anew from the arranged record. A board left
    // over from before the arrangement would differ from it.
    Key(Qt::Key_Left);
    Key(Qt::Key_Right);
    QCOMPARE(Doc().GetBoard(), shown);
    QCOMPARE(StatusText(Doc()), status);
  }

  void aDoubleClickPlacesOneStone() {
    const QPoint pixel = m_frame->View().mapTo(m_frame.get(), QPoint(300, 300));
    QTest::mouseDClick(m_frame->windowHandle(), Qt::LeftButton, {}, pixel);
    QCOMPARE(Doc().GetMoveCount(), 1);
    QCOMPARE(Doc().GetBoard().At({5, 5}), kBlack);
    QVERIFY(m_dialogs->messages.empty());

    // A right double click in chain mode deletes the chain once: one undo brings it back.
    QTest::mouseClick(m_frame->windowHandle(), Qt::LeftButton, {},
                      m_frame->View().mapTo(m_frame.get(), QPoint(120, 120)));
    Run(ID_DELETE_CHAIN_MODE);
    QTest::mouseDClick(m_frame->windowHandle(), Qt::RightButton, {}, pixel);
    QCOMPARE(Doc().GetBoard().At({5, 5}), kEmpty);
    // If the second click had made an undo entry too, this one undo would leave (5, 5) empty.
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Doc().GetBoard().At({5, 5}), kBlack);
    QCOMPARE(Doc().GetBoard().At({2, 2}), kWhite);
  }

  void aClickAfterSteppingBackCutsTheRecordAndUndoBringsItBack() {
    ClickPoint({3, 3});
    ClickPoint({4, 4});
    ClickPoint({5, 5});
    // Ctrl+B steps back, here from move 3 to move 1, and leaves all three moves in the record.
    Key(Qt::Key_B, Qt::ControlModifier);
    Key(Qt::Key_B, Qt::ControlModifier);
    ClickPoint({7, 7});
    // The click is made at move 1, so moves 2 and 3 are dropped and (7, 7) becomes the new move 2,
    // with nothing ahead to step to.
    QCOMPARE(Record(), (std::vector<MoveEntry>{{3, 3}, {7, 7}}));
    QVERIFY(!Enabled(ID_STEP_FORWARD));
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Record(), (std::vector<MoveEntry>{{3, 3}, {4, 4}, {5, 5}}));
    // Undo restores the position as well as the record: move 1 is shown again, with the two
    // recovered moves ahead of it.
    QCOMPARE(Doc().GetMoveCount(), 1);
    QCOMPARE(Doc().GetBoard().At({7, 7}), kEmpty);
    QVERIFY(Enabled(ID_STEP_FORWARD));
    Key(Qt::Key_End);
    QCOMPARE(Doc().GetBoard().At({5, 5}), kBlack);
  }
};

// Called by main, which owns the one QApplication that the suites share. The result is the number
// of failed tests.
int RunGameSafetyTests(int argc, char** argv) {
  GameSafetyTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "game_safety_test.moc"
