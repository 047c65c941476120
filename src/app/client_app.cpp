#include "app/client_app.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>

#include "app/command_line.h"
#include "app/language_choice.h"

CClientApp::CClientApp(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("kavo");
}

CClientApp::~CClientApp() = default;

bool LoadQtTranslations(QTranslator& translator) {
  return translator.load(QLocale(QLocale::Chinese, QLocale::China), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool CClientApp::InitInstance(std::unique_ptr<CDialogs> dialogs) {
  // The user's kavo.ini, in the configuration folder of the desktop (~/.config/kavo).
  auto settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                              QStringLiteral("kavo"), QStringLiteral("kavo"));
  const Language language = StartingLanguage(*settings);
  texts::SetLanguage(language);
  ApplyQtTranslations(language);
  m_frame = std::make_unique<CMainFrame>(std::move(dialogs));
  m_frame->EnableSettings(std::move(settings));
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
