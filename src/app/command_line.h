#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks for: kavo [--engine "PROGRAM ARGS"] [FILE], the file a record or an
// SGF game, or kavo --help or kavo --version. The engine may also be given as --engine=TEXT; of
// several files the first counts.
struct KavoArguments {
  std::optional<QString> engine;
  std::optional<QString> file;
  bool help = false;
  bool version = false;
};

// The arguments after the program's own name.
KavoArguments ParseKavoArguments(const QStringList& arguments);

// What kavo --help prints.
QString KavoUsage();
