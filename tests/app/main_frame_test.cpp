/*
 * Drives a real main window through QtTest: clicks, keys, menu actions and dropped files go in,
 * and the document, the widgets and the recorded dialogs are checked afterwards. QtTest calls init
 * before a test function and cleanup after it, so the tests share no game and may run in any
 * order. The window asks its questions through scripted dialogs: a test sets the answers first,
 * triggers the command, then reads which questions, messages or pages were recorded. Some tests
 * build message boxes, file dialogs and help windows directly instead, to check their texts and
 * settings without a user closing them.
 */
#include "app/main_frame.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <tuple>

#include "app/about_dlg.h"
#include "app/fake_dialogs.h"
#include "app/help_window.h"
#include "app/lock_indicators.h"
#include "app/qt_dialogs.h"
#include "messages/message_texts.h"
#include "messages/window_texts.h"
#include "play/command_ids.h"
#include "play/command_table.h"
#include "view/board_scene.h"
#include "view/qt_text.h"

// The private slots are the test functions, found by QtTest through the meta-object; the helpers
// above them stay outside the slots section so that they are not run as tests. A failed QVERIFY or
// QCOMPARE returns from the function it stands in, so later checks may rely on earlier ones.
class MainFrameTest : public QObject {
  Q_OBJECT

 private:
  // Used for the reference drawing that the window's own painting is compared with.
  CBoardPictures m_pictures;
  // Set by MakeFrame in init, so it speaks for the window of the current test. Answers and file
  // names are written into it before a command, and the record of questions and messages is read
  // from it after.
  FakeDialogs* m_dialogs = nullptr;
  std::unique_ptr<CMainFrame> m_frame;

  CClientDoc& Doc() { return m_frame->Doc(); }

  // Holds for the 9-line board at the start-up window size, where lines lie 60 pixels apart from
  // the view's corner: {5, 5} is clicked at pixel (300, 300). In a larger window or on another
  // board the pixel has to be worked out from the layout or the cell size.
  void ClickPoint(Point p) {
    QTest::mouseClick(&m_frame->View(), Qt::LeftButton, {}, QPoint(60 * p.x, 60 * p.y));
  }

  bool Enabled(int id) { return m_frame->Action(id)->isEnabled(); }

