#pragma once

#include <QApplication>
#include <QTranslator>
#include <memory>

#include "app/main_frame.h"

// The application: its texts and Qt's own in the language chosen, the main window, the record or
// SGF game named on the command line and the engine to play against ("kavo [--engine "PROGRAM
// ARGS"] [FILE]", or the engine in KAVO_ENGINE).
class CClientApp : public QApplication {
  Q_OBJECT

 public:
  CClientApp(int& argc, char** argv);
  ~CClientApp() override;

  // False when the program should end at once: the record on the command line could not be
  // read (its message has been shown).
  bool InitInstance(std::unique_ptr<CDialogs> dialogs = {});
  CMainFrame* MainFrame() { return m_frame.get(); }

 private:
  std::unique_ptr<CMainFrame> m_frame;
};

// Loads Qt's zh_CN translations of its standard buttons and dialogs; false when missing.
bool LoadQtTranslations(QTranslator& translator);
