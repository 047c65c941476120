#pragma once

#include <QString>
#include <chrono>
#include <optional>

#include "engine/engine_command.h"
#include "player/kavo_player.h"

// The engine that the user chose in the engine settings: Kavo's own player with its level, or a
// GTP program, its arguments and, for GNU Go, its level; the side the human takes, the komi of
// the count, and the player's threads.
struct EngineChoice {
  QString program = QStringLiteral("gnugo");
  QString arguments = QStringLiteral("--mode gtp --never-resign --quiet");
  int level = kDefaultLevel;
  bool kavoPlayer = true;
  int playerLevel = PlayerSettings::kDefaultLevel;
  // With white, Kavo's player makes the first move.
  bool humanWhite = false;
  double komi = kDefaultKomi;
  // One thread unless the user gives more: the player's search then shares the machine.
  int threads = 1;
  // A budget of playouts a move in place of the level's; 0 for the level's own.
  int playouts = 0;

  static constexpr int kMinLevel = 1;
  static constexpr int kMaxLevel = 10;
  // GNU Go's own default.
  static constexpr int kDefaultLevel = 10;
  static constexpr double kMaxKomi = 400;
  static constexpr int kMaxThreads = 256;

  friend bool operator==(const EngineChoice&, const EngineChoice&) = default;
};

// The player's settings of the choice.
PlayerSettings PlayerSettingsOf(const EngineChoice& choice);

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
