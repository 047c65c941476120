#pragma once

#include <QString>
#include <chrono>
#include <optional>

#include "engine/engine_command.h"

// The engine that the user chose in the engine settings: a GTP program, its arguments and, for
// GNU Go, its level.
struct EngineChoice {
  QString program = QStringLiteral("gnugo");
  QString arguments = QStringLiteral("--mode gtp --never-resign --quiet");
  int level = kDefaultLevel;

  static constexpr int kMinLevel = 1;
  static constexpr int kMaxLevel = 10;
  // GNU Go's own default.
  static constexpr int kDefaultLevel = 10;

  friend bool operator==(const EngineChoice&, const EngineChoice&) = default;
};

// Whether the program is GNU Go, which takes a level.
bool IsGnuGo(const QString& program);

// The choice as one command text, as --engine takes it: the program quoted where needed, its
// arguments, and GNU Go's level.
QString EngineChoiceText(const EngineChoice& choice);

// What a GTP engine says of itself, to "name" and "version".
struct EngineIdentity {
  QString name;
  QString version;
};

// Starts the engine, asks its name and version and quits it; nothing when it cannot be started
// or gives no answer within the time.
std::optional<EngineIdentity> QueryEngineIdentity(const EngineCommand& command,
                                                  std::chrono::milliseconds timeout);
