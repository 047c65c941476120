#include <QFile>
#include <QImage>
#include <QMenu>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/fake_dialogs.h"
#include "app/main_frame.h"
#include "app/qt_dialogs.h"
#include "messages/message_texts.h"
#include "messages/window_texts.h"
#include "play/command_ids.h"
#include "play/game_info_line.h"
#include "view/qt_text.h"

namespace {

// Gives no bytes for a file that cannot be opened, so a file that was not written fails the
// caller's comparison.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed when the function returns, so its bytes are on disk before the window opens
// it.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

// New, Open, Save, Save As and the SGF commands, driven through the window's actions with
// dialogs that answer at once.
class FileCommandsTest : public QObject {
  Q_OBJECT

 private:
  // Owned by m_frame and replaced with it in init, so the scripts of one test do not reach the
  // next.
  FakeDialogs* m_dialogs = nullptr;
  std::unique_ptr<CMainFrame> m_frame;
  std::unique_ptr<QTemporaryDir> m_dir;

  CClientDoc& Doc() { return m_frame->Doc(); }
  // trigger does nothing while the action is disabled, so the state of the command counts as it
  // does for a user.
  void Run(int id) { m_frame->Action(id)->trigger(); }
  QString Path(const char* name) { return m_dir->filePath(name); }

  void ClickPoint(Point p) {
    QTest::mouseClick(&m_frame->View(), Qt::LeftButton, {}, QPoint(60 * p.x, 60 * p.y));
  }

 private slots:
  void init() {
    m_frame = MakeFrame(m_dialogs);
    m_dir = std::make_unique<QTemporaryDir>();
  }

  void cleanup() {
    m_frame.reset();
    m_dir.reset();
  }

  void saveOfANewGameAsksForANameAndAddsTheExtension() {
    ClickPoint({4, 4});
    ClickPoint({6, 6});
    m_dialogs->paths = {Path("first").toStdString()};
    Run(ID_FILE_SAVE);
    QCOMPARE(m_dialogs->proposedNames, std::vector<std::string>{"Kavo.kvo"});
    QCOMPARE(m_dialogs->filters, std::vector<std::string>{"Qipu Files(*.kvo)"});
    // A record is a count of two bytes and then two four-byte numbers for each move, low byte
    // first: 2, then (4, 4) and (6, 6), 18 bytes in all.
    QCOMPARE(Contents(Path("first.kvo")),
             QByteArray::fromHex("020004000000040000000600000006000000"));
    QVERIFY(!Doc().IsModified());
    QVERIFY(!m_frame->Action(ID_FILE_SAVE)->isEnabled());

    // The next save goes to the same file without a dialog.
    ClickPoint({5, 3});
    Run(ID_FILE_SAVE);
    QCOMPARE(m_dialogs->proposedNames.size(), std::size_t{1});
    // Three moves take 2 + 3 * 8 = 26 bytes.
    QCOMPARE(Contents(Path("first.kvo")).size(), 26);
  }

  void saveAsProposesTheFilesTitle() {
    ClickPoint({4, 4});
    // The second path cancels its dialog, but the name proposed there has been noted by then.
    m_dialogs->paths = {Path("game.kvo").toStdString(), ""};
    Run(ID_FILE_SAVE_AS);
    Run(ID_FILE_SAVE_AS);
    QCOMPARE(m_dialogs->proposedNames, (std::vector<std::string>{"Kavo.kvo", "game.kvo"}));
  }

