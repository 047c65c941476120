// The window speaks the system's language at its first start, as a user meets it: under
// LANG=en_US.UTF-8 English menus and an English refusal box with Qt's English button, under
// LANG=C the Chinese program as it always was; the choice in 设置 switches it live and is kept.
// ctest runs this program once under each locale and names the language it expects.
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/client_app.h"
#include "messages/message_texts.h"
#include "messages/window_texts.h"
#include "play/command_ids.h"
#include "play/command_table.h"
#include "view/qt_text.h"

namespace {

struct SeenBox {
  QString text;
  QString button;
};

void ClickPoint(CMainFrame& frame, Point p) {
  QTest::mouseClick(&frame.View(), Qt::LeftButton, {}, QPoint(60 * p.x, 60 * p.y));
}

// Clicks the point of the 9-line board and reads the box that the click opens, then closes it.
// The guard ends the reading with the click, box or not.
SeenBox ClickAndReadBox(CMainFrame& frame, Point p) {
  SeenBox seen;
  QObject guard;
  QTimer::singleShot(0, &guard, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr) {
      seen = {box->text(), box->buttons().value(0)->text()};
      box->accept();
    }
  });
  ClickPoint(frame, p);
  return seen;
}

QStringList MenuTitles(CMainFrame& frame) {
  QStringList titles;
  for (const QAction* menu : frame.menuBar()->actions()) {
    titles << menu->text();
  }
  return titles;
}

QStringList TitlesIn(Language language) {
  QStringList titles;
  for (const MenuInfo& menu : MenuBar()) {
    titles << QtText(menu.title.In(language));
  }
  return titles;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 public:
  LanguageTest(CMainFrame& frame, Language expected) : m_frame(frame), m_expected(expected) {}

 private:
  CMainFrame& m_frame;
  Language m_expected;

 private slots:
  void theWindowStartsInTheLanguageOfTheSystem() {
    QVERIFY(QTest::qWaitForWindowActive(&m_frame));
    QCOMPARE(MenuTitles(m_frame), TitlesIn(m_expected));
    QCOMPARE(m_frame.windowTitle(), QtText(shell::kFrameTitle.In(m_expected)));
    const int chosen = m_expected == Language::English ? ID_LANGUAGE_ENGLISH : ID_LANGUAGE_CHINESE;
    QVERIFY(m_frame.Action(chosen)->isChecked());
  }

  void aRefusalBoxSpeaksItAndQtsButtonToo() {
    ClickPoint(m_frame, {3, 3});
    const SeenBox refusal = ClickAndReadBox(m_frame, {3, 3});
    QCOMPARE(refusal.text, QtText(texts::kOccupied.In(m_expected)));
    // Qt's own button: its Chinese translation, or its English text.
    QCOMPARE(refusal.button, m_expected == Language::English ? QString("OK") : QString("确定"));
  }

  void theOtherLanguageIsChosenLiveAndKept() {
    const Language other = m_expected == Language::English ? Language::Chinese : Language::English;
    m_frame.Action(other == Language::English ? ID_LANGUAGE_ENGLISH : ID_LANGUAGE_CHINESE)
        ->trigger();
    QCOMPARE(MenuTitles(m_frame), TitlesIn(other));
    QCOMPARE(m_frame.Action(ID_FILE_NEW)->text(),
             QtText(FindCommand(ID_FILE_NEW)->menuText.In(other)));
    QCOMPARE(ClickAndReadBox(m_frame, {3, 3}).text, QtText(texts::kOccupied.In(other)));
    QSettings kept(QSettings::IniFormat, QSettings::UserScope, "kavo", "kavo");
    QCOMPARE(kept.value("language").toString(), other == Language::English ? "en" : "zh");
  }
};

int main(int argc, char** argv) {
  // A user's first start: no kavo.ini and no game left behind.
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
  qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
  const Language expected = qEnvironmentVariable("KAVO_EXPECTED_LANGUAGE") == "en"
                                ? Language::English
                                : Language::Chinese;
  int noArguments = 1;
  CClientApp app(noArguments, argv);
  if (!app.InitInstance()) {
    return 1;
  }
  LanguageTest test(*app.MainFrame(), expected);
  return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
