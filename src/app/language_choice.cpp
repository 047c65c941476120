/*
 * Chooses, stores and applies the language. A stored name that is recognised wins over the
 * system's language.
 */
#include "app/language_choice.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include "app/client_app.h"

namespace {

const QString kLanguageKey = QStringLiteral("language");

}  // namespace

Language StartingLanguage(const QSettings& settings) {
  if (const auto chosen =
          texts::LanguageOfName(settings.value(kLanguageKey).toString().toStdString())) {
    return *chosen;
  }
  return QLocale::system().language() == QLocale::English ? Language::English : Language::Chinese;
}

void KeepLanguage(QSettings& settings, Language language) {
  settings.setValue(kLanguageKey, QString::fromUtf8(texts::NameOfLanguage(language)));
}

void ApplyQtTranslations(Language language) {
  // One translator serves all calls; qApp owns it, so the application must exist before the first
  // call.
  static QTranslator* const translator = new QTranslator(qApp);
  // Taken out first: English needs none, and Chinese installs it again once loaded.
  QApplication::removeTranslator(translator);
  if (language == Language::Chinese && LoadQtTranslations(*translator)) {
    QApplication::installTranslator(translator);
  }
}