  void newAsksBeforeDiscardingAModifiedGame() {
    ClickPoint({4, 4});
    m_dialogs->saveAnswers = {SaveAnswer::Cancel};
    Run(ID_FILE_NEW);
    QCOMPARE(m_dialogs->questions, std::vector<std::string>{"将改动保存到 Kavo？"});
    QCOMPARE(Doc().GetMoveCount(), 1);

    m_dialogs->saveAnswers = {SaveAnswer::Yes};
    // The game has no file yet, so Yes leads on to the Save As dialog, which takes this path.
    m_dialogs->paths = {Path("kept.kvo").toStdString()};
    Run(ID_FILE_NEW);
    QCOMPARE(Contents(Path("kept.kvo")).size(), 10);
    QCOMPARE(Doc().GetMoveCount(), 0);
    QCOMPARE(Doc().GetMoves().GetSize(), std::size_t{0});

    // Saying Yes and then cancelling the file dialog keeps the game.
    ClickPoint({4, 4});
    // No path is queued, so the file dialog cancels. The save did not happen, and New must then
    // stop too.
    m_dialogs->saveAnswers = {SaveAnswer::Yes};
    Run(ID_FILE_NEW);
    QCOMPARE(Doc().GetMoveCount(), 1);

    // An opened record is named by its file.
    m_dialogs->saveAnswers = {SaveAnswer::No};
    m_dialogs->paths = {Path("kept.kvo").toStdString()};
    Run(ID_FILE_OPEN);
    // The file opens at move 0 with its one move ahead. The click there makes the game modified
    // again, so New asks, now with the file's name. No answer is left, which means Cancel, and the
    // count stays 1.
    ClickPoint({5, 5});
    Run(ID_FILE_NEW);
    QCOMPARE(m_dialogs->questions.back(), std::string("将改动保存到 kept.kvo？"));
    QCOMPARE(Doc().GetMoveCount(), 1);
  }

  // A record's name is shown as it is, never read as markup: in the save question's box and in
  // the recent files, where a "&" marks no key.
  void aRecordsNameIsShownAsItIs() {
    const char* markup = "<h1>BIG<font color=red>red.kvo";
    ClickPoint({4, 4});
    m_dialogs->paths = {Path("black&white.kvo").toStdString(), Path(markup).toStdString()};
    Run(ID_FILE_SAVE_AS);
    Run(ID_FILE_SAVE_AS);
    ClickPoint({5, 5});
    m_dialogs->saveAnswers = {SaveAnswer::Cancel};
    Run(ID_FILE_NEW);
    const std::string question = "将改动保存到 <h1>BIG<font color=red>red.kvo？";
    QCOMPARE(m_dialogs->questions.back(), question);
    const auto box = MakeSaveQuestionBox(question, m_frame.get());
    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), QString::fromStdString(question));
    QCOMPARE(label->textFormat(), Qt::PlainText);

