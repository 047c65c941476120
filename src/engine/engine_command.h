#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

// GNU Go in GTP mode, never resigning and without its banner.
inline constexpr std::string_view kDefaultEngineCommand = "gnugo --mode gtp --never-resign --quiet";
// The environment variable that names another engine.
inline constexpr char kEngineVariable[] = "KAVO_ENGINE";
// Where Debian installs GNU Go, which is not on every PATH.
inline constexpr std::string_view kGamesFolder = "/usr/games";

struct EngineCommand {
  QString program;
  QStringList arguments;
};

// The engine's command text: the command-line option when given, else the environment
// variable when set and not empty, else GNU Go.
QString EngineCommandText(const std::optional<QString>& option,
                          const std::optional<QString>& environment);

// The text split into program and arguments as a shell splits words and quotes
// (SplitCommandWords), but started without a shell. A program named without a folder is looked
// for on PATH, then in /usr/games; when found nowhere the name stays, and starting it fails. A
// text with a quote left open names no program, and starting it fails too.
EngineCommand ParseEngineCommand(const QString& text);
