/*
 * Lets Kavo's own player stand in for an engine program, behind the same channel type.
 */
#include "tool/play_player.h"

#include "player/player_channel.h"
#include "tool/match_players.h"

std::optional<std::function<std::unique_ptr<GtpChannel>()>> KavoEngineStarter(
    const std::optional<std::string>& engine, CClientDoc& doc, uint64_t seed, double komi) {
  if (!engine) {
    return std::nullopt;
  }
  const std::optional<MatchPlayerChoice> choice = ParseMatchPlayer(*engine);
  if (!choice || choice->kind != MatchPlayerChoice::Kind::Kavo) {
    return std::nullopt;
  }
  PlayerSettings settings;
  settings.level = choice->level;
  settings.seed = seed;
  settings.komi = komi;
  // The settings are copied into the starter but the document is held by reference, so it must
  // outlive the starter.
  return [&doc, settings]() -> std::unique_ptr<GtpChannel> {
    return std::make_unique<PlayerGtpChannel>(doc, settings);
  };
}
