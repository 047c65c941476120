// What the window keeps between runs, in a settings file of the test's own, and the engine
// settings: the dialog against GNU Go and against a program that is not there.
#include <QActionGroup>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "app/engine_dlg.h"
#include "app/fake_dialogs.h"
#include "app/kept_settings.h"
#include "app/main_frame.h"
#include "messages/window_texts.h"
#include "play/command_ids.h"
#include "view/qt_text.h"

class SettingsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> m_dir;
  FakeDialogs* m_dialogs = nullptr;
  std::unique_ptr<CMainFrame> m_frame;

  QString Path(const QString& name) const { return m_dir->filePath(name); }

  // A run of the program: a window that takes the test's settings file.
  void Start() {
    m_frame = MakeFrame(m_dialogs);
    m_frame->EnableSettings(std::make_unique<QSettings>(Path("kavo.ini"), QSettings::IniFormat));
  }

  // The window closes as the user closes it, which keeps the settings.
  void Stop() {
    m_dialogs->saveAnswers = {SaveAnswer::No};
    QVERIFY(m_frame->close());
    m_frame.reset();
  }

  void Run(int id) { m_frame->Action(id)->trigger(); }

  void ClickPoint(Point p) {
    QTest::mouseClick(&m_frame->View(), Qt::LeftButton, {}, QPoint(60 * p.x, 60 * p.y));
  }

 private slots:
  void init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_dir->path()).mkpath("games"));
  }

  void cleanup() {
    m_frame.reset();
    m_dir.reset();
  }

  void whatTheUserSetSurvivesARestart() {
    Start();
    m_frame->resize(800, 900);
    Run(ID_VIEW_TOOLBAR);
    Run(ID_VIEW_COMMENT_PANE);
    Run(ID_NUMBERS_ALL);
    Run(ID_BOARD_SIZE_13);
    const EngineChoice engine{"/usr/games/gnugo", "--mode gtp --quiet", 3};
    m_dialogs->engineAnswer = engine;
    Run(ID_ENGINE_SETTINGS);
    ClickPoint({4, 4});
    m_dialogs->paths = {Path("games/one.kvo").toStdString(), Path("games/two").toStdString()};
    Run(ID_FILE_SAVE_AS);
    Run(ID_FILE_SAVE_AS);
    Stop();

    Start();
    QCOMPARE(m_frame->size(), QSize(800, 900));
    QVERIFY(m_frame->ToolBar().isHidden());
    QVERIFY(!m_frame->Action(ID_VIEW_TOOLBAR)->isChecked());
    QVERIFY(!m_frame->statusBar()->isHidden());
    QVERIFY(m_frame->Action(ID_VIEW_COMMENT_PANE)->isChecked());
    QCOMPARE(m_frame->Play().m_nShowAllNumbers, 1);
    QVERIFY(m_frame->Action(ID_NUMBERS_ALL)->isChecked());
    // The board starts on 9 lines, whatever the last run played on.
    QCOMPARE(m_frame->Doc().GetBoardSize(), BoardSize::Lines9);
    QCOMPARE(m_frame->ChosenEngine(), engine);
    QCOMPARE(m_frame->EngineText(), QString("/usr/games/gnugo --mode gtp --quiet --level 3"));
    QCOMPARE(m_frame->RecentFiles(), QStringList({Path("games/two.kvo"), Path("games/one.kvo")}));

    // "最近文件" lists them, newest first, and opens one as Open does.
    QAction* recent = m_frame->Action(ID_FILE_MRU_FILE1);
    QVERIFY(recent->isEnabled());
    QCOMPARE(recent->text(), QString("最近文件"));
    const QList<QAction*> items = m_frame->RecentFilesMenu().actions();
    QCOMPARE(items.size(), 2);
    QVERIFY(items[1]->text().endsWith("one.kvo"));
    items[1]->trigger();
    QCOMPARE(m_frame->Doc().GetPathName(), Path("games/one.kvo").toStdString());
    QCOMPARE(m_frame->Doc().GetMoves().GetSize(), std::size_t{1});
    QCOMPARE(m_frame->RecentFiles().front(), Path("games/one.kvo"));
    // The file dialogs open where the last file went.
    Run(ID_IMPORT_SGF);
    QCOMPARE(m_dialogs->folders.back(), Path("games").toStdString());
  }

  void aRecentFileThatIsGoneLeavesTheList() {
    Start();
    ClickPoint({4, 4});
    m_dialogs->paths = {Path("games/gone.kvo").toStdString()};
    Run(ID_FILE_SAVE_AS);
    QCOMPARE(m_frame->RecentFiles().size(), 1);
    QVERIFY(QFile::remove(Path("games/gone.kvo")));
    m_frame->RecentFilesMenu().actions().front()->trigger();
    QCOMPARE(m_dialogs->messages.size(), std::size_t{1});
    QVERIFY(m_frame->RecentFiles().isEmpty());
    QVERIFY(!m_frame->Action(ID_FILE_MRU_FILE1)->isEnabled());
    Stop();
    Start();
    QVERIFY(m_frame->RecentFiles().isEmpty());
  }

  // --engine and KAVO_ENGINE name the engine of one run: the dialog says so, and the choice
  // made there counts from the next start.
  void anEngineNamedForTheRunWinsOverTheChoice() {
    Start();
    m_frame->SetEngineCommand("/opt/engine --gtp");
    const EngineChoice chosen{"/usr/games/gnugo", "--mode gtp", 5};
    m_dialogs->engineAnswer = chosen;
    Run(ID_ENGINE_SETTINGS);
    QCOMPARE(m_dialogs->engineDialogs.back().second, QString("/opt/engine --gtp"));
    QCOMPARE(m_frame->EngineText(), QString("/opt/engine --gtp"));
    Stop();
    Start();
    QCOMPARE(m_frame->EngineText(), QString("/usr/games/gnugo --mode gtp --level 5"));
    // Cancelled, the dialog changes nothing.
    m_dialogs->engineAnswer.reset();
    Run(ID_ENGINE_SETTINGS);
    QCOMPARE(m_frame->ChosenEngine(), chosen);
  }

  // Kavo's player is the default opponent, on one thread, at its own default level; what the
  // user sets of it survives a restart, the komi is the count's at once, and the dialog gives
  // back what it was shown (the playouts it does not show included).
  void thePlayersSettingsSurviveARestart() {
    const EngineChoice defaults;
    QVERIFY(defaults.kavoPlayer);
    QCOMPARE(defaults.playerLevel, PlayerSettings::kDefaultLevel);
    QCOMPARE(defaults.threads, 1);
    QCOMPARE(defaults.komi, 7.5);
    QVERIFY(!defaults.humanWhite);

    Start();
    EngineChoice choice;
    choice.kavoPlayer = false;
    choice.playerLevel = 3;
    choice.humanWhite = true;
    choice.komi = 5.5;
    choice.threads = 4;
    m_dialogs->engineAnswer = choice;
    Run(ID_ENGINE_SETTINGS);
    QCOMPARE(m_frame->Play().m_dKomi, 5.5);
    Stop();
    Start();
    QCOMPARE(m_frame->ChosenEngine(), choice);
    QCOMPARE(m_frame->Play().m_dKomi, 5.5);

    for (const bool kavoPlayer : {true, false}) {
      choice.kavoPlayer = kavoPlayer;
      choice.playouts = 64;
      const CEngineDlg dialog(choice, QString());
      QCOMPARE(dialog.Choice(), choice);
    }
  }

  void theRecentListKeepsFourOnceEachNewestFirst() {
    QStringList files;
    for (const char* name : {"a", "b", "c", "b", "d", "e"}) {
      files = WithRecentFile(files, QString("/g/") + name);
    }
    QCOMPARE(files, QStringList({"/g/e", "/g/d", "/g/b", "/g/c"}));
  }

  void engineTextsSplitBackIntoTheChosenProgram() {
    for (const char* program :
         {"/opt/my engines/gtp \"x\"", "/opt/it's/gtp", "/opt/a\\b $HOME/`x`", "引擎"}) {
      const EngineChoice spaced{program, "--size 9 --name 'a b'", 4};
      const EngineCommand command = ParseEngineCommand(EngineChoiceText(spaced));
      QCOMPARE(command.program, spaced.program);
      QCOMPARE(command.arguments, QStringList({"--size", "9", "--name", "a b"}));
    }
    QVERIFY(IsGnuGo("/usr/games/gnugo"));
    QVERIFY(!IsGnuGo("/usr/bin/katago"));
  }

  void theEngineDialogTestsGnuGo() {
    if (ParseEngineCommand("gnugo").program == "gnugo") {
      QSKIP("GNU Go is not installed");
    }
    CEngineDlg dialog(EngineChoice{}, QString());
    QVERIFY(dialog.LevelField().isEnabled());
    QCOMPARE(dialog.LevelField().value(), 10);
    dialog.OnTest();
    QVERIFY2(dialog.TestResult().text().startsWith("引擎: GNU Go "),
             qPrintable(dialog.TestResult().text()));
    dialog.LevelField().setValue(2);
    QCOMPARE(dialog.Choice().level, 2);
  }

  void theEngineDialogSaysWhenTheProgramIsMissing() {
    CEngineDlg dialog(EngineChoice{}, QString());
    dialog.ProgramField().setText("/nonexistent/engine");
    QVERIFY(!dialog.LevelField().isEnabled());
    dialog.OnTest();
    QCOMPARE(dialog.TestResult().text(), QtText(shell::kEngineDlgNoAnswer));
    QCOMPARE(dialog.Choice().program, QString("/nonexistent/engine"));
  }
};

int RunSettingsTests(int argc, char** argv) {
  SettingsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "settings_test.moc"
