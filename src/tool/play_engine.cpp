#include "tool/play_engine.h"

#include "engine/engine_command.h"
#include "engine/gtp_process.h"

std::function<std::unique_ptr<GtpChannel>()> EngineStarter(
    const std::optional<std::string>& option) {
  std::optional<QString> given;
  if (option) {
    given = QString::fromStdString(*option);
  }
  std::optional<QString> environment;
  if (qEnvironmentVariableIsSet(kEngineVariable)) {
    environment = qEnvironmentVariable(kEngineVariable);
  }
  return [command = ParseEngineCommand(EngineCommandText(given, environment))] {
    return StartGtpProcess(command);
  };
}
