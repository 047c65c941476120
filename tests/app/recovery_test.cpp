#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/fake_dialogs.h"
#include "app/main_frame.h"
#include "play/command_ids.h"

// The window's recovery file: written only for a modified game and only after the delay, gone
// once the game is saved or let go, and offered back at the next start when the window went
// without closing (here: destroyed without a close, as a kill leaves it).
class RecoveryTest : public QObject {
  Q_OBJECT

 private:
  static constexpr int kDelayMs = 20;

  QTemporaryDir m_dir;
  FakeDialogs* m_dialogs = nullptr;
  std::unique_ptr<CMainFrame> m_frame;

  QString Folder() const { return m_dir.filePath("data"); }
  CClientDoc& Doc() { return m_frame->Doc(); }

  // A window as the program starts one: recovery on, a game left behind offered.
  std::unique_ptr<CMainFrame> Start(FakeDialogs*& dialogs, std::deque<SaveAnswer> answers = {}) {
    auto fake = std::make_unique<FakeDialogs>();
    dialogs = fake.get();
    dialogs->saveAnswers = std::move(answers);
    auto frame = std::make_unique<CMainFrame>(std::move(fake));
    frame->EnableRecovery(Folder(), true, kDelayMs);
    frame->show();
    return frame;
  }

  void ClickPoint(Point p) {
    QTest::mouseClick(&m_frame->View(), Qt::LeftButton, {}, QPoint(60 * p.x, 60 * p.y));
  }

  bool Written() const { return QFile::exists(m_frame->Recovery()->FilePath()); }

  // Three stones and a step back, kept in the recovery file, then the window goes as a kill
  // leaves it.
  void LeaveAGameBehind() {
    ClickPoint({4, 4});
    ClickPoint({6, 6});
    ClickPoint({5, 3});
    m_frame->Action(ID_STEP_BACK)->trigger();
    QTRY_VERIFY(Written());
    m_frame.reset();
  }

 private slots:
  void init() {
    QVERIFY(m_dir.isValid());
    QDir(Folder()).removeRecursively();
    m_frame = Start(m_dialogs);
  }

  void cleanup() { m_frame.reset(); }

  void anUnmodifiedGameIsNeverWritten() {
    QVERIFY(!m_frame->Recovery()->FilePath().isEmpty());
    m_frame->Action(ID_NUMBERS_ALL)->trigger();
    m_frame->Action(ID_BOARD_SIZE_19)->trigger();
    QTest::qWait(5 * kDelayMs);
    QVERIFY(!Written());
    QVERIFY(m_dialogs->questions.empty());
  }

  void aChangeIsWrittenAfterTheDelayAndAnotherStartOffersItBack() {
    LeaveAGameBehind();
    m_frame = Start(m_dialogs, {SaveAnswer::Yes});
    QCOMPARE(m_dialogs->questions,
             std::vector<std::string>{
                 "上次运行没有正常结束，留下了未保存的棋谱 Kavo。恢复这个棋谱吗？"});
    QCOMPARE(Doc().GetMoves().GetSize(), std::size_t{3});
    QCOMPARE(Doc().GetMoveCount(), 2);
    QCOMPARE(Doc().GetBoard().At({4, 4}), kBlack);
    QCOMPARE(Doc().GetBoard().At({6, 6}), kWhite);
    QCOMPARE(Doc().GetBoard().At({5, 3}), kEmpty);
    QVERIFY(Doc().IsModified());
    QVERIFY(m_frame->Action(ID_FILE_SAVE)->isEnabled());
    QVERIFY2(!m_frame->Action(ID_EDIT_UNDO)->isEnabled(), "undo stops at the restored game");
    QVERIFY2(Written(), "the restored game is still unsaved");
  }

  void aSavedGameIsOfferedUnderItsNameAndSavingLetsTheFileGo() {
    const QString path = m_dir.filePath("mine.kvo");
    ClickPoint({4, 4});
    m_dialogs->paths = {path.toStdString()};
    m_frame->Action(ID_FILE_SAVE_AS)->trigger();
    ClickPoint({6, 6});
    QTRY_VERIFY(Written());
    m_frame.reset();

    m_frame = Start(m_dialogs, {SaveAnswer::Yes});
    QCOMPARE(m_dialogs->questions.size(), std::size_t{1});
    QVERIFY(m_dialogs->questions[0].find("mine.kvo") != std::string::npos);
    QCOMPARE(Doc().GetPathName(), path.toStdString());
    QCOMPARE(Doc().GetMoves().GetSize(), std::size_t{2});
    m_frame->Action(ID_FILE_SAVE)->trigger();
    QVERIFY(!Doc().IsModified());
    QVERIFY(!Written());
  }

