#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/gtp_channel.h"

class CClientDoc;

// The starter of Kavo's own player as the engine of `kavo-tool play` when --engine names it
// ("kavo" or "kavo:LEVEL"); nothing for any other engine command.
std::optional<std::function<std::unique_ptr<GtpChannel>()>> KavoEngineStarter(
    const std::optional<std::string>& engine, CClientDoc& doc, uint64_t seed, double komi);
