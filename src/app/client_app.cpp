#include "app/client_app.h"

#include <QLibraryInfo>
#include <QLocale>

CClientApp::CClientApp(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("kavo");
}

CClientApp::~CClientApp() = default;

bool LoadQtTranslations(QTranslator& translator) {
  return translator.load(QLocale(QLocale::Chinese, QLocale::China), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool CClientApp::InitInstance(std::unique_ptr<CDialogs> dialogs) {
  if (LoadQtTranslations(m_translator)) {
    installTranslator(&m_translator);
  }
  m_frame = std::make_unique<CMainFrame>(std::move(dialogs));
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() > 1 && !m_frame->OpenCommandLineFile(arguments.at(1))) {
    return false;
  }
  m_frame->show();
  return true;
}
