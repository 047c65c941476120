#include <QClipboard>
#include <QMenuBar>
#include <QMimeData>
#include <QToolBar>

#include "app/comment_pane.h"
#include "app/frame_test_base.h"
#include "app/game_info_dlg.h"
#include "messages/message_texts.h"
#include "play/command_ids.h"
#include "play/game_info_line.h"

// Undo, redo, copy and paste through the window's keys, menu and toolbar.
class EditCommandsTest : public FrameTestBase {
  Q_OBJECT

 private:
  // A click on the toolbar button of the command, at its pixels.
  void ClickButton(int id) {
    // widgetForAction gives null for a command that has no button on the toolbar. A failed QVERIFY
    // leaves only this helper, and the calling test runs on.
    QWidget* button = m_frame->ToolBar().widgetForAction(m_frame->Action(id));
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  std::size_t RecordLength() { return Doc().GetMoves().GetSize(); }

 private slots:
  // OpenFrame waits for the window to be active, which the shortcuts sent by Key depend on.
  void init() { OpenFrame(); }
  void cleanup() { CloseFrame(); }

  void editMenuAndToolbarOfferUndoAndRedo() {
    // Index 1 is the second menu of the bar. The action's text carries the shortcut after a tab,
    // as the menu shows it.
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
    // Undo takes the move out of the record. A step back would leave the length at 2.
    QCOMPARE(RecordLength(), std::size_t{1});
    QCOMPARE(Doc().GetBoard().At({4, 4}), kEmpty);
    QVERIFY(Enabled(ID_EDIT_REDO));
    Key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Doc().GetBoard().At({4, 4}), kWhite);
    // Alt+Backspace is a second key for undo, and Ctrl+Shift+Z below is one for redo. The count
    // goes 1, 2, 1, 2 over the last four keys.
    Key(Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(Doc().GetMoveCount(), 1);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Doc().GetMoveCount(), 2);

    ClickButton(ID_EDIT_UNDO);
    ClickButton(ID_EDIT_UNDO);
    QCOMPARE(Doc().GetMoveCount(), 0);
    // Undoing both clicks reaches the new game again, so it counts as unmodified and Save is
    // disabled with it.
    QVERIFY(!Doc().IsModified());
    QVERIFY(!Enabled(ID_EDIT_UNDO));
    QVERIFY(!Enabled(ID_FILE_SAVE));
    ClickButton(ID_EDIT_REDO);
    QCOMPARE(Doc().GetMoveCount(), 1);
    QVERIFY(Doc().IsModified());

    // A new change drops what could be redone.
    ClickPoint({6, 6});
    // The record held only (3, 3) after the one redo, so (6, 6) is move 2 and White's. The undone
    // (4, 4) cannot return.
    QVERIFY(!Enabled(ID_EDIT_REDO));
    Key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Doc().GetBoard().At({4, 4}), kEmpty);
    QCOMPARE(Doc().GetBoard().At({6, 6}), kWhite);
  }

  void steppingIsNoChange() {
    ClickPoint({3, 3});
    ClickPoint({4, 4});
    // Home goes to move 0 and Right to move 1, with both moves still in the record. If these steps
    // were undo entries, the next Ctrl+Z would leave the length at 2.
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
    // The modified state returns with the game, so the player is still offered Save after
    // answering No.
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
    // This undo goes back past the save, so the record is empty while the file holds one move.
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
    // The pasted game needs another board, so the modified game is put aside, and that asks first.
    QCOMPARE(m_dialogs->questions, std::vector<std::string>{"将改动保存到 Kavo？"});
    QCOMPARE(Doc().GetBoardSize(), BoardSize::Lines13);
    QCOMPARE(RecordLength(), std::size_t{2});
    QCOMPARE(Doc().GetMoves()[0], (Point{13, 13}));

    // A game of the same board is added to the record.
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    // The scripted No is used up, and FakeDialogs would answer a further question with Cancel.
    // Four moves therefore show that none was asked.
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
    // The click is move 1 of the 9-line game, and the paste adds the copied move behind it, at
    // index 1.
    QCOMPARE(Doc().GetMoves()[1], (Point{5, 5}));
  }

  // 棋局信息 in the edit menu opens the dialog on the game's information; what it answers is
  // one step of undo, and a cancel changes nothing.
  void gameInfoDialogEditsTheInformation() {
    const QList<QAction*> edit = m_frame->menuBar()->actions()[1]->menu()->actions();
    QCOMPARE(edit.back()->text(), QString("棋局信息(&I)..."));
    GameInfo info;
    info.blackPlayer = "秀策";
    info.result = "B+2";
    m_dialogs->gameInfoAnswer = info;
    edit.back()->trigger();
    QCOMPARE(m_dialogs->gameInfoDialogs.size(), std::size_t{1});
    QVERIFY(m_dialogs->gameInfoDialogs[0].Empty());
    QVERIFY(Doc().GetGameInfo() == info);
    QVERIFY(Doc().IsModified());
    // The line under the board shows it as an imported game's.
    QCOMPARE(GameInfoLine(m_frame->Play()), std::string("Kavo *  黑 秀策  B+2"));

    m_dialogs->gameInfoAnswer.reset();
    Run(ID_GAME_INFO);
    QVERIFY(m_dialogs->gameInfoDialogs[1] == info);
    QVERIFY(Doc().GetGameInfo() == info);
    Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Doc().GetGameInfo().Empty());
    QVERIFY(!Doc().IsModified());
  }

  // The real dialog shows every field under its label and gives back what was typed.
  void gameInfoDialogHoldsEveryField() {
    GameInfo info;
    info.komi = "6.5";
    info.gameComment = "two\nlines";
    CGameInfoDlg dialog(info);
    QCOMPARE(dialog.LineOf(4).text(), QString("6.5"));
    QCOMPARE(dialog.Note().toPlainText(), QString("two\nlines"));
    dialog.LineOf(0).setText("本因坊秀策");
    dialog.LineOf(9).setText("尾道");
    GameInfo expected = info;
    expected.blackPlayer = "本因坊秀策";
    expected.place = "尾道";
    QVERIFY(dialog.Info() == expected);
  }

  // The comment pane in 查看 shows the comment of the position shown; what the user writes
  // there becomes it when the pane lets go: on a click on the board, a command, or the focus
  // leaving it. Each comment is one step of undo.
  void commentPaneShowsAndTakesTheCommentOfThePosition() {
    QAction* paneItem = m_frame->Action(ID_VIEW_COMMENT_PANE);
    QVERIFY(m_frame->menuBar()->actions()[5]->menu()->actions().contains(paneItem));
    QCOMPARE(paneItem->text(), QString("评论栏(&M)"));
    QVERIFY(m_frame->CommentPane().isHidden());
    paneItem->trigger();
    QVERIFY(!m_frame->CommentPane().isHidden());
    QVERIFY(paneItem->isChecked());

    QPlainTextEdit& editor = m_frame->CommentPane().Editor();
    ClickPoint({3, 3});
    editor.setFocus();
    QTest::keyClicks(&editor, "first");
    ClickPoint({4, 4});  // the comment was move 1's, written before the click
    QCOMPARE(QString::fromStdString(Doc().CommentAt(1)), QString("first"));
    QCOMPARE(editor.toPlainText(), QString());
    editor.setPlainText("second");
    Run(ID_STEP_BACK);
    QCOMPARE(QString::fromStdString(Doc().CommentAt(2)), QString("second"));
    QCOMPARE(editor.toPlainText(), QString("first"));
    Run(ID_STEP_FORWARD);
    QCOMPARE(editor.toPlainText(), QString("second"));
    editor.setFocus();
    editor.setPlainText("");
    m_frame->View().setFocus();
    QVERIFY(Doc().CommentAt(2).empty());

    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor.toPlainText(), QString("second"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor.toPlainText(), QString());
    QCOMPARE(QString::fromStdString(Doc().CommentAt(1)), QString("first"));
    paneItem->trigger();
    QVERIFY(m_frame->CommentPane().isHidden());
  }
};

// qExec returns the number of failed tests, which main adds up over the suites.
int RunEditCommandsTests(int argc, char** argv) {
  EditCommandsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "edit_commands_test.moc"
