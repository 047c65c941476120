// The window in engine mode against the fake GTP engine: the status bar while the engine thinks,
// the commands that wait for the turn, the messages, and the engine's end with the mode or the
// window. The engine holds back its move until the test creates a file, so nothing is timed.
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include "app/command_line.h"
#include "app/engine_dlg.h"
#include "app/fake_dialogs.h"
#include "app/qt_dialogs.h"
#include "fake_engine.h"
#include "messages/message_texts.h"
#include "play/command_ids.h"
#include "view/qt_text.h"

// Each test gives the engine its script, switches the mode on, which starts the engine, and plays
// Black by clicking. The engine's answers come in through the event loop, so what depends on them
// is awaited with the QTRY macros, while plain checks cover what must hold as soon as a call
// returns.
class EngineModeTest : public QObject {
  Q_OBJECT

 private:
  // One folder serves all the tests of this object, so init has to clear what the test before left
  // in it.
  QTemporaryDir m_dir;
  std::unique_ptr<FakeEngine> m_engine;
  // Owned by m_frame and valid only as long as the frame is; MakeFrame sets it again for each
  // test.
  FakeDialogs* m_dialogs = nullptr;
  std::unique_ptr<CMainFrame> m_frame;

  CClientDoc& Doc() { return m_frame->Doc(); }
  QString Gate() const { return m_dir.filePath("gate"); }

  // The lines are 60 pixels apart, so {3, 3} is clicked at (180, 180).
  void ClickPoint(Point p) {
    QTest::mouseClick(&m_frame->View(), Qt::LeftButton, {}, QPoint(60 * p.x, 60 * p.y));
  }

  // The engine answers "genmove" with G3 once the gate file exists.
  void ScriptHeldMove() {
    nlohmann::json wait = nlohmann::json::object();
    wait["wait_for"] = Gate().toStdString();
    nlohmann::json send = nlohmann::json::object();
    send["send"] = "= G3\n\n";
    // The steps run in the order of the list: first the wait for the gate, then the reply.
    m_engine->Script({Answer("genmove", {wait, send})});
  }

  // The file's existence is the signal, so opening it for writing is enough and it stays empty.
  void OpenGate() {
    QFile gate(Gate());
    QVERIFY(gate.open(QIODevice::WriteOnly));
  }

  bool LogEndsWith(const std::string& tail) const { return m_engine->Log().ends_with(tail); }

 private slots:
  void init() {
    QVERIFY(m_dir.isValid());
    // The last cleanup left the gate open; with the file still there a held move would come at
    // once.
    QFile::remove(Gate());
    // An old log could satisfy LogEndsWith before this test's engine has written anything.
    QFile::remove(m_dir.filePath("engine.log"));
    m_engine = std::make_unique<FakeEngine>(m_dir.path().toStdString());
    m_frame = MakeFrame(m_dialogs);
    m_frame->SetEngineCommand(m_engine->Command());
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
  }

  void cleanup() {
    // An engine may still be waiting at the gate, as after switchingTheModeOffEndsTheTurn; it is
    // let go before the frame is destroyed.
    OpenGate();
    m_frame.reset();
  }

