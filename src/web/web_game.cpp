/*
 * Runs one game without a window: words or a command id become actions, Apply runs them on the
 * controller, and the result goes back as JSON. The controller's callbacks, set in the
 * constructor, store messages, the stone sound and a refused save question in members instead of
 * showing anything. Apply resets those members before its actions, so they describe one run. Kept
 * games bypass the actions and go through the recovery format.
 */
#include "web/web_game.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "document/recovery_file.h"
#include "files/file_io.h"
#include "messages/message_texts.h"
#include "script/action_runner.h"
#include "script/board_geometry.h"
#include "script/frame_state.h"
#include "script/game_json.h"

namespace {

using Json = nlohmann::ordered_json;

// A count other than 19 or 13 gives the board of 9 lines.
BoardSize BoardOfLines(int32_t lines) {
  switch (lines) {
    case 19:
      return BoardSize::Lines19;
    case 13:
      return BoardSize::Lines13;
    default:
      return BoardSize::Lines9;
  }
}

// The gameInfo object of the game's report back as the fields it names; a key that is missing
// or no text, or text that is no JSON object, leaves its field empty.
GameInfo GameInfoOfJson(const std::string& text) {
  GameInfo info;
  // With exceptions turned off, bad text parses to a discarded value, which is no object and so
  // leaves the information empty.
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) {
    return info;
  }
  for (const auto& [key, field] : kGameInfoProperties) {
    const auto value = json.find(std::string(key));
    if (value != json.end() && value->is_string()) {
      info.*field = value->get<std::string>();
    }
  }
  return info;
}

}  // namespace

// The callbacks capture this, so the object must stay where it was built; copying is deleted in
// the class.
CWebGame::CWebGame(int32_t lines) : m_play(m_doc) {
  m_doc.SetBoardSize(BoardOfLines(lines));
  m_doc.OnNewDocument();
  m_play.m_showMessage = [this](const UserMessage& message) { m_messages.push_back(message.text); };
  m_play.m_stoneSound = [this](StoneSound sound) {
    // Each stone overwrites the one before, so the last sound of a run remains.
    m_strStoneSound = sound == StoneSound::Captured ? "capture" : "stone";
  };
  m_play.m_askSaveModified = [this] {
    // Returning false makes the controller stop, and the flag lets ViewJson tell the page why.
    if (m_bMayPutAside || !m_doc.IsModified()) {
      return true;
    }
    m_bPutAsideRefused = true;
    return false;
  };
  std::filesystem::create_directories(std::string(kFileFolder));
}

std::string CWebGame::Run(const std::vector<std::string>& words, bool mayPutAside) {
  const ParsedActions parsed = ParsePlayActions(words);
  // All words are parsed before the first is applied, so an error leaves the game unchanged, along
  // with the sound and refusal flag of the run before.
  if (!parsed.error.empty()) {
    return Json{{"error", parsed.error}}.dump();
  }
  return Apply(parsed.actions, mayPutAside);
}

std::string CWebGame::Command(int id, bool mayPutAside) {
  return Apply({CommandAction{id}}, mayPutAside);
}

std::string CWebGame::Apply(const std::vector<PlayAction>& actions, bool mayPutAside) {
  m_messages.clear();
  m_bMayPutAside = mayPutAside;
  m_bPutAsideRefused = false;
  m_strStoneSound.clear();
  // Every file is in the module's own folder, where a save or an export may replace a file;
  // the page offers no engine.
  ActionRunner runner(m_play, {.force = true});
  for (const PlayAction& action : actions) {
    runner.Apply(action);
  }

  // The report must be built before the messages are cleared.
  std::string json = GameJsonText(m_play, m_messages);
  m_messages.clear();
  return json;
}

// Does not go through Apply, so the sound and refusal flag stay as the last run left them, and
// messages are not reported.
std::string CWebGame::EditGameInfo(const std::string& gameInfoJson) {
  m_play.OnEditGameInfo(GameInfoOfJson(gameInfoJson));
  return GameJson();
}

std::string CWebGame::GameJson() const {
  return GameJsonText(m_play, {});
}

std::string CWebGame::ViewJson() const {
  return FrameStateJson(m_play, m_bPutAsideRefused);
}

std::string CWebGame::FilePath(const std::string& name) {
  // Folders are dropped: "a/b/game.sgf" becomes "/kavo/game.sgf". Names with no last part, such as
  // "a/", and the names "." and ".." get the untitled name.
  std::string base = std::filesystem::path(name).filename().string();
  if (base.empty() || base == "." || base == "..") {
    base = std::string(texts::kUntitled);
  }
  return std::string(kFileFolder) + "/" + base;
}

std::string CWebGame::PutFile(const std::string& name, std::span<const uint8_t> bytes) {
  const std::string path = FilePath(name);
  // Replaces a file of the same name. An empty result means the write failed.
  return WriteFileAtomically(path, bytes, {.replace = true, .syncToDisk = false}) ? path
                                                                                  : std::string();
}

std::optional<std::vector<uint8_t>> CWebGame::FileBytes(const std::string& path) const {
  return ReadWholeFile(path);
}

std::vector<uint8_t> CWebGame::KeptGame() const {
  return StoreRecovery(m_doc);
}

bool CWebGame::RestoreKeptGame(std::span<const uint8_t> bytes, bool modified,
                               const std::string& gameInfoJson) {
  const std::optional<RecoveredGame> game = LoadRecovery(bytes);
  // Bytes that do not load return before the present game is touched.
  if (!game) {
    return false;
  }
  m_play.OnRestoreGame(*game);
  // A game kept before its information went into the kept bytes has it only in the JSON.
  if (m_doc.GetGameInfo().Empty()) {
    m_doc.SetGameInfo(GameInfoOfJson(gameInfoJson));
  }
  // Set last, so the flag ends as the caller gave it, whatever the steps above did to it.
  m_doc.SetModifiedFlag(modified);
  return true;
}

// Needs no game, only the line count; the page must undo its own scaling first.
Point WebPointFromPixel(int32_t px, int32_t py, int32_t lines) {
  return PointFromPixel(px, py, BoardOfLines(lines));
}
