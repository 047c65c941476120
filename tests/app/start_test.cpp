// What kavo finds when it starts: the options that answer before the window opens, its icon,
// and the help page of a build tree and of an installed tree.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/command_line.h"
#include "app/help_page.h"
#include "app/icons.h"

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
    QVERIFY(usage.startsWith("Usage: kavo [--engine \"PROGRAM ARGS\"] [FILE]\n"));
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

  void theProgramIconIsTheDesktopsPicture() {
    // Built into the program from resources/icons/kavo.svg: the wooden board at the corners,
    // the black stone upper left, the white one upper right.
    const QImage image = ProgramIcon().pixmap(64, 64).toImage();
    QCOMPARE(image.size(), QSize(64, 64));
    const QColor corner = image.pixelColor(8, 56);
    QVERIFY(corner.alpha() == 255 && corner.red() > 180 && corner.blue() < 140);
    QVERIFY(image.pixelColor(21, 23).lightness() < 60);
    QVERIFY(image.pixelColor(44, 23).lightness() > 200);
  }

  void withoutAPageTheOneBesideTheProgramIsNamed() {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("bin"));
    QCOMPARE(FindHelpPage(dir.filePath("bin")), dir.filePath("bin/help/kavo.html"));
  }
};

QTEST_MAIN(StartTest)

#include "start_test.moc"
