#include <QClipboard>
#include <QMenuBar>
#include <QMimeData>
#include <QToolBar>

#include "app/frame_test_base.h"
#include "messages/message_texts.h"
#include "play/command_ids.h"

// Undo, redo, copy and paste through the window's keys, menu and toolbar.
class EditCommandsTest : public FrameTestBase {
  Q_OBJECT

 private:
  // A click on the toolbar button of the command, at its pixels.
  void ClickButton(int id) {
    QWidget* button = m_frame->ToolBar().widgetForAction(m_frame->Action(id));
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  std::size_t RecordLength() { return Doc().GetMoves().GetSize(); }

 private slots:
  void init() { OpenFrame(); }
  void cleanup() { CloseFrame(); }

  void editMenuAndToolbarOfferUndoAndRedo() {
    const QList<QAction*> edit = m_frame->menuBar()->actions()[1]->menu()->actions();
    QCOMPARE(edit[0]->text(), QString("撤消(&U)\tCtrl+Z"));
    QCOMPARE(edit[1]->text(), QString("重做(&R)\tCtrl+Y"));
    QCOMPARE(m_frame->Action(ID_EDIT_REDO)->toolTip(), QString("重做"));
    QVERIFY(m_frame->ToolBar().actions().contains(m_frame->Action(ID_EDIT_UNDO)));
    QVERIFY(m_frame->ToolBar().actions().contains(m_frame->Action(ID_EDIT_REDO)));
  }

  void keysAndButtonsUndoAndRedoClicks() {
    QVERIFY(!Enabled(ID_EDIT_UNDO));
    ClickPoint({3, 3});
    ClickPoint({4, 4});
    QVERIFY(Enabled(ID_EDIT_UNDO));
    QVERIFY(!Enabled(ID_EDIT_REDO));

    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Doc().GetMoveCount(), 1);
    QCOMPARE(RecordLength(), std::size_t{1});
    QCOMPARE(Doc().GetBoard().At({4, 4}), kEmpty);
    QVERIFY(Enabled(ID_EDIT_REDO));
    Key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Doc().GetBoard().At({4, 4}), kWhite);
    Key(Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(Doc().GetMoveCount(), 1);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Doc().GetMoveCount(), 2);

    ClickButton(ID_EDIT_UNDO);
    ClickButton(ID_EDIT_UNDO);
    QCOMPARE(Doc().GetMoveCount(), 0);
    QVERIFY(!Doc().IsModified());
    QVERIFY(!Enabled(ID_EDIT_UNDO));
    QVERIFY(!Enabled(ID_FILE_SAVE));
    ClickButton(ID_EDIT_REDO);
    QCOMPARE(Doc().GetMoveCount(), 1);
    QVERIFY(Doc().IsModified());

