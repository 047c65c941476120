#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/gtp_channel.h"

// What starts the engine of `kavo-tool play` each time the play mode switches to it: the command
// text of --engine when given, else of the environment variable KAVO_ENGINE when set and not
// empty, else GNU Go; split into program and arguments and started without a shell. The starter
// gives nothing when the program cannot be started. An engine that keeps a command waiting for
// timeoutSeconds is ended and counts as failed.
std::function<std::unique_ptr<GtpChannel>()> EngineStarter(const std::optional<std::string>& option,
                                                           double timeoutSeconds);