    const QList<QAction*> recent = m_frame->RecentFilesMenu().actions();
    QCOMPARE(recent.size(), 2);
    QCOMPARE(recent[0]->text(), "&1 " + Path(markup));
    QCOMPARE(recent[1]->text(), "&2 " + Path("black&&white.kvo"));
  }

  void openLoadsTheRecordAheadOfAnEmptyBoard() {
    // The count 3, then the points (4, 4), (6, 6) and (5, 3).
    Write(Path("three.kvo"), QByteArray::fromHex("03000400000004000000060000000600000005000000"
                                                 "03000000"));
    m_dialogs->paths = {Path("three.kvo").toStdString()};
    Run(ID_FILE_OPEN);
    QCOMPARE(Doc().GetMoveCount(), 0);
    QCOMPARE(Doc().GetMoves().GetSize(), std::size_t{3});
    QVERIFY(m_frame->Action(ID_RUN_TO_END)->isEnabled());
    QVERIFY(!m_frame->Action(ID_FILE_SAVE)->isEnabled());
    Run(ID_RUN_TO_END);
    // Black has the odd moves, so the third stone is black.
    QCOMPARE(Doc().GetBoard().At({5, 3}), kBlack);
    QVERIFY(m_dialogs->questions.empty());
  }

  void fileErrorsAreShown() {
    m_dialogs->paths = {Path("missing.kvo").toStdString()};
    Run(ID_FILE_OPEN);
    QCOMPARE(m_dialogs->messages.back(),
             (UserMessage{MessageKind::FileError, std::string(texts::kFileNotFound)}));

    // One byte is too short even for the two-byte count, so nothing can be read from it and the
    // record stays empty.
    Write(Path("short.kvo"), QByteArray::fromHex("01"));
    m_dialogs->paths = {Path("short.kvo").toStdString()};
    Run(ID_FILE_OPEN);
    QCOMPARE(m_dialogs->messages.back(),
             (UserMessage{MessageKind::FileError, std::string(texts::kBadFileFormat)}));
    QCOMPARE(Doc().GetMoves().GetSize(), std::size_t{0});

    ClickPoint({4, 4});
    m_dialogs->paths = {Path("no/such/folder/game.kvo").toStdString()};
    Run(ID_FILE_SAVE_AS);
    QCOMPARE(m_dialogs->messages.back(),
             (UserMessage{MessageKind::FileError, std::string(texts::kSaveFailed)}));
    // A failed save must leave the game modified and Save enabled, or the player could lose it
    // without a question.
    QVERIFY(Doc().IsModified());
    QVERIFY(m_frame->Action(ID_FILE_SAVE)->isEnabled());
  }

  void sgfExportAndImportUseTheSgfDialogs() {
    ClickPoint({4, 4});
    ClickPoint({6, 6});
    m_dialogs->paths = {Path("out").toStdString()};
    Run(ID_EXPORT_SGF);
    QCOMPARE(m_dialogs->filters.back(), std::string("Kavo File (*.sgf)"));
    const QByteArray sgf = Contents(Path("out.sgf"));
    // (4, 4) is dd and (6, 6) is ff, the fourth and sixth letters.
    QVERIFY2(sgf.contains(";B[dd];W[ff]"), sgf.constData());

    m_dialogs->saveAnswers = {SaveAnswer::No};
    Run(ID_FILE_NEW);
    m_dialogs->paths = {Path("out.sgf").toStdString()};
    Run(ID_IMPORT_SGF);
    QCOMPARE(m_dialogs->filters.back(), std::string("Kavo File (*.sgf)"));
    QCOMPARE(Doc().GetMoves().GetSize(), std::size_t{2});
    // Imported moves are in no record file yet, so the game counts as modified although it stands
    // at move 0 with both moves ahead.
    QVERIFY(Doc().IsModified());
    QVERIFY(m_frame->Action(ID_STEP_FORWARD)->isEnabled());

    Run(ID_ARRANGE_GO_RECORD);
    QCOMPARE(Doc().GetMoves().GetSize(), std::size_t{2});
    QCOMPARE(Doc().GetMoveCount(), 0);
  }

  // Save As of a document with a file opens beside that file with its name; every other file
  // dialog opens in the folder last used, at first the home folder.
  void fileDialogsOpenInTheLastFolderUsed() {
    const std::string home = QDir::homePath().toStdString();
    QVERIFY(QDir(m_dir->path()).mkpath("games"));
    QVERIFY(QDir(m_dir->path()).mkpath("sgf"));
    const std::string games = Path("games").toStdString();
    const std::string sgf = Path("sgf").toStdString();
    ClickPoint({4, 4});
    m_dialogs->paths = {games + "/first.kvo", "", sgf + "/out.sgf", "", ""};
    Run(ID_FILE_SAVE_AS);
    Run(ID_FILE_SAVE_AS);
    Run(ID_EXPORT_SGF);
    Run(ID_FILE_SAVE_AS);
    Run(ID_FILE_OPEN);
    QCOMPARE(m_dialogs->folders, (std::vector<std::string>{home, games, games, games, sgf}));
    QCOMPARE(m_dialogs->proposedNames,
             (std::vector<std::string>{"Kavo.kvo", "first.kvo", "", "first.kvo"}));
    QVERIFY(QFileInfo::exists(Path("sgf/out.sgf")));
  }

  // 导出图片 asks for a name with the picture filter and writes a PNG file of what the view
  // shows, at its size, or an SVG file when the name ends in ".svg".
  void theExportPictureCommandWritesAPngOrAnSvgFile() {
    ClickPoint({4, 4});
    ClickPoint({6, 6});
    Run(ID_NUMBERS_ALL);
    m_dialogs->paths = {Path("board").toStdString(), Path("board.svg").toStdString()};
    Run(ID_EXPORT_PICTURE);
    QCOMPARE(m_dialogs->filters.back(), std::string(shell::kPictureFilter));
    QCOMPARE(m_dialogs->proposedNames.back(), std::string("Kavo.png"));
    const QImage png(Path("board.png"), "PNG");
    const qreal ratio = m_frame->View().devicePixelRatioF();
    const int side = static_cast<int>(600 * ratio);
    QCOMPARE(png.width(), side);
    QImage shown = m_frame->View().grab().toImage().copy(0, 0, side, side);
    shown.setDevicePixelRatio(1);
    QCOMPARE(png.copy(0, 0, side, side).convertToFormat(QImage::Format_RGB32),
             shown.convertToFormat(QImage::Format_RGB32));

    Run(ID_EXPORT_PICTURE);
    const QByteArray svg = Contents(Path("board.svg"));
    QVERIFY(QSvgRenderer(svg).isValid());
    QVERIFY(svg.contains(">1</text>") && svg.contains(">2</text>"));
    QVERIFY(!svg.contains("<image"));
    QVERIFY(m_dialogs->messages.empty());
    // A picture is no change to the game.
    QVERIFY(Doc().IsModified());
    QCOMPARE(Doc().GetMoveCount(), 2);

    m_dialogs->paths = {Path("no/such/folder/board.png").toStdString()};
    Run(ID_EXPORT_PICTURE);
    QCOMPARE(m_dialogs->messages.size(), std::size_t{1});
    QCOMPARE(m_dialogs->messages.back(),
             (UserMessage{MessageKind::FileError, std::string(texts::kPictureSaveFailed)}));
    QCOMPARE(m_dialogs->messages.back().reason, std::string("no such file or folder"));
    QCOMPARE(m_frame->Action(ID_EXPORT_PICTURE)->text(), QtText("导出图片"));
  }

  // What a file says of its game and a record's name go into the line under the board and into
  // the SVG picture, asked to name the file, as they can be shown: control characters as
  // U+FFFD, markup as text, and the marks that turn the text's direction left out. An XML reader
  // takes the picture.
  void theInformationLineIsShownAsItStandsAndThePictureIsXml() {
    Write(
        Path("hostile.sgf"),
        "(;SZ[9]PB[a\x01z]BR[<&>]PW[\u202Eevil\u202C]RE[x\uFFFFy]GN[\u2066g\u2069\u2028h\xC2\x85i];"
        "B[cc])");
    m_dialogs->paths = {Path("hostile.sgf").toStdString(), Path("x\x02y.kvo").toStdString(),
                        Path("board.svg").toStdString()};
    Run(ID_IMPORT_SGF);
    ClickPoint({5, 5});
    Run(ID_FILE_SAVE_AS);
    m_dialogs->pictureNamesFile = true;
    Run(ID_EXPORT_PICTURE);
    QVERIFY(m_dialogs->messages.empty());
    const QString line = "x\uFFFDy.kvo  黑 a\uFFFDz <&>  白 evil  x\uFFFDy  g h i";
    QCOMPARE(QString::fromStdString(GameInfoLine(m_frame->Play())), line);

    QFile svg(Path("board.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&svg);
    QString text;
    while (!reader.atEnd()) {
      if (reader.readNext() == QXmlStreamReader::Characters && !reader.isWhitespace()) {
        text += reader.text();
      }
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    // The picture draws the line in runs, one for each script and font.
    for (const QString& run : line.split(QRegularExpression("[黑白]"))) {
      QVERIFY2(text.contains(run.trimmed()), qPrintable(run));
    }
  }

  void cancelledDialogsChangeNothing() {
    ClickPoint({4, 4});
    Run(ID_IMPORT_SGF);
    Run(ID_EXPORT_SGF);
    Run(ID_FILE_SAVE_AS);
    Run(ID_EXPORT_PICTURE);
    m_dialogs->saveAnswers = {SaveAnswer::No};
    Run(ID_FILE_OPEN);
    QCOMPARE(Doc().GetMoves().GetSize(), std::size_t{1});
    QVERIFY(m_dialogs->messages.empty());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 0);
  }
};

int RunFileCommandsTests(int argc, char** argv) {
  FileCommandsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "file_commands_test.moc"