    // A new change drops what could be redone.
    ClickPoint({6, 6});
    QVERIFY(!Enabled(ID_EDIT_REDO));
    Key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Doc().GetBoard().At({4, 4}), kEmpty);
    QCOMPARE(Doc().GetBoard().At({6, 6}), kWhite);
  }

  void steppingIsNoChange() {
    ClickPoint({3, 3});
    ClickPoint({4, 4});
    Key(Qt::Key_Home);
    Key(Qt::Key_Right);
    // Undo takes back the last click, with the position it was made in.
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Doc().GetMoveCount(), 1);
    QCOMPARE(RecordLength(), std::size_t{1});
    QCOMPARE(Doc().GetBoard().At({3, 3}), kBlack);
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Doc().GetMoveCount(), 0);
    QVERIFY(!Enabled(ID_EDIT_UNDO));
  }

  void undoBringsBackTheGameThatNewPutAside() {
    ClickPoint({3, 3});
    m_dialogs->saveAnswers = {SaveAnswer::No};
    Run(ID_FILE_NEW);
    QCOMPARE(RecordLength(), std::size_t{0});
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(RecordLength(), std::size_t{1});
    QCOMPARE(Doc().GetBoard().At({3, 3}), kBlack);
    QVERIFY(Doc().IsModified());
    QVERIFY(Enabled(ID_FILE_SAVE));
  }

  void undoAfterASaveKeepsTheFileAndTellsWhatDiffersFromIt() {
    ClickPoint({3, 3});
    m_dialogs->paths = {PathText("game.kvo")};
    m_frame->Action(ID_FILE_SAVE_AS)->trigger();
    ClickPoint({4, 4});
    Key(Qt::Key_Z, Qt::ControlModifier);
    // The record is the saved one again.
    QVERIFY(!Doc().IsModified());
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(RecordLength(), std::size_t{0});
    QVERIFY(Doc().IsModified());
    QCOMPARE(Doc().GetPathName(), PathText("game.kvo"));
    QCOMPARE(Doc().GetTitle(), std::string("game.kvo"));
    // Save writes the empty record to the file; the question names it.
    m_dialogs->saveAnswers = {SaveAnswer::Cancel};
    Run(ID_FILE_NEW);
    QCOMPARE(m_dialogs->questions.back(), std::string("将改动保存到 game.kvo？"));
  }

  void copyPutsTheExportAndThePictureOnTheClipboard() {
    ClickPoint({3, 3});
    ClickPoint({4, 4});
    m_frame->Action(ID_PASS)->trigger();
    Key(Qt::Key_C, Qt::ControlModifier);
    m_dialogs->paths = {PathText("game.sgf")};
    m_frame->Action(ID_EXPORT_SGF)->trigger();
    QFile exported(Path("game.sgf"));
    QVERIFY(exported.open(QIODevice::ReadOnly));
    const QByteArray bytes = exported.readAll();
    QVERIFY(bytes.contains(";B[cc];W[dd];B[])"));

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    QCOMPARE(data->text().toUtf8(), bytes);
    QCOMPARE(data->data("application/x-go-sgf"), bytes);
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    // The board, the status line and the line of game information ("无标题 *") under it.
    QCOMPARE(picture.size(), QSize(600, 654));
    QCOMPARE(picture, m_frame->View().Picture());
    const QImage infoBand = picture.copy(0, 632, 600, 22);
    QImage blank(infoBand.size(), infoBand.format());
    blank.fill(Qt::white);
    QVERIFY(infoBand != blank);
    // Copying is no change.
    QCOMPARE(Doc().GetMoveCount(), 3);
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Doc().GetMoveCount(), 2);
  }

  void pasteImportsTheGameOnTheClipboard() {
    ClickPoint({3, 3});
    QGuiApplication::clipboard()->setText("(;FF[4]SZ[13];B[mm];W[aa])");
    m_dialogs->saveAnswers = {SaveAnswer::No};
    Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_dialogs->questions, std::vector<std::string>{"将改动保存到 Kavo？"});
    QCOMPARE(Doc().GetBoardSize(), BoardSize::Lines13);
    QCOMPARE(RecordLength(), std::size_t{2});
    QCOMPARE(Doc().GetMoves()[0], (Point{13, 13}));

    // A game of the same board is added to the record.
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(RecordLength(), std::size_t{4});

    QGuiApplication::clipboard()->setText("just words");
    Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_dialogs->messages.back(),
             (UserMessage{MessageKind::FileError, std::string(texts::kNoSgfToPaste)}));
    QCOMPARE(RecordLength(), std::size_t{4});

    // What Copy puts there, Paste reads back.
    m_dialogs->saveAnswers = {SaveAnswer::No};
    m_frame->Action(ID_BOARD_SIZE_9)->trigger();
    ClickPoint({5, 5});
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Doc().GetMoves()[1], (Point{5, 5}));
  }
};

int RunEditCommandsTests(int argc, char** argv) {
  EditCommandsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "edit_commands_test.moc"
