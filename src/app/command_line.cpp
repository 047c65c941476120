/*
 * Reads the argument list in one pass into a KavoArguments and words the help text. Nothing is
 * opened, started or printed here: the parser only fills fields, and a further file name is
 * dropped without an error.
 */
#include "app/command_line.h"

#include "engine/engine_command.h"

namespace {

const QString kEngineOption = QStringLiteral("--engine");
const QString kHelpOption = QStringLiteral("--help");
const QString kVersionOption = QStringLiteral("--version");

}  // namespace

KavoArguments ParseKavoArguments(const QStringList& arguments) {
  KavoArguments parsed;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments.at(i);
    if (argument == kHelpOption || argument == QStringLiteral("-h")) {
      parsed.help = true;
    } else if (argument == kVersionOption) {
      parsed.version = true;
    } else if (argument == kEngineOption && i + 1 < arguments.size()) {
      // ++i consumes the value, so the next round does not read it as the file. A repeated
      // --engine replaces the earlier one.
      parsed.engine = arguments.at(++i);
    } else if (argument.startsWith(kEngineOption + '=')) {
      // The option has 8 characters, so for --engine=gnugo mid(9) gives gnugo. A bare --engine=
      // gives an engine that is present but empty.
      parsed.engine = argument.mid(kEngineOption.size() + 1);
    } else if (!parsed.file) {
      parsed.file = argument;
    }
  }
  return parsed;
}

QString KavoUsage() {
  // The two-argument arg() fills %1 and %2 in one pass, so a % in the first value is not taken for
  // a marker.
  return QStringLiteral(
             "Usage: kavo [--engine \"PROGRAM ARGS\"] [FILE]\n"
             "Kavo (墨岚三色围棋Kavo) records, replays and plays games of three-colour Go.\n"
             "\n"
             "  FILE                     open this record (.kvo) or SGF game at start\n"
             "\n"
             "Options:\n"
             "  --engine \"PROGRAM ARGS\"  the GTP engine to play against, split into words as a\n"
             "                           shell splits them and started without a shell\n"
             "                           (default: the environment variable %1, else\n"
             "                           \"%2\")\n"
             "  -h, --help               print this help and exit\n"
             "  --version                print the version and the licence and exit\n"
             "\n"
             "Qt's own options, such as -platform NAME, apply as well.\n")
      .arg(QString::fromLatin1(kEngineVariable),
           QString::fromUtf8(kDefaultEngineCommand.data(),
                             static_cast<qsizetype>(kDefaultEngineCommand.size())));
}
