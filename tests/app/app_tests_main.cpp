/*
 * Runs the window's test suites one after another under a single QApplication and returns the sum
 * of their results.
 */
#include <QApplication>
#include <QTranslator>

#include "app/client_app.h"

int RunMainFrameTests(int argc, char** argv);
int RunFileCommandsTests(int argc, char** argv);
int RunGameSafetyTests(int argc, char** argv);
int RunEditCommandsTests(int argc, char** argv);
int RunRecoveryTests(int argc, char** argv);
int RunSettingsTests(int argc, char** argv);
int RunViewOptionsTests(int argc, char** argv);

// One program for the window's tests, with Qt's Chinese texts loaded as the program loads them.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Declared after app, so it is destroyed before it; it has to outlive every suite that shows
  // Qt's texts.
  QTranslator translator;
  if (LoadQtTranslations(translator)) {
    QApplication::installTranslator(&translator);
  }
  // Each suite gets the same arguments, and one that reports failures does not keep the later ones
  // from running.
  int failures = RunMainFrameTests(argc, argv);
  failures += RunFileCommandsTests(argc, argv);
  failures += RunGameSafetyTests(argc, argv);
  failures += RunEditCommandsTests(argc, argv);
  failures += RunRecoveryTests(argc, argv);
  failures += RunSettingsTests(argc, argv);
  failures += RunViewOptionsTests(argc, argv);
  return failures;
}