  // The record file changed after the crash (or the path was never the game's: a file written by
  // hand): the title keeps the stored name, but the first Save asks where to save.
  void aSavedGameWhoseFileChangedSinceAsksAtItsFirstSave() {
    const QString path = m_dir.filePath("mine.kvo");
    ClickPoint({4, 4});
    m_dialogs->paths = {path.toStdString()};
    m_frame->Action(ID_FILE_SAVE_AS)->trigger();
    ClickPoint({6, 6});
    QTRY_VERIFY(Written());
    m_frame.reset();
    QFile changed(path);
    QVERIFY(changed.open(QIODevice::WriteOnly));
    changed.write(QByteArray("\x00\x00", 2));
    changed.close();

    m_frame = Start(m_dialogs, {SaveAnswer::Yes});
    QCOMPARE(Doc().GetTitle(), std::string("mine.kvo"));
    const QString elsewhere = m_dir.filePath("elsewhere.kvo");
    m_dialogs->paths = {elsewhere.toStdString()};
    m_frame->Action(ID_FILE_SAVE)->trigger();
    QVERIFY(m_dialogs->paths.empty());
    QVERIFY(changed.open(QIODevice::ReadOnly));
    QCOMPARE(changed.readAll(), QByteArray("\x00\x00", 2));
    changed.close();
    QCOMPARE(Doc().GetPathName(), elsewhere.toStdString());
    QVERIFY(!Doc().IsModified());
    // Saved once, the game's file is its own again.
    ClickPoint({5, 3});
    m_frame->Action(ID_FILE_SAVE)->trigger();
    QVERIFY(!Doc().IsModified());
    QCOMPARE(QFileInfo(elsewhere).size(), qint64{2 + 3 * 8});
  }

  void noLetsTheGameGoAndCancelKeepsItForLater() {
    LeaveAGameBehind();
    m_frame = Start(m_dialogs, {SaveAnswer::Cancel});
    QCOMPARE(Doc().GetMoves().GetSize(), std::size_t{0});
    // This window writes its own game elsewhere and leaves the kept one alone.
    ClickPoint({7, 7});
    QTRY_VERIFY(Written());
    m_dialogs->saveAnswers = {SaveAnswer::No};
    QVERIFY(m_frame->close());
    QVERIFY(!Written());

    m_frame = Start(m_dialogs, {SaveAnswer::No});
    QCOMPARE(m_dialogs->questions.size(), std::size_t{1});
    QCOMPARE(Doc().GetMoves().GetSize(), std::size_t{0});
    m_frame.reset();
    m_frame = Start(m_dialogs);
    QVERIFY(m_dialogs->questions.empty());
  }

  void aGameLetGoOrClosedLeavesNothing() {
    ClickPoint({4, 4});
    QTRY_VERIFY(Written());
    m_dialogs->saveAnswers = {SaveAnswer::No};
    m_frame->Action(ID_FILE_NEW)->trigger();
    QVERIFY(!Written());

    ClickPoint({4, 4});
    QTRY_VERIFY(Written());
    m_dialogs->saveAnswers = {SaveAnswer::No};
    QVERIFY(m_frame->close());
    QVERIFY(!Written());
    m_frame = Start(m_dialogs);
    QVERIFY(m_dialogs->questions.empty());
  }

  // One byte cut off the end: the game is offered with the whole moves the file still holds,
  // as a record cut short opens.
  void aDamagedFileIsOfferedWithWhatItHolds() {
    LeaveAGameBehind();
    const QString kept = Folder() + "/recovery-0.kvr";
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(file.size() - 1));
    file.close();
    m_frame = Start(m_dialogs, {SaveAnswer::Yes});
    QCOMPARE(m_dialogs->questions.size(), std::size_t{1});
    QCOMPARE(Doc().GetMoves().GetSize(), std::size_t{2});
    QCOMPARE(Doc().GetMoveCount(), 2);
    QVERIFY(Doc().IsModified());
    QCOMPARE(m_dialogs->messages, std::vector<UserMessage>{UserMessage(
                                      MessageKind::FileNotice, "棋谱文件不完整，只读入了2手。")});
  }

  // A slot's file that holds no game (not one of ours, or no regular file: a named pipe is not
  // waited on) is not offered, and stays where it is however the window ends.
  void aFileThatHoldsNoGameIsNeverRemoved() {
    m_frame.reset();
    QDir().mkpath(Folder());
    const QString junk = Folder() + "/recovery-0.kvr";
    const QString pipe = Folder() + "/recovery-1.kvr";
    QFile file(junk);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no game here");
    file.close();
    QCOMPARE(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    for (int start = 0; start < 2; ++start) {
      m_frame = Start(m_dialogs);
      QVERIFY(m_dialogs->questions.empty());
      QCOMPARE(m_frame->Recovery()->FilePath(), Folder() + "/recovery-2.kvr");
      ClickPoint({4, 4});
      QTRY_VERIFY(Written());
      m_dialogs->saveAnswers = {SaveAnswer::No};
      QVERIFY(m_frame->close());
      m_frame.reset();
      QVERIFY(QFileInfo::exists(junk));
      QVERIFY(QFileInfo(pipe).exists());
    }
  }

  // A link put at the slot's file is replaced by the next write, never written through, and
  // the file may be read by its user alone.
  void aLinkAtTheSlotIsReplacedAndTheFileIsPrivate() {
    ClickPoint({4, 4});
    QTRY_VERIFY(Written());
    const QString slot = m_frame->Recovery()->FilePath();
    const QString victim = m_dir.filePath("victim.kvo");
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    QVERIFY(QFile::remove(slot));
    QVERIFY(QFile::link(victim, slot));
    ClickPoint({6, 6});
    QTRY_VERIFY(!QFileInfo(slot).isSymLink());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep me"));
    struct stat info {};
    QCOMPARE(stat(slot.toLocal8Bit().constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, 0600u);
  }

  void twoWindowsKeepTwoFiles() {
    FakeDialogs* otherDialogs = nullptr;
    std::unique_ptr<CMainFrame> other = Start(otherDialogs);
    QVERIFY(other->Recovery()->FilePath() != m_frame->Recovery()->FilePath());
  }
};

int RunRecoveryTests(int argc, char** argv) {
  RecoveryTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "recovery_test.moc"