  // Sent to the view, as it would be with the focus on the board, so a command key works here only
  // if the window's shortcuts take it from there.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&m_frame->View(), key, modifiers);
  }

 private slots:
  // Shortcuts of a window work while it is active, so the tests must not start before that. If the
  // wait fails, QtTest skips the test function.
  void init() {
    m_frame = MakeFrame(m_dialogs);
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
  }

  // Destroying the window here ends its game without the question that closing a modified one
  // would ask.
  void cleanup() { m_frame.reset(); }

  // Pins the start state: titles, sizes, the 9-line board, and the drawing pixel by pixel against
  // a scene painted without the window.
  void startsAsTheProgramDoes() {
    QCOMPARE(m_frame->windowTitle(), QtText(shell::kFrameTitle));
    QCOMPARE(m_frame->size(), QSize(615, 730));
    QCOMPARE(Doc().GetBoardSize(), BoardSize::Lines9);
    QCOMPARE(Doc().GetTitle(), std::string(texts::kUntitled));
    // Save has nothing to write for a fresh game, while Save As is offered at once.
    QVERIFY(!Enabled(ID_FILE_SAVE));
    QVERIFY(Enabled(ID_FILE_SAVE_AS));
    QVERIFY(m_frame->View().geometry().width() >= 600);
    QVERIFY(m_frame->View().geometry().height() >= 632);
    // The board at the start is drawn as it always was: unscaled, from the view's corner.
    ClickPoint({3, 3});
    // Both images are brought to RGB32, so that the comparison is about pixels and not about the
    // format the platform grabs in.
    const QImage shown = m_frame->View().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = m_frame->View().devicePixelRatioF();
    // In device pixels, as the grabbed image is: at a ratio of 2 the 600-pixel board takes 1200 x
    // 1200.
    const QRect board(0, 0, static_cast<int>(600 * ratio), static_cast<int>(600 * ratio));
    QImage drawn(board.size(), QImage::Format_RGB32);
    // Lets the painter keep working in the board's own 600-unit coordinates whatever the ratio. A
    // QImage made from a size starts with undefined pixels, so the scene must paint the whole
    // square for the match to hold.
    drawn.setDevicePixelRatio(ratio);
    QPainter painter(&drawn);
    // The scene comes from the window's own game, so the stone just placed at (3, 3) is in both
    // images.
    PaintScene(painter, DescribeScene(m_frame->Play()), m_pictures, ratio);
    painter.end();
    // The view is at least 632 high; what lies below the 600-pixel board square is left out of the
    // comparison.
    QCOMPARE(shown.copy(board), drawn.copy(board));
  }

  // Resized to 1200 x 1300 the window shows the board proportionally larger, centred, and a
  // click lands on the point under it at every board size.
  void aLargerWindowShowsALargerBoardAndClicksLandOnTheirPoints() {
    m_frame->resize(1200, 1300);
    // A window system may apply a resize later, so the check is repeated until the size is reached
    // or the time runs out.
    QTRY_COMPARE(m_frame->size(), QSize(1200, 1300));
    const CClientView& view = m_frame->View();
    // A copy taken once and used for the three boards below, so the test also demands that scale
    // and origin do not change with the board size.
    const SceneLayout layout = view.Layout();
    QVERIFY2(layout.scale > 1.7, qPrintable(QString::number(layout.scale)));
    // A positive left margin means that the width is not what limits the scale. For a 600-wide
    // scene centred in 1200 pixels, a margin below 60 needs a scale above 1.8.
    QVERIFY(layout.origin.x() > 0 && layout.origin.x() < 60);
    const qreal ratio = view.devicePixelRatioF();
    for (const int command : {ID_BOARD_SIZE_9, ID_BOARD_SIZE_13, ID_BOARD_SIZE_19}) {
      // From the second round on, the four stones of the round before make the switch ask about
      // saving; the answer is given anew each time.
      m_dialogs->saveAnswers = {SaveAnswer::No};
      m_frame->Action(command)->trigger();
      const BoardSize size = Doc().GetBoardSize();
      QVERIFY(m_frame->Play().IsCommandChecked(command));
      const int n = LineCount(size);
      const int cell = CellSize(size);
      // Three corners and the point next to the centre, so that an error in scale or origin shows
      // at the edges as well as in the middle. On 9 lines the corners are (1, 1), (9, 9) and (9,
      // 1).
      const Point points[] = {{1, 1}, {n, n}, {n, 1}, {CentreLine(size), CentreLine(size) + 1}};
      for (const Point p : points) {
        const QPointF at = layout.origin + QPointF(cell * p.x, cell * p.y) * layout.scale;
        QTest::mouseClick(&m_frame->View(), Qt::LeftButton, {}, at.toPoint());
        QVERIFY2(Doc().GetBoard().At(p) != kEmpty, qPrintable(QString("%1,%2").arg(p.x).arg(p.y)));
      }
      // The switch started an empty game, so four moves mean that the clicks were all taken and
      // none came twice.
      QCOMPARE(Doc().GetMoveCount(), 4);
      // The first stone, black, is drawn at its larger place.
      const QImage image = m_frame->View().grab().toImage();
      // Samples an eighth of a cell off the point, still inside the stone: 67.5 for a cell of 60.
      // The 8.0 keeps the fraction that integer division would drop.
      const QPointF centre =
          layout.origin + QPointF(cell + cell / 8.0, cell + cell / 8.0) * layout.scale;
      // The sample point is in view coordinates and the image in device pixels, hence the ratio.
      // Lightness runs from 0 to 255, so below 60 is dark.
      QVERIFY(image.pixelColor((centre * ratio).toPoint()).lightness() < 60);
    }
  }

  // Walks the menu bar and the table side by side. An action carries its command number in data(),
  // which ties the item to the command as well as to the text.
  void menusFollowTheCommandTable() {
    const QList<QAction*> menus = m_frame->menuBar()->actions();
    // Comes before the loop because a difference ends the test here, which keeps menus[i] within
    // the list.
    QCOMPARE(menus.size(), static_cast<qsizetype>(MenuBar().size()));
    for (std::size_t i = 0; i < MenuBar().size(); ++i) {
      const MenuInfo& info = MenuBar()[i];
      QCOMPARE(menus[i]->text(), QtText(info.title));
      const QList<QAction*> items = menus[i]->menu()->actions();
      QCOMPARE(items.size(), static_cast<qsizetype>(info.items.size()));
      for (std::size_t k = 0; k < info.items.size(); ++k) {
        // A separator stands for no command, so there is no number or text to compare.
        if (info.items[k] == kSeparator) {
          QVERIFY(items[k]->isSeparator());
          continue;
        }
        QCOMPARE(items[k]->data().toInt(), info.items[k]);
        QCOMPARE(items[k]->text(), QtText(FindCommand(info.items[k])->menuText));
      }
    }
    // The loop compares the menus with the table alone and would pass if both were wrong together;
    // these literals fix a few of the texts themselves.
    QCOMPARE(menus[0]->menu()->actions()[0]->text(), QString("新建(&N)\tCtrl+N"));
    QCOMPARE(menus[3]->menu()->actions()[0]->text(), QString("后退一手(&B)\tCtrl+B"));
    QCOMPARE(menus[6]->text(), QString("帮助(&H)"));
  }

  void commandsWithoutHandlerAreDisabled() {
    // Sends the signal that opening the second menu would send, without showing a menu that waits
    // for the user.
    emit m_frame->menuBar()->actions()[1]->menu()->aboutToShow();
    // Cut has nothing to cut; at the start nothing can be undone or redone.
    for (const int id : {ID_EDIT_CUT, ID_FILE_MRU_FILE1, ID_EDIT_UNDO, ID_EDIT_REDO}) {
      QVERIFY2(!Enabled(id), qPrintable(QString::number(id)));
    }
    for (const int id :
         {ID_TOGGLE_PLAY_MODE, ID_FILE_OPEN, ID_PASS, ID_BOARD_SIZE_19, ID_NUMBERS_ALL,
          ID_APP_ABOUT, ID_HELP_CONTENTS, ID_EXPORT_SGF, ID_EDIT_COPY, ID_EDIT_PASTE}) {
      QVERIFY2(Enabled(id), qPrintable(QString::number(id)));
    }
  }

  // Goes through the bar as menusFollowTheCommandTable goes through the menus, then fixes the
  // button count and the two ends with literals.
  void toolbarFollowsTheCommandTable() {
    QToolBar& bar = m_frame->ToolBar();
    QVERIFY(!bar.isMovable());
    QVERIFY(!bar.isFloatable());
    QCOMPARE(m_frame->toolBarArea(&bar), Qt::TopToolBarArea);
    const QList<QAction*> actions = bar.actions();
    QCOMPARE(actions.size(), static_cast<qsizetype>(ToolbarButtons().size()));
    // Counts buttons without the separators, which actions.size() includes.
    int buttons = 0;
    for (std::size_t i = 0; i < ToolbarButtons().size(); ++i) {
      const int id = ToolbarButtons()[i];
      if (id == kSeparator) {
        QVERIFY(actions[i]->isSeparator());
        continue;
      }
      ++buttons;
      QCOMPARE(actions[i]->data().toInt(), id);
      QCOMPARE(actions[i]->toolTip(), QtText(ToolTip(*FindCommand(id))));
      QCOMPARE(actions[i]->statusTip(), QtText(StatusPrompt(*FindCommand(id))));
      const QPixmap image = actions[i]->icon().pixmap(QSize(16, 15));
      QVERIFY(!image.isNull());
      // The size is taken independent of the device: at a ratio of 2 a pixmap of 32 x 30 pixels
      // still counts as 16 x 15. An icon may give a smaller picture than it is asked for, and this
      // would show it.
      QCOMPARE(image.deviceIndependentSize().toSize(), QSize(16, 15));
    }
    QCOMPARE(buttons, 22);
    // QCOMPARE wants both sides of one type, so the command number is made an int like toInt().
    QCOMPARE(actions[0]->data().toInt(), int{ID_FILE_NEW});
    QCOMPARE(actions.back()->data().toInt(), int{ID_TOGGLE_CAPTURE_MODE});
  }

  // A menu item shows exactly its table text: an action carries only the key that its text
  // names (Qt would show any other beside the text), and every further key of the table is a
  // shortcut of its own.
  void menuItemsShowOnlyTheKeysOfTheirTexts() {
    // Collects the keys that are not on an action; the check of the key bindings below accepts a
    // key from either place.
    QList<QKeySequence> ownShortcuts;
    for (const QShortcut* shortcut : m_frame->findChildren<QShortcut*>()) {
      ownShortcuts << shortcut->key();
    }
    for (const CommandInfo& command : CommandTable()) {
      const QAction* action = m_frame->Action(command.id);
      QVERIFY2(action->shortcuts().size() <= 1, command.menuText.zh.data());
      // Takes what follows the tab: a text ending in "\tCtrl+B" demands the shortcut Ctrl+B, and a
      // text without a tab gives an empty string and so demands no shortcut. PortableText keeps
      // the key names the same on all platforms.
      QCOMPARE(action->shortcut().toString(QKeySequence::PortableText),
               QtText(command.menuText).section('\t', 1));
    }
    for (const KeyBinding& binding : KeyBindings()) {
      const QKeySequence key(QtText(binding.keys), QKeySequence::PortableText);
      QVERIFY2(!key.isEmpty(), binding.keys.data());
      // A binding must be live somewhere, on its command's action or as a shortcut of the window;
      // otherwise the table would promise a key that does nothing.
      QVERIFY2(m_frame->Action(binding.id)->shortcuts().contains(key) || ownShortcuts.contains(key),
               binding.keys.data());
    }
    for (const int id :
         {ID_STEP_BACK_TEN, ID_STEP_FORWARD_TEN, ID_REWIND_TO_START, ID_RUN_TO_END}) {
      // Their menu texts name no key, so their keys must not sit on the actions, or the menu would
      // show them.
      QVERIFY(m_frame->Action(id)->shortcut().isEmpty());
    }
    QCOMPARE(m_frame->Action(ID_STEP_BACK)->shortcut(), QKeySequence("Ctrl+B"));
    QCOMPARE(m_frame->Action(ID_PASS_TO_EIGHT)->shortcut(), QKeySequence("Ctrl+H"));
  }

  // The move count is the place in the record and GetSize its length, so a step back changes the
  // first and leaves the second.
  void ctrlBStepsBackWithoutTouchingTheRecord() {
    ClickPoint({3, 3});
    ClickPoint({4, 4});
    ClickPoint({5, 5});
    Key(Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(Doc().GetMoveCount(), 2);
    QCOMPARE(Doc().GetMoves().GetSize(), std::size_t{3});
    Key(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(Doc().GetMoveCount(), 3);
    Key(Qt::Key_H, Qt::ControlModifier);
    // Passing to eight from move 3 appends five entries.
    QCOMPARE(Doc().GetMoveCount(), 8);
    // Entries count from 0, so index 7 is the eighth move.
    QCOMPARE(Doc().GetMoves()[7], TailPassPoint(BoardSize::Lines9));
  }

  // Runs through the keys in one chain, where each count depends on the one before; a new key put
  // in the middle shifts the numbers after it.
  void navigationKeysStepThroughTheRecord() {
    // Five columns (1, 3, 5, 7, 9) by three rows (1, 5, 9) give 15 moves. No two of the points are
    // neighbours, so nothing is captured or refused on the way.
    for (int x = 1; x <= 9; x += 2) {
      for (int y = 1; y <= 9; y += 4) {
        ClickPoint({x, y});
      }
    }
    QCOMPARE(Doc().GetMoveCount(), 15);
    Key(Qt::Key_Home);
    QCOMPARE(Doc().GetMoveCount(), 0);
    Key(Qt::Key_Down);
    QCOMPARE(Doc().GetMoveCount(), 10);
    Key(Qt::Key_Right);
    QCOMPARE(Doc().GetMoveCount(), 11);
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    QCOMPARE(Doc().GetMoveCount(), 9);
    // From move 9 there are fewer than ten moves to go back, so the count stops at 0.
    Key(Qt::Key_PageUp);
    QCOMPARE(Doc().GetMoveCount(), 0);
    Key(Qt::Key_End);
    QCOMPARE(Doc().GetMoveCount(), 15);
    Key(Qt::Key_Up);
    QCOMPARE(Doc().GetMoveCount(), 5);
    Key(Qt::Key_PageDown);
    QCOMPARE(Doc().GetMoveCount(), 15);
    QCOMPARE(Doc().GetMoves().GetSize(), std::size_t{15});
  }

  // Compares the whole board and not just the count, so a key that removed or changed a stone
  // would be noticed too.
  void cutAndPaneKeysDoNothing() {
    ClickPoint({3, 3});
    const BoardGrid before = Doc().GetBoard();
    Key(Qt::Key_X, Qt::ControlModifier);
    Key(Qt::Key_Delete, Qt::ShiftModifier);
    Key(Qt::Key_F6);
    QCOMPARE(Doc().GetBoard(), before);
    QCOMPARE(Doc().GetMoveCount(), 1);
    QVERIFY(m_dialogs->messages.empty());
  }

  // The commands are read straight after a click or a step, so the window has to refresh their
  // state on its own after a move.
  void saveAndNavigationAreEnabledByTheGame() {
    QVERIFY(!Enabled(ID_STEP_BACK));
    QVERIFY(!Enabled(ID_STEP_FORWARD));
    ClickPoint({5, 5});
    QVERIFY(Enabled(ID_FILE_SAVE));
    for (const int id : {ID_STEP_BACK, ID_STEP_BACK_TEN, ID_REWIND_TO_START}) {
      QVERIFY(Enabled(id));
    }
    for (const int id : {ID_STEP_FORWARD, ID_STEP_FORWARD_TEN, ID_RUN_TO_END}) {
      QVERIFY(!Enabled(id));
    }
    // Back at the start of a one-move record the two directions change places: nothing behind, one
    // move ahead.
    m_frame->Action(ID_STEP_BACK)->trigger();
    QCOMPARE(Doc().GetMoveCount(), 0);
    QVERIFY(!Enabled(ID_STEP_BACK));
    QVERIFY(Enabled(ID_STEP_FORWARD));
    QVERIFY(Enabled(ID_RUN_TO_END));
  }

  // The second click finds the point taken. Exactly one message is expected, so a refusal reported
  // twice would fail as well.
  void ruleRefusalsGoToTheMessageBox() {
    ClickPoint({5, 5});
    ClickPoint({5, 5});
    QCOMPARE(m_dialogs->messages.size(), std::size_t{1});
    QCOMPARE(m_dialogs->messages[0].kind, MessageKind::RuleNotice);
    QCOMPARE(m_dialogs->messages[0].text, std::string(texts::kOccupied));
  }

  void conversionCommandShowsItsMessages() {
    // White's 8th move puts the black stone at (1, 1) in atari.
    const Point moves[] = {{1, 1}, {9, 9}, {5, 5}, {8, 9}, {6, 6}, {9, 8}, {7, 7}, {2, 1}};
    for (const Point p : moves) {
      ClickPoint(p);
    }
    QCOMPARE(Doc().GetMoveCount(), 8);
    m_frame->Action(ID_FLOWER_CONVERSION)->trigger();
    QCOMPARE(m_dialogs->messages.back().text, std::string(texts::kConversionArmed));
    ClickPoint({1, 2});
    QCOMPARE(Doc().GetBoard().At({1, 2}), kBlack);
  }

  void statusBarShowsReadyPromptsAndLockIndicators() {
    QCOMPARE(m_frame->ReadyPane().text(), QString("就绪"));
    // Does what resting the mouse on the menu item does: the action sends its prompt to the
    // window, which shows it in the status bar.
    m_frame->Action(ID_STEP_BACK)->showStatusText(m_frame.get());
    QCOMPARE(m_frame->statusBar()->currentMessage(), QString("后退一手"));
    m_frame->Action(ID_FILE_SAVE_AS)->showStatusText(m_frame.get());
    QCOMPARE(m_frame->statusBar()->currentMessage(), QString("将活动文档以一个新文件名保存"));
    const CLockIndicators& locks = m_frame->LockIndicators();
    QCOMPARE(locks.Indicator(0).text(), QString("大写"));
    QCOMPARE(locks.Indicator(1).text(), QString("数字"));
    QCOMPARE(locks.Indicator(2).text(), QString("滚动"));
    // The offscreen platform reports no lock, so none is lit.
    QVERIFY(!locks.Indicator(0).isEnabled());
  }

  // Checks the bar and its check mark together after each switch of the toolbar, as one could
  // change without the other.
  void barsAreToggledFromTheViewMenuAndStayOnTop() {
    QAction* toolbar = m_frame->Action(ID_VIEW_TOOLBAR);
    m_frame->UpdateCommandUI();
    QVERIFY(toolbar->isChecked());
    toolbar->trigger();
    // isHidden tells whether the bar itself was put away, whatever the state of the window around
    // it.
    QVERIFY(m_frame->ToolBar().isHidden());
    QVERIFY(!toolbar->isChecked());
    toolbar->trigger();
    QVERIFY(!m_frame->ToolBar().isHidden());
    // Showing the bar again must bring it back to the top area, not just make it visible.
    QCOMPARE(m_frame->toolBarArea(&m_frame->ToolBar()), Qt::TopToolBarArea);
    m_frame->Action(ID_VIEW_STATUS_BAR)->trigger();
    QVERIFY(m_frame->statusBar()->isHidden());
    QVERIFY(!m_frame->Action(ID_VIEW_STATUS_BAR)->isChecked());
  }

  // Each mode shows: a check mark on its menu item, its toolbar button pressed, and in engine
  // play a word in the status bar of the player's colour.
  void modesShowInTheMenusTheToolbarAndTheStatusBar() {
    const auto checked = [this](int id) { return m_frame->Action(id)->isChecked(); };
    // Finds the button that the toolbar made for the action. A command without a button counts as
    // not pressed, so a negative check means something only beside a positive one for the same
    // command.
    const auto pressed = [this](int id) {
      const auto* button =
          qobject_cast<QToolButton*>(m_frame->ToolBar().widgetForAction(m_frame->Action(id)));
      return button != nullptr && button->isChecked();
    };
    QVERIFY(checked(ID_BOARD_SIZE_9) && !checked(ID_BOARD_SIZE_13) && !checked(ID_BOARD_SIZE_19));
    QVERIFY(checked(ID_NUMBERS_NONE) && pressed(ID_NUMBERS_NONE));
    m_frame->Action(ID_NUMBERS_LAST_TEN)->trigger();
    QVERIFY(checked(ID_NUMBERS_LAST_TEN) && pressed(ID_NUMBERS_LAST_TEN));
    QVERIFY(!checked(ID_NUMBERS_NONE) && !pressed(ID_NUMBERS_NONE));

    // Two triggers: the first switches the mode on, the second off, which leaves it as it was for
    // the checks that follow.
    for (const bool manual : {true, false}) {
      m_frame->Action(ID_TOGGLE_CAPTURE_MODE)->trigger();
      QCOMPARE(checked(ID_TOGGLE_CAPTURE_MODE), manual);
      QCOMPARE(pressed(ID_TOGGLE_CAPTURE_MODE), manual);
    }
    QVERIFY(!pressed(ID_DELETE_CHAIN_MODE) && !pressed(ID_DELETE_STONE_MODE));
    // The two delete modes exclude each other: choosing the second must release the button of the
    // first.
    m_frame->Action(ID_DELETE_CHAIN_MODE)->trigger();
    QVERIFY(pressed(ID_DELETE_CHAIN_MODE) && !pressed(ID_DELETE_STONE_MODE));
    m_frame->Action(ID_DELETE_STONE_MODE)->trigger();
    QVERIFY(!pressed(ID_DELETE_CHAIN_MODE) && pressed(ID_DELETE_STONE_MODE));

    // A switch of the board that the user cancels leaves the mark where it was.
    ClickPoint({5, 5});
    // Triggering a checkable action can move its mark before the command has run, so a cancelled
    // switch has to put the mark back to the board in play.
    m_dialogs->saveAnswers = {SaveAnswer::Cancel};
    m_frame->Action(ID_BOARD_SIZE_19)->trigger();
    QVERIFY(checked(ID_BOARD_SIZE_9) && !checked(ID_BOARD_SIZE_19));

    // isVisibleTo asks about the pane within the status bar, so the answer does not depend on the
    // bar being on the screen.
    QVERIFY(!m_frame->PlayModePane().isVisibleTo(m_frame->statusBar()));
    // A path where no engine is found: the mark, the button and the word in the status bar must
    // come on with the mode itself, without a running engine.
    m_frame->SetEngineCommand("/nonexistent/engine");
    m_frame->Action(ID_TOGGLE_PLAY_MODE)->trigger();
    QVERIFY(checked(ID_TOGGLE_PLAY_MODE) && pressed(ID_TOGGLE_PLAY_MODE));
    QVERIFY(m_frame->PlayModePane().isVisibleTo(m_frame->statusBar()));
    QCOMPARE(m_frame->PlayModePane().text(), QString("人机对弈：您执黑，引擎执白"));
    m_frame->Action(ID_TOGGLE_PLAY_MODE)->trigger();
    QVERIFY(!checked(ID_TOGGLE_PLAY_MODE));
    QVERIFY(!m_frame->PlayModePane().isVisibleTo(m_frame->statusBar()));
  }

  // Takes one game through both answers: Cancel must leave board, record and stone as they were,
  // and No must give an empty game on the new board.
  void boardSizeCommandsAskBeforeDiscardingTheGame() {
    ClickPoint({5, 5});
    m_dialogs->saveAnswers = {SaveAnswer::Cancel};
    m_frame->Action(ID_BOARD_SIZE_19)->trigger();
    QCOMPARE(m_dialogs->questions, std::vector<std::string>{"将改动保存到 Kavo？"});
    QCOMPARE(Doc().GetBoardSize(), BoardSize::Lines9);
    QCOMPARE(Doc().GetMoveCount(), 1);
    QCOMPARE(Doc().GetBoard().At({5, 5}), kBlack);

    m_dialogs->saveAnswers = {SaveAnswer::No};
    m_frame->Action(ID_BOARD_SIZE_19)->trigger();
    QCOMPARE(Doc().GetBoardSize(), BoardSize::Lines19);
    QCOMPARE(Doc().GetMoveCount(), 0);
    // Lines are 30 pixels apart on this board, so (19, 19) lies at pixel (570, 570); ClickPoint
    // counts in 60s and would miss it.
    QTest::mouseClick(&m_frame->View(), Qt::LeftButton, {}, QPoint(30 * 19, 30 * 19));
    QCOMPARE(Doc().GetBoard().At({19, 19}), kBlack);

    // An unmodified game is switched without a question.
    m_dialogs->questions.clear();
    // One answer for two switches: the stone on the 19-line board brings the one question, and the
    // empty 13-line game that follows is left without asking.
    m_dialogs->saveAnswers = {SaveAnswer::No};
    m_frame->Action(ID_BOARD_SIZE_13)->trigger();
    m_frame->Action(ID_BOARD_SIZE_9)->trigger();
    QCOMPARE(m_dialogs->questions.size(), std::size_t{1});
    QCOMPARE(Doc().GetBoardSize(), BoardSize::Lines9);
  }

  void printingWritesThePage() {
    ClickPoint({5, 5});
    QTemporaryDir dir;
    m_dialogs->printFile = dir.filePath("print.pdf");
    m_frame->Action(ID_FILE_PRINT)->trigger();
    // A missing file has size 0 and fails here too; the floor of 10000 bytes asks for more than a
    // nearly empty page.
    QVERIFY(QFileInfo(m_dialogs->printFile).size() > 10000);
    // A second file, so that the page printed before cannot pass for the preview.
    m_dialogs->printFile = dir.filePath("preview.pdf");
    m_frame->Action(ID_FILE_PRINT_PREVIEW)->trigger();
    QVERIFY(QFileInfo(m_dialogs->printFile).size() > 10000);
    m_frame->Action(ID_FILE_PAGE_SETUP)->trigger();
    QCOMPARE(m_dialogs->pageSetups, 1);
  }

  // The same window is given a page that exists and then one that does not. In the second case the
  // count of opened pages must stay at 1 while the message names the missing path.
  void helpOpensTheShippedPageAndSaysWhenItIsMissing() {
    m_frame->SetHelpPage(KAVO_HELP_PAGE);
    m_frame->Action(ID_HELP_CONTENTS)->trigger();
    QCOMPARE(m_dialogs->helpPages, std::vector<QString>{KAVO_HELP_PAGE});
    QVERIFY(m_dialogs->messages.empty());
    const QString missing = QString(KAVO_HELP_PAGE) + ".missing";
    m_frame->SetHelpPage(missing);
    m_frame->Action(ID_HELP_CONTENTS)->trigger();
    QCOMPARE(m_dialogs->helpPages.size(), std::size_t{1});
    const std::vector<UserMessage> expected = {
        {MessageKind::FileError, "找不到帮助文档 " + missing.toStdString() + "。"}};
    QCOMPARE(m_dialogs->messages, expected);
  }

  // The guide opens beside the help page, wherever that is, and is missed like it.
  void guideOpensBesideTheHelpPage() {
    m_frame->SetHelpPage(KAVO_BUILT_HELP_PAGE);
    m_frame->Action(ID_HELP_GUIDE)->trigger();
    const QString guide = QFileInfo(KAVO_BUILT_HELP_PAGE).dir().filePath("guide.html");
    QCOMPARE(m_dialogs->helpPages, std::vector<QString>{guide});
    QVERIFY(m_dialogs->messages.empty());
    QTemporaryDir dir;
    // Neither page exists in the new folder. The message must name guide.html, the page asked for,
    // and not the help page that led to the folder.
    const QString lone = dir.filePath("kavo.html");
    m_frame->SetHelpPage(lone);
    m_frame->Action(ID_HELP_GUIDE)->trigger();
    const std::vector<UserMessage> expected = {
        {MessageKind::FileError,
         "找不到帮助文档 " + dir.filePath("guide.html").toStdString() + "。"}};
    QCOMPARE(m_dialogs->messages, expected);
  }

  // The help command and the guide open the pages of the language in force, beside the found
  // help page of the build.
  void helpAndGuideOpenInTheLanguageInForce() {
    m_frame->SetHelpPage(KAVO_BUILT_HELP_PAGE);
    const QDir help = QFileInfo(KAVO_BUILT_HELP_PAGE).dir();
    // English comes first and Chinese last, so the test ends with the program in Chinese, the
    // language of the texts that the other tests expect.
    for (const auto& [language, page, guide] :
         {std::tuple{ID_LANGUAGE_ENGLISH, "kavo-en.html", "guide-en.html"},
          std::tuple{ID_LANGUAGE_CHINESE, "kavo.html", "guide.html"}}) {
      m_dialogs->helpPages.clear();
      m_frame->Action(language)->trigger();
      m_frame->Action(ID_HELP_CONTENTS)->trigger();
      m_frame->Action(ID_HELP_GUIDE)->trigger();
      const std::vector<QString> expected = {help.filePath(page), help.filePath(guide)};
      QCOMPARE(m_dialogs->helpPages, expected);
      QVERIFY(m_dialogs->messages.empty());
    }
  }

  // The help window shows both help pages with their titles.
  void theHelpWindowShowsBothHelpPages() {
    const QDir help = QFileInfo(KAVO_BUILT_HELP_PAGE).dir();
    for (const auto& [page, title] : {std::pair{"kavo.html", "墨岚三色围棋Kavo 帮助"},
                                      std::pair{"kavo-en.html", "Kavo three-colour Go help"}}) {
      CHelpWindow window;
      QVERIFY(window.ShowPage(help.filePath(page)));
      QCOMPARE(window.Browser().documentTitle(), QString(title));
    }
  }

  // The help window shows both guides with every picture that they show, drawn by the build.
  void theHelpWindowShowsTheGuidesWithTheirPictures() {
    const QDir help = QFileInfo(KAVO_BUILT_HELP_PAGE).dir();
    for (const auto& [page, title] : {std::pair{"guide.html", "三色围棋规则指南"},
                                      std::pair{"guide-en.html", "A guide to three-colour Go"}}) {
      CHelpWindow window;
      QVERIFY(window.ShowPage(help.filePath(page)));
      QCOMPARE(window.Browser().documentTitle(), QString(title));
      const QString html = window.Browser().toHtml();
      // Captures the path relative to the page, such as guide/name.svg, from the HTML that the
      // browser writes out, not from the file.
      static const QRegularExpression picture("src=\"(guide/[^\"]+\\.svg)\"");
      int pictures = 0;
      for (const QRegularExpressionMatch& match : picture.globalMatch(html)) {
        // The relative path is resolved against the page shown, so ShowPage must come first.
        const QVariant bytes =
            window.Browser().loadResource(QTextDocument::ImageResource, QUrl(match.captured(1)));
        QImage image;
        QVERIFY2(image.loadFromData(bytes.toByteArray()), qPrintable(match.captured(1)));
        ++pictures;
      }
      // Equal counts mean that no picture in the folder is left unused, provided that a guide
      // shows each picture once; one shown twice would count twice.
      QCOMPARE(pictures, QDir(help.filePath("guide")).entryList({"*.svg"}).size());
    }
  }

  // The program's own help window: the page with its title, and a search that goes round it.
  void theHelpWindowShowsAndSearchesThePage() {
    CHelpWindow help;
    // A page that cannot be shown is reported by the result, and the same window must still take
    // the next page.
    QVERIFY(!help.ShowPage(QString(KAVO_HELP_PAGE) + ".missing"));
    QVERIFY(help.ShowPage(KAVO_HELP_PAGE));
    QCOMPARE(help.windowTitle(), QString("Kavo软件帮助文档"));
    QCOMPARE(help.Browser().documentTitle(), QString("墨岚三色围棋Kavo 帮助"));
    QVERIFY(help.Browser().toPlainText().contains("花子条件变黑白"));
    QVERIFY(help.Find("花子"));
    // The start of the first match, to which the later searches are compared.
    const int first = help.Browser().textCursor().selectionStart();
    QVERIFY(help.Find("花子"));
    QVERIFY(help.Browser().textCursor().selectionStart() > first);
    // The second argument turns the search back, from the second match to the first.
    QVERIFY(help.Find("花子", true));
    QCOMPARE(help.Browser().textCursor().selectionStart(), first);
    // From the last match it goes round to the first.
    help.Browser().moveCursor(QTextCursor::End);
    QVERIFY(help.Find("花子"));
    QCOMPARE(help.Browser().textCursor().selectionStart(), first);
    // A search that finds nothing must leave the last match selected, although it has gone round
    // the whole page.
    QVERIFY(!help.Find("no such words in the page"));
    QCOMPARE(help.Browser().textCursor().selectionStart(), first);
  }

  // The command is checked through the counter of the scripted dialogs; the box itself is then
  // made here and read without being shown, so nothing waits for a user.
  void aboutBoxShowsNameAndVersion() {
    m_frame->Action(ID_APP_ABOUT)->trigger();
    QCOMPARE(m_dialogs->abouts, 1);
    CAboutDlg about;
    QCOMPARE(about.windowTitle(), QString("关于墨岚三色围棋Kavo"));
    QVERIFY(about.findChildren<QLabel*>().size() == 2);
    // The texts are gathered first, so the check does not depend on the order of the labels.
    QStringList labels;
    for (const QLabel* label : about.findChildren<QLabel*>()) {
      labels << label->text();
    }
    QVERIFY(labels.contains("墨岚三色围棋Kavo1.2版"));
    const QList<QPushButton*> buttons = about.findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons[0]->text(), QString("确定"));
    QVERIFY(buttons[0]->isDefault());
  }

  // QtTest runs the test of the same name once for each row here. The columns are matched by name
  // and type with its QFETCH lines, so both must be changed together; the enums travel as int.
  void messageBoxesAreCaptionedWithOneOkButtonAndTheirIcon_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("owned");
    QTest::newRow("rule") << int(MessageKind::RuleNotice) << "MorlanGo" << int(QMessageBox::Warning)
                          << true;
    QTest::newRow("file") << int(MessageKind::FileError) << "MorlanGo" << int(QMessageBox::Warning)
                          << true;
    QTest::newRow("view") << int(MessageKind::ViewNotice) << "MorlanGo" << int(QMessageBox::NoIcon)
                          << true;
    QTest::newRow("engine") << int(MessageKind::EngineError) << "错误提示"
                            << int(QMessageBox::NoIcon) << false;
  }

  void messageBoxesAreCaptionedWithOneOkButtonAndTheirIcon() {
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(int, icon);
    QFETCH(bool, owned);
    // The window is offered as parent for each kind, yet the box for an engine error must come out
    // without one, as the last column says.
    const auto box =
        MakeMessageBox({static_cast<MessageKind>(kind), std::string(texts::kKo)}, m_frame.get());
    QCOMPARE(box->windowTitle(), caption);
    QCOMPARE(int(box->icon()), icon);
    QCOMPARE(box->text(), QString("禁手!打劫!"));
    QCOMPARE(box->standardButtons(), QMessageBox::Ok);
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->parent() != nullptr, owned);
  }

  // The texts are compared letter by letter, with the access keys of Yes and No, since Qt would
  // otherwise bring its own wording.
  void saveQuestionHasChineseButtons() {
    const auto box = MakeSaveQuestionBox("将改动保存到 Kavo？", m_frame.get());
    QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(box->icon(), QMessageBox::Question);
    QCOMPARE(box->button(QMessageBox::Yes)->text(), QString("是(&Y)"));
    QCOMPARE(box->button(QMessageBox::No)->text(), QString("否(&N)"));
    QCOMPARE(box->button(QMessageBox::Cancel)->text(), QString("取消"));
  }

  // The web page's boxes take these texts from the core: they are the desktop's own.
  void theCoreNamesTheStandardButtonsAsTheBoxesShowThem() {
    const auto question = MakeSaveQuestionBox("将改动保存到 Kavo？", m_frame.get());
    QCOMPARE(question->button(QMessageBox::Yes)->text(), QtText(shell::kYesButton));
    QCOMPARE(question->button(QMessageBox::No)->text(), QtText(shell::kNoButton));
    QCOMPARE(question->button(QMessageBox::Cancel)->text(), QtText(shell::kCancelButton));
    const auto message =
        MakeMessageBox({MessageKind::RuleNotice, std::string(texts::kKo)}, m_frame.get());
    QCOMPARE(message->button(QMessageBox::Ok)->text(), QtText(shell::kOkButton));
    const auto dialog =
        MakeSaveFileDialog(FileFilter{"Kavo File (*.sgf)", ".sgf"}, "/tmp", "", m_frame.get());
    // Qt's own dialog is needed here, because a native one has no Qt buttons or labels to find.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    const auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QVERIFY(buttons != nullptr);
    QCOMPARE(buttons->button(QDialogButtonBox::Save)->text(), QtText(shell::kSaveButton));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QtText(shell::kCancelButton));
    // The object name that Qt gives the label inside its own file dialog, not a name from this
    // program.
    const auto* name = dialog->findChild<QLabel*>("fileNameLabel");
    QVERIFY(name != nullptr);
    QCOMPARE(name->text(), QtText(shell::kFileNameLabel));
  }

  // Save As and Export write where the dialog says: the dialog asks before it names a file
  // that exists.
  void theSaveDialogAsksBeforeReplacingAFile() {
    const auto dialog =
        MakeSaveFileDialog(FileFilter{"Kavo File (*.sgf)", ".sgf"}, "/tmp", "", m_frame.get());
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    // Asking is the default of QFileDialog, and the option would switch it off.
    QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
    // The filter gives ".sgf" and the dialog reports its suffix without the dot.
    QCOMPARE(dialog->defaultSuffix(), QString("sgf"));

    // The picture's dialog gives a bare name the extension of the filter chosen.
    const auto pictures = MakeSaveFileDialog(
        FileFilter{shell::kPictureFilter, shell::kPngExtension}, "/tmp", "", m_frame.get());
    QCOMPARE(pictures->nameFilters(), QStringList({"PNG图片 (*.png)", "SVG图片 (*.svg)"}));
    QCOMPARE(pictures->defaultSuffix(), QString("png"));
    // As the dialog tells of the user's choice in its list of types.
    emit pictures->filterSelected(pictures->nameFilters().at(1));
    // The suffix has to follow the filter in both directions, so the test goes to SVG and back to
    // PNG.
    QCOMPARE(pictures->defaultSuffix(), QString("svg"));
    emit pictures->filterSelected(pictures->nameFilters().at(0));
    QCOMPARE(pictures->defaultSuffix(), QString("png"));
  }

  // A record of a million entries, all on one cell after the first, as a damaged file can hold
  // them: the run to the end takes them all and the window goes on.
  void aMillionEntryRecordRunsToItsEnd() {
    QTemporaryDir dir;
    const QString record = dir.filePath("million.kvo");
    QFile file(record);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromHex("ffff40420f000500000005000000"));
    // The first entry was written with the bytes before; eight zero bytes for each of the other
    // 999,999 make up the million that is checked below.
    file.write(QByteArray(8 * 999'999, '\0'));
    // The file is closed before the window opens it, so that nothing is left in the buffer and the
    // record is read whole.
    file.close();
    QVERIFY(m_frame->OpenCommandLineFile(record));
    QCOMPARE(Doc().GetMoves().GetSize(), std::size_t{1'000'000});
    m_frame->Action(ID_RUN_TO_END)->trigger();
    QCOMPARE(Doc().GetMoveCount(), 1'000'000);
    QVERIFY(!Enabled(ID_STEP_FORWARD));
    QCOMPARE(m_frame->statusBar()->isVisible(), true);
    m_frame->Action(ID_STEP_BACK_TEN)->trigger();
    QCOMPARE(Doc().GetMoveCount(), 999'990);
    m_frame->Action(ID_NUMBERS_ALL)->trigger();
    QVERIFY(!m_frame->View().grab().isNull());
    // A click amid the record plays on from move 999,990, so the count goes up by one, to 999,991.
    ClickPoint({3, 3});
    QCOMPARE(Doc().GetMoveCount(), 999'991);
  }

  // The window must stay open after Cancel and be gone after No; the same exit command is used for
  // both, so the answer alone makes the difference.
  void closingAModifiedGameAsksFirst() {
    ClickPoint({5, 5});
    m_dialogs->saveAnswers = {SaveAnswer::Cancel};
    m_frame->Action(ID_APP_EXIT)->trigger();
    QVERIFY(m_frame->isVisible());
    QCOMPARE(m_dialogs->questions, std::vector<std::string>{"将改动保存到 Kavo？"});
    m_dialogs->saveAnswers = {SaveAnswer::No};
    m_frame->Action(ID_APP_EXIT)->trigger();
    QVERIFY(!m_frame->isVisible());
  }

  // Drops a record and then an SGF game on one window. The first takes over the file's path; the
  // second comes in as an import, standing at its start with the title of the window unchanged.
  void droppedFilesOpenOrImport() {
    QTemporaryDir dir;
    const QString record = dir.filePath("drop.kvo");
    QFile file(record);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromHex("01000300000004000000"));
    file.close();
    const QString sgf = dir.filePath("drop.sgf");
    QFile game(sgf);
    QVERIFY(game.open(QIODevice::WriteOnly));
    game.write("(;SZ[9];B[cc];W[gg])");
    game.close();

    // Plays both parts of a drop by sending the events directly. Qt offers a drop only where the
    // drag was accepted, which direct sending would pass over, so acceptance is checked here. A
    // failed check returns from the lambda and not from the test, though the test still counts as
    // failed.
    const auto drop = [this](const QString& path) {
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(path)});
      QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
      QApplication::sendEvent(m_frame.get(), &enter);
      QVERIFY(enter.isAccepted());
      QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, {});
      QApplication::sendEvent(m_frame.get(), &drop);
    };
    drop(record);
    QCOMPARE(Doc().GetMoves().GetSize(), std::size_t{1});
    QCOMPARE(Doc().GetMoves()[0], (Point{3, 4}));
    QCOMPARE(Doc().GetPathName(), record.toStdString());

    // The stone makes the game modified, so the next drop must ask before it replaces it.
    ClickPoint({5, 5});
    m_dialogs->saveAnswers = {SaveAnswer::No};
    drop(sgf);
    QCOMPARE(m_dialogs->questions.size(), std::size_t{1});
    QCOMPARE(Doc().GetMoveCount(), 0);
    QCOMPARE(Doc().GetMoves().GetSize(), std::size_t{2});
    // SGF names points by letters: gg is the seventh line both ways, (7, 7).
    QCOMPARE(Doc().GetMoves()[1], (Point{7, 7}));
    QVERIFY(Enabled(ID_STEP_FORWARD));
    QCOMPARE(m_frame->windowTitle(), QtText(shell::kFrameTitle));
  }

  // Both the result and the message are needed: the caller learns of the failure from the result,
  // the user from the box.
  void commandLineFileThatCannotBeReadFails() {
    QVERIFY(!m_frame->OpenCommandLineFile("/nonexistent/game.kvo"));
    QCOMPARE(m_dialogs->messages.back(),
             (UserMessage{MessageKind::FileError, std::string(texts::kFileNotFound)}));
  }
};

// Returns what qExec gives: 0 when all tests passed, otherwise the number of failures. The
// generated file included after it holds the meta-object code that Q_OBJECT asks for in a class
// declared in a .cpp file.
int RunMainFrameTests(int argc, char** argv) {
  MainFrameTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_frame_test.moc"
