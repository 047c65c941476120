// What kavo finds when it starts: the options that answer before the window opens, and the
// help page of a build tree and of an installed tree.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/command_line.h"
#include "app/help_page.h"

class StartTest : public QObject {
  Q_OBJECT

 private:
  // An empty file at the path below the folder, with the folders on the way.
  static QString Touch(const QTemporaryDir& dir, const QString& path) {
    const QString full = dir.filePath(path);
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    file.open(QIODevice::WriteOnly);
    return QDir::cleanPath(full);
  }

 private slots:
  void helpAndVersionAnswerInsteadOfTheWindow() {
    for (const QString& help : {QString("--help"), QString("-h")}) {
      const KavoArguments parsed = ParseKavoArguments({"kavo", help});
      QVERIFY(parsed.help);
      QVERIFY(!parsed.version);
      QCOMPARE(parsed.file, std::nullopt);
    }
    const KavoArguments version = ParseKavoArguments({"kavo", "game.kvo", "--version"});
    QVERIFY(version.version);
    QCOMPARE(version.file, std::optional<QString>("game.kvo"));
    const KavoArguments plain = ParseKavoArguments({"kavo", "game.kvo"});
    QVERIFY(!plain.help && !plain.version);

    const QString usage = KavoUsage();
    QVERIFY(usage.startsWith("Usage: kavo [--engine \"PROGRAM ARGS\"] [FILE.kvo]\n"));
    QVERIFY(usage.contains("KAVO_ENGINE"));
    QVERIFY(usage.contains("gnugo --mode gtp --never-resign --quiet"));
  }

  void theHelpPageOfABuildTreeIsBesideTheProgram() {
    QTemporaryDir dir;
    const QString page = Touch(dir, "build/src/app/help/kavo.html");
    QCOMPARE(FindHelpPage(dir.filePath("build/src/app")), page);
  }

  void theHelpPageOfAnInstalledTreeIsInItsDataFolder() {
    QTemporaryDir dir;
    const QString page = Touch(dir, "usr/share/kavo/help/kavo.html");
    Touch(dir, "usr/bin/kavo");
    QCOMPARE(FindHelpPage(dir.filePath("usr/bin")), page);
  }

  void withoutAPageTheOneBesideTheProgramIsNamed() {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("bin"));
    QCOMPARE(FindHelpPage(dir.filePath("bin")), dir.filePath("bin/help/kavo.html"));
  }
};

QTEST_MAIN(StartTest)

#include "start_test.moc"
