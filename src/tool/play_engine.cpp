/*
 * Settles the engine's command and timeout once, then hands back a callable that starts a process
 * with them on each call.
 */
#include "tool/play_engine.h"

#include <chrono>
#include <cstdint>

#include "engine/engine_command.h"
#include "engine/gtp_process.h"

std::function<std::unique_ptr<GtpChannel>()> EngineStarter(const std::optional<std::string>& option,
                                                           double timeoutSeconds) {
  std::optional<QString> given;
  if (option) {
    given = QString::fromStdString(*option);
  }
  std::optional<QString> environment;
  if (qEnvironmentVariableIsSet(kEngineVariable)) {
    environment = qEnvironmentVariable(kEngineVariable);
  }
  // Fractions of a second survive down to the millisecond: 0.5 becomes 500.
  const auto timeout = std::chrono::milliseconds(static_cast<int64_t>(timeoutSeconds * 1000));
  // Captured by value, so the starter does not depend on the arguments' lifetime.
  return [command = ParseEngineCommand(EngineCommandText(given, environment)), timeout] {
    return StartGtpProcess(command, timeout);
  };
}
