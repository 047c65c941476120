#include "app/client_app.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>

#include "app/command_line.h"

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
  // The user's kavo.ini, in the configuration folder of the desktop (~/.config/kavo).
  m_frame->EnableSettings(std::make_unique<QSettings>(
      QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kavo"), QStringLiteral("kavo")));
  const KavoArguments arguments = ParseKavoArguments(QCoreApplication::arguments());
  // An engine named for this run wins over the one of the settings.
  const QString environment = qEnvironmentVariable(kEngineVariable);
  if (arguments.engine || !environment.isEmpty()) {
    m_frame->SetEngineCommand(EngineCommandText(arguments.engine, environment));
  }
  // A record named on the command line is what the user asked for: a game left behind waits for
  // a start without one.
  m_frame->EnableRecovery(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation),
                          !arguments.file.has_value());
  if (arguments.file && !m_frame->OpenCommandLineFile(*arguments.file)) {
    return false;
  }
  m_frame->show();
  return true;
}
