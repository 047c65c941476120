/*
 * Chooses the engine's command text and turns it into a program and its arguments, looking up a
 * bare program name in the file system.
 */
#include "engine/engine_command.h"

#include <QStandardPaths>

#include "engine/command_words.h"

QString EngineCommandText(const std::optional<QString>& option,
                          const std::optional<QString>& environment) {
  // An option given as empty text still wins here and then yields no program, whereas an empty
  // environment variable falls through to the default.
  if (option) {
    return *option;
  }
  if (environment && !environment->isEmpty()) {
    return *environment;
  }
  return QString::fromUtf8(kDefaultEngineCommand.data(),
                           static_cast<qsizetype>(kDefaultEngineCommand.size()));
}

EngineCommand ParseEngineCommand(const QString& text) {
  const std::optional<std::vector<std::string>> split = SplitCommandWords(text.toStdString());
  if (!split || split->empty()) {
    return {};
  }
  QStringList words;
  for (const std::string& word : *split) {
    words.push_back(QString::fromStdString(word));
  }
  QString program = words.takeFirst();
  // A name with a slash is already a path and stays as written.
  if (!program.contains('/')) {
    QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) {
      const QString games =
          QString::fromUtf8(kGamesFolder.data(), static_cast<qsizetype>(kGamesFolder.size()));
      // Given a folder list, findExecutable searches only there, hence the second call.
      found = QStandardPaths::findExecutable(program, {games});
    }
    if (!found.isEmpty()) {
      program = found;
    }
  }
  return {program, words};
}
