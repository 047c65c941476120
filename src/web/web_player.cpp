/*
 * Reads the player's settings from JSON once, at construction, and after that answers requests for
 * a move. Each request sets the document anew from the kept bytes, lets the player choose on it
 * and writes the choice as JSON. The document and the player are members, so they live on from one
 * call to the next.
 */
#include "web/web_player.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "document/recovery_file.h"

namespace {

using Json = nlohmann::ordered_json;

PlayerSettings SettingsOfJson(const std::string& text) {
  PlayerSettings settings;
  // With exceptions off, text that does not parse gives a discarded value, which is no object, so
  // the defaults are returned.
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) {
    return settings;
  }
  if (const auto level = json.find("level"); level != json.end() && level->is_number_integer()) {
    settings.level =
        std::clamp(level->get<int32_t>(), PlayerSettings::kMinLevel, PlayerSettings::kMaxLevel);
  }
  if (const auto playouts = json.find("playouts");
      playouts != json.end() && playouts->is_number_integer() && playouts->get<int64_t>() > 0) {
    settings.playouts = playouts->get<int64_t>();
  }
  // A negative or fractional seed fails this test and keeps the default.
  if (const auto seed = json.find("seed"); seed != json.end() && seed->is_number_unsigned()) {
    settings.seed = seed->get<uint64_t>();
  }
  if (const auto komi = json.find("komi"); komi != json.end() && komi->is_number()) {
    settings.komi = komi->get<double>();
  }
  // The page has one thread.
  settings.threads = 1;
  return settings;
}

}  // namespace

CWebPlayer::CWebPlayer(const std::string& settingsJson) : m_player(SettingsOfJson(settingsJson)) {}

std::string CWebPlayer::Move(std::span<const uint8_t> keptGame, int32_t flowerConvertible) {
  const std::optional<RecoveredGame> game = LoadRecovery(keptGame);
  if (!game) {
    return Json{{"error", "no game"}}.dump();
  }
  RestoreGame(m_doc, *game);
  m_doc.SetFlowerConvertible(flowerConvertible);
  const PlayerMove move = m_player.ChooseMove(m_doc);
  Json json{{"pass", move.pass}};
  // A pass has neither "point" nor "convert"; "playouts" is written in both cases.
  if (!move.pass) {
    json["point"] = {move.point.x, move.point.y};
    json["convert"] = move.convert;
  }
  json["playouts"] = move.playouts;
  return json.dump();
}
