#include "app/command_line.h"

namespace {

const QString kEngineOption = QStringLiteral("--engine");

}  // namespace

KavoArguments ParseKavoArguments(const QStringList& arguments) {
  KavoArguments parsed;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments.at(i);
    if (argument == kEngineOption && i + 1 < arguments.size()) {
      parsed.engine = arguments.at(++i);
    } else if (argument.startsWith(kEngineOption + '=')) {
      parsed.engine = argument.mid(kEngineOption.size() + 1);
    } else if (!parsed.file) {
      parsed.file = argument;
    }
  }
  return parsed;
}