  void theStatusBarSaysTheEngineThinksAndGameCommandsWait() {
    ScriptHeldMove();
    m_frame->Action(ID_TOGGLE_PLAY_MODE)->trigger();
    ClickPoint({3, 3});
    // Checked without waiting: the stone and the status text must be there when the click returns.
    QCOMPARE(Doc().GetBoard().At({3, 3}), kBlack);
    QCOMPARE(m_frame->ReadyPane().text(), QString("引擎思考中……"));
    // The window goes on taking events: the engine hears of the human's stone and is asked.
    QTRY_VERIFY(LogEndsWith("play black C7\ngenmove white\n"));

    for (const int id : {ID_PASS, ID_STEP_BACK, ID_FILE_NEW, ID_FILE_OPEN, ID_IMPORT_SGF,
                         ID_BOARD_SIZE_19, ID_ARRANGE_GO_RECORD, ID_FLOWER_CONVERSION}) {
      QVERIFY2(!m_frame->Action(id)->isEnabled(), qPrintable(QString::number(id)));
      // A direct call passes by the disabled action, so the command itself has to refuse. The move
      // count and board size checked below show that it did.
      m_frame->OnCommand(id);
    }
    for (const int id : {ID_NUMBERS_ALL, ID_FILE_SAVE_AS, ID_TOGGLE_PLAY_MODE, ID_APP_ABOUT}) {
      QVERIFY2(m_frame->Action(id)->isEnabled(), qPrintable(QString::number(id)));
    }
    // The key, the wheel and the click reach the view without going through an action, and they
    // too must leave the game at one move.
    QTest::keyClick(&m_frame->View(), Qt::Key_Home);
    QWheelEvent wheel(QPointF(300, 300), m_frame->View().mapToGlobal(QPointF(300, 300)), {},
                      {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&m_frame->View(), &wheel);
    ClickPoint({5, 5});
    QVERIFY(m_dialogs->questions.empty());
    QVERIFY(m_dialogs->paths.empty());
    QCOMPARE(Doc().GetMoveCount(), 1);
    QCOMPARE(Doc().GetBoardSize(), BoardSize::Lines9);
    // Showing the numbers changes only the view, so it works in the middle of the engine's turn.
    m_frame->Action(ID_NUMBERS_ALL)->trigger();
    QCOMPARE(m_frame->Play().m_nShowAllNumbers, 1);

    OpenGate();
    QTRY_COMPARE(Doc().GetMoveCount(), 2);
    // G3 is the seventh column and the third row from the bottom; on 9 lines that is y = 10 - 3 =
    // 7, so the stone is at {7, 7}.
    QCOMPARE(Doc().GetBoard().At({7, 7}), kWhite);
    QCOMPARE(m_frame->ReadyPane().text(), QString("就绪"));
    QVERIFY(m_frame->Action(ID_PASS)->isEnabled());
    QVERIFY(m_dialogs->messages.empty());
  }

  // The engine's stone sounds as the person's does.
  void theEnginesStoneSoundsLikeThePersons() {
    ScriptHeldMove();
    m_frame->Action(ID_TOGGLE_PLAY_MODE)->trigger();
    ClickPoint({3, 3});
    QCOMPARE(m_frame->Sounds().PlayedPlaced(), 1);
    OpenGate();
    QTRY_COMPARE(Doc().GetMoveCount(), 2);
    // One sound for each of the two stones; neither captures, so the other count stays at 0.
    QCOMPARE(m_frame->Sounds().PlayedPlaced(), 2);
    QCOMPARE(m_frame->Sounds().PlayedCaptured(), 0);
  }

  void switchingTheModeOffEndsTheTurn() {
    ScriptHeldMove();
    m_frame->Action(ID_TOGGLE_PLAY_MODE)->trigger();
    ClickPoint({3, 3});
    // Waits until the engine has been asked, so that the mode is switched off in the middle of its
    // turn. The gate stays shut, and no answer can arrive first.
    QTRY_VERIFY(LogEndsWith("genmove white\n"));
    m_frame->Action(ID_TOGGLE_PLAY_MODE)->trigger();
    QCOMPARE(m_frame->ReadyPane().text(), QString("就绪"));
    QVERIFY(m_frame->Action(ID_PASS)->isEnabled());
    ClickPoint({5, 5});
    QCOMPARE(Doc().GetMoveCount(), 2);
    // With the mode off the person plays both colors, so the second click places the white stone
    // that the engine was to play.
    QCOMPARE(Doc().GetBoard().At({5, 5}), kWhite);
  }

  void engineMessagesGoToTheEngineBox() {
    // A pass is a successful reply in GTP, yet the window reports it as an engine message and ends
    // the turn.
    m_engine->Script({Reply("genmove", "= PASS\n\n")});
    m_frame->Action(ID_TOGGLE_PLAY_MODE)->trigger();
    ClickPoint({3, 3});
    QTRY_COMPARE(m_dialogs->messages.size(), std::size_t{1});
    QCOMPARE(m_dialogs->messages[0],
             (UserMessage{MessageKind::EngineError, std::string(texts::kEnginePassed)}));
    QCOMPARE(m_frame->ReadyPane().text(), QString("就绪"));
  }

  void anEngineThatCrashesIsAFailedRead() {
    nlohmann::json crash = nlohmann::json::object();
    crash["crash"] = true;
    m_engine->Script({Answer("genmove", {crash})});
    m_frame->Action(ID_TOGGLE_PLAY_MODE)->trigger();
    ClickPoint({3, 3});
    QTRY_COMPARE(m_dialogs->messages.size(), std::size_t{1});
    QCOMPARE(m_dialogs->messages[0].text, std::string(texts::kEngineReadFailed));
    QCOMPARE(m_frame->ReadyPane().text(), QString("就绪"));
    ClickPoint({5, 5});
    // The human's stone stays on the board, but a click after the failure adds none while the mode
    // is not switched.
    QCOMPARE(Doc().GetMoveCount(), 1);
  }

  // An engine that writes without end is stopped once a reply's worth has come; the window
  // stays as after a failed read.
  void anEngineThatFloodsIsStoppedAndTheWindowGoesOn() {
    nlohmann::json flood = nlohmann::json::object();
    // A GTP reply ends with an empty line; this text has no line break, so however much of it
    // comes, no reply is ever complete.
    flood["flood"] = std::string(4096, 'x');
    m_engine->Script({Answer("genmove", {flood})});
    m_frame->Action(ID_TOGGLE_PLAY_MODE)->trigger();
    ClickPoint({3, 3});
    QTRY_COMPARE(m_dialogs->messages.size(), std::size_t{1});
    QCOMPARE(m_dialogs->messages[0].text, std::string(texts::kEngineReadFailed));
    QCOMPARE(m_frame->ReadyPane().text(), QString("就绪"));
    QVERIFY(m_frame->Action(ID_PASS)->isEnabled());
    // After this switch the click counts as move 2, whereas in the crash test, without a switch,
    // it adds nothing.
    m_frame->Action(ID_TOGGLE_PLAY_MODE)->trigger();
    ClickPoint({5, 5});
    QCOMPARE(Doc().GetMoveCount(), 2);
  }

  // Replies to no command that never end, after an answer: the window reads them as they come
  // and stops the engine.
  void repliesToNoCommandWithoutEndStopTheEngine() {
    nlohmann::json answer = nlohmann::json::object();
    answer["send"] = "= G3\n\n";
    nlohmann::json flood = nlohmann::json::object();
    flood["flood"] = "= \n\n";
    // The first step is a whole answer to genmove; each piece of the flood is a whole reply as
    // well, but to nothing that was asked.
    m_engine->Script({Answer("genmove", {answer, flood})});
    m_frame->Action(ID_TOGGLE_PLAY_MODE)->trigger();
    ClickPoint({3, 3});
    QTRY_COMPARE(m_dialogs->messages.size(), std::size_t{1});
    QCOMPARE(m_dialogs->messages[0].text, std::string(texts::kEngineReadFailed));
    // The answer came before the flood, so its stone stays although the engine is then stopped.
    QCOMPARE(Doc().GetMoveCount(), 2);
    QCOMPARE(Doc().GetBoard().At({7, 7}), kWhite);
  }

  void aMissingEngineIsReportedAtTheSwitch() {
    m_frame->SetEngineCommand("/nonexistent/gnugo --mode gtp");
    m_frame->Action(ID_TOGGLE_PLAY_MODE)->trigger();
    // Comparing the whole list also shows that there is just one message, and that it comes before
    // any stone is played.
    QCOMPARE(m_dialogs->messages,
             (std::vector<UserMessage>{
                 {MessageKind::ViewNotice, std::string(texts::kEngineStartFailed)}}));
    ClickPoint({3, 3});
    // After the failed start a click places no stone, not even the human's.
    QCOMPARE(Doc().GetMoveCount(), 0);
  }

  void closingTheWindowQuitsTheEngine() {
    m_frame->Action(ID_TOGGLE_PLAY_MODE)->trigger();
    ClickPoint({3, 3});
    // Waits for the engine's move, so that the window is closed between turns.
    QTRY_COMPARE(Doc().GetMoveCount(), 2);
    // The game has been changed, so closing asks about saving; without a scripted answer
    // FakeDialogs would say Cancel.
    m_dialogs->saveAnswers = {SaveAnswer::No};
    QVERIFY(m_frame->close());
    // Read without waiting: by the time close returns, the engine must have received and logged
    // "quit".
    QVERIFY(LogEndsWith("genmove white\nquit\n"));
  }

  void engineBoxesLeaveTheWindowUsable() {
    // The real dialogs are used here, since FakeDialogs opens no box.
    CQtDialogs dialogs(m_frame.get());
    dialogs.ShowMessage({MessageKind::EngineError, std::string(texts::kEngineReadFailed)});
    QMessageBox* box = nullptr;
    // ShowMessage returns while its box is still open and hands back no pointer, so the box is
    // looked for among the visible top-level widgets.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* candidate = qobject_cast<QMessageBox*>(widget); candidate && widget->isVisible()) {
        box = candidate;
      }
    }
    QVERIFY(box != nullptr);
    QCOMPARE(box->windowTitle(), QString("错误提示"));
    QCOMPARE(box->text(), QString("读取管道消息失败!"));
    QVERIFY(!box->isModal());
    QVERIFY(m_frame->isEnabled());
  }

  // What an engine says is shown as it is, never read as markup: its error in the engine's own
  // box, its name and version in the engine dialog's test.
  void theEnginesWordsAreShownAsText() {
    // In GTP a reply that starts with "?" is an error; the words after it are what the message
    // must carry unchanged.
    m_engine->Script({Reply("genmove", "? <h1>BIG<font color=red>red\n\n")});
    m_frame->Action(ID_TOGGLE_PLAY_MODE)->trigger();
    ClickPoint({3, 3});
    QTRY_COMPARE(m_dialogs->messages.size(), std::size_t{1});
    const QString error = "引擎报错: <h1>BIG<font color=red>red";
    QCOMPARE(QString::fromStdString(m_dialogs->messages[0].text), error);
    CQtDialogs dialogs(m_frame.get());
    dialogs.ShowMessage(m_dialogs->messages[0]);
    QLabel* shown = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(widget); box && widget->isVisible()) {
        // This is the object name that Qt gives the text label inside a QMessageBox.
        shown = box->findChild<QLabel*>("qt_msgbox_label");
      }
    }
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->text(), error);
    // The same text alone would not prove it: in Qt's automatic format a label keeps its text but
    // may draw the tags as markup.
    QCOMPARE(shown->textFormat(), Qt::PlainText);

    m_engine->Script(
        {Reply("name", "= <h1>BIG<font color=red>red\n\n"), Reply("version", "= <b>1.0</b>\n\n")});
    // The dialog starts an engine of its own from this choice. Both paths are quoted so that a
    // space in the folder's name does not split them.
    const EngineChoice fake{
        KAVO_FAKE_GTP_ENGINE,
        QString(R"("%1" "%2")").arg(m_dir.filePath("engine.log"), m_dir.filePath("script.json")),
        EngineChoice::kDefaultLevel};
    CEngineDlg dialog(fake, "<i>gtp</i>");
    dialog.OnTest();
    // Read as soon as OnTest returns; the name and the version are joined by a space.
    QCOMPARE(dialog.TestResult().text(), QString("引擎: <h1>BIG<font color=red>red <b>1.0</b>"));
    QCOMPARE(dialog.TestResult().textFormat(), Qt::PlainText);
    // The note of an engine that the command line gives names its command as it is too.
    int notes = 0;
    // The labels are counted because the loop would also pass if none of them held the command.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
      if (label->text().contains("<i>gtp</i>")) {
        ++notes;
        QCOMPARE(label->textFormat(), Qt::PlainText);
      }
    }
    QCOMPARE(notes, 1);
  }

  void theCommandLineNamesTheEngineAndTheRecord() {
    // The engine's command with its options is a single argument. Of the two names after it the
    // first becomes the record, and the second is ignored.
    const KavoArguments both =
        ParseKavoArguments({"kavo", "--engine", "gnugo --level 3", "game.kvo", "other.kvo"});
    QCOMPARE(both.engine, std::optional<QString>("gnugo --level 3"));
    QCOMPARE(both.file, std::optional<QString>("game.kvo"));
    const KavoArguments joined = ParseKavoArguments({"kavo", "--engine=/opt/engine -x"});
    QCOMPARE(joined.engine, std::optional<QString>("/opt/engine -x"));
    // The "-x" belongs to the engine's command, so it is not taken for a file.
    QCOMPARE(joined.file, std::nullopt);
    const KavoArguments file = ParseKavoArguments({"kavo", "game.kvo"});
    QCOMPARE(file.engine, std::nullopt);
    QCOMPARE(file.file, std::optional<QString>("game.kvo"));
  }
};

// Supplies this test's own main, which creates the application and runs the private slots on one
// object, with init and cleanup around each test.
QTEST_MAIN(EngineModeTest)

#include "engine_mode_test.moc"
