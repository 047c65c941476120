#include "web/web_game.h"

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>
#include <variant>

#include "document/file_io.h"
#include "document/recovery_file.h"
#include "messages/message_texts.h"
#include "messages/window_texts.h"
#include "play/board_marks.h"
#include "play/command_table.h"
#include "play/file_commands.h"
#include "play/game_info_line.h"
#include "sgf/sgf_commands.h"
#include "support/file_names.h"
#include "tool/game_json.h"
#include "view/board_geometry.h"

namespace {

using Json = nlohmann::ordered_json;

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

constexpr std::array kBoards = {BoardSize::Lines19, BoardSize::Lines13, BoardSize::Lines9};

std::string NumberMode(const CClientPlay& play) {
  if (play.m_nShowLastNumber == 1) {
    return "last";
  }
  if (play.m_nShowLastTenNumbers == 1) {
    return "lastTen";
  }
  return play.m_nShowAllNumbers == 1 ? "all" : "none";
}

std::string RightClickMode(const CClientPlay& play) {
  if (play.m_nDeleteChainOnRightClick == 1) {
    return "chain";
  }
  return play.m_nDeleteStoneOnRightClick == 1 ? "stone" : "none";
}

Json PointJson(Point p) {
  return Json::array({p.x, p.y});
}

Json RectJson(const PixelRect& r) {
  return Json::array({r.left, r.top, r.right, r.bottom});
}

// The gameInfo object of the game's report back as the fields it names; a key that is missing
// or no text, or text that is no JSON object, leaves its field empty.
GameInfo GameInfoOfJson(const std::string& text) {
  GameInfo info;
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

// Every command the page offers: those of the table, redo included.
std::vector<int> PageCommands() {
  std::vector<int> ids;
  for (const CommandInfo& command : CommandTable()) {
    ids.push_back(command.id);
  }
  return ids;
}

// Applies the actions as `kavo-tool play` does, without the engine (the page offers none) and
// with every file in the module's own folder, where a save or an export may replace a file.
class WebActionRunner {
 public:
  explicit WebActionRunner(CClientPlay& play) : m_play(play) {}

  void operator()(const LeftClickAction& a) {
    m_play.OnLButtonDown(a.point);
    m_play.FinishEngineTurn();
  }
  void operator()(const RightClickAction& a) { m_play.OnRButtonDown(a.point); }
  void operator()(const CommandAction& a) {
    if (m_play.IsCommandEnabled(a.id)) {
      m_play.OnCommand(a.id);
    }
  }
  void operator()(const OpenAction& a) { m_play.OnFileOpen(a.path); }
  void operator()(const ImportSgfAction& a) { m_play.OnImportSgf(a.path); }
  void operator()(const PasteAction& a) {
    std::optional<UserMessage> message;
    if (const auto text = ReadSgfFile(a.path, message)) {
      m_play.OnEditPaste(*text);
    } else if (m_play.m_showMessage) {
      m_play.m_showMessage(*message);
    }
  }
  void operator()(const SaveAsAction& a) { m_play.OnFileSaveAs(a.path, true); }
  void operator()(const ExportSgfAction& a) { m_play.OnExportSgf(a.path, true); }

 private:
  CClientPlay& m_play;
};

}  // namespace

CWebGame::CWebGame(int32_t lines) : m_play(m_doc) {
  m_doc.SetBoardSize(BoardOfLines(lines));
  m_doc.OnNewDocument();
  m_play.m_showMessage = [this](const UserMessage& message) { m_messages.push_back(message.text); };
  m_play.m_askSaveModified = [this] {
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
  if (!parsed.error.empty()) {
    return Json{{"error", parsed.error}}.dump();
  }
  return Apply(parsed.actions, mayPutAside);
}

std::string CWebGame::Command(int id) {
  return Apply({CommandAction{id}}, true);
}

std::string CWebGame::Apply(const std::vector<PlayAction>& actions, bool mayPutAside) {
  m_messages.clear();
  m_bMayPutAside = mayPutAside;
  m_bPutAsideRefused = false;
  WebActionRunner runner(m_play);
  for (const PlayAction& action : actions) {
    std::visit(runner, action);
  }
  std::string json = GameJsonText(m_play, m_messages);
  m_messages.clear();
  return json;
}

std::string CWebGame::GameJson() const {
  return GameJsonText(m_play, {});
}

// The view's modes, the last-move marker and the move numbers with their places, the enabled
// commands, the document's title and save question, and the line of game information under
// the board.
std::string CWebGame::ViewJson() const {
  const BoardSize size = m_doc.GetBoardSize();
  Json view;
  view["title"] = m_doc.GetTitle().empty() ? std::string(texts::kUntitled) : m_doc.GetTitle();
  view["path"] = m_doc.GetPathName();
  const std::string title = view["title"].get<std::string>();
  view["saveQuestion"] = SaveQuestion(title);
  // The names the save and export boxes propose.
  view["saveName"] = WithDefaultExtension(title, shell::kRecordExtension);
  view["exportName"] =
      std::filesystem::path(title).stem().string() + std::string(shell::kSgfExtension);
  view["numbers"] = NumberMode(m_play);
  view["rightClick"] = RightClickMode(m_play);
  view["playMode"] = m_play.m_nPlayMode;
  if (const auto marker = LastMoveMarker(m_doc)) {
    view["marker"] = {{"point", PointJson(*marker)}, {"rect", RectJson(CellRect(*marker, size))}};
  } else {
    view["marker"] = nullptr;
  }
  Json numbers = Json::array();
  for (const MoveNumberMark& mark : MoveNumbersToShow(m_doc, m_play)) {
    const PixelPoint corner = MoveNumberCorner(mark.point, size);
    numbers.push_back({{"point", PointJson(mark.point)},
                       {"number", mark.number},
                       {"corner", Json::array({corner.x, corner.y})}});
  }
  view["moveNumbers"] = std::move(numbers);
  Json enabled = Json::object();
  for (const int id : PageCommands()) {
    enabled[std::to_string(id)] = m_play.IsCommandEnabled(id);
  }
  view["enabled"] = std::move(enabled);
  view["putAsideRefused"] = m_bPutAsideRefused;
  view["infoLine"] = GameInfoLine(m_play);
  // What an SGF file says of its game may hold bytes that are not UTF-8.
  return view.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string CWebGame::FilePath(const std::string& name) {
  std::string base = std::filesystem::path(name).filename().string();
  if (base.empty() || base == "." || base == "..") {
    base = std::string(texts::kUntitled);
  }
  return std::string(kFileFolder) + "/" + base;
}

std::string CWebGame::PutFile(const std::string& name, std::span<const uint8_t> bytes) {
  const std::string path = FilePath(name);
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
  if (!game) {
    return false;
  }
  m_play.OnRestoreGame(*game);
  // A game kept before its information went into the kept bytes has it only in the JSON.
  if (m_doc.GetGameInfo().Empty()) {
    m_doc.SetGameInfo(GameInfoOfJson(gameInfoJson));
  }
  m_doc.SetModifiedFlag(modified);
  return true;
}

// The frame's texts, the command table with its menus, toolbar and keys, the board geometry
// and the labels of every board, and the status line's places.
std::string ShellJson() {
  Json shell;
  shell["frameTitle"] = shell::kFrameTitle;
  shell["appTitle"] = shell::kAppTitle;
  shell["ready"] = shell::kReady;
  shell["locks"] = {shell::kCapsLock, shell::kNumLock, shell::kScrollLock};
  shell["about"] = {{"caption", shell::kAboutCaption}, {"text", shell::kAboutText}};
  shell["buttons"] = {{"ok", shell::kOkButton},     {"yes", shell::kYesButton},
                      {"no", shell::kNoButton},     {"cancel", shell::kCancelButton},
                      {"save", shell::kSaveButton}, {"fileName", shell::kFileNameLabel}};
  shell["recordExtension"] = shell::kRecordExtension;
  shell["sgfExtension"] = shell::kSgfExtension;
  shell["untitled"] = texts::kUntitled;
  Json commands = Json::array();
  for (const CommandInfo& command : CommandTable()) {
    commands.push_back({{"id", command.id},
                        {"menuText", command.menuText},
                        {"prompt", StatusPrompt(command)},
                        {"tooltip", ToolTip(command)}});
  }
  shell["commands"] = std::move(commands);
  Json menus = Json::array();
  for (const MenuInfo& menu : MenuBar()) {
    menus.push_back(
        {{"title", menu.title}, {"items", std::vector<int>(menu.items.begin(), menu.items.end())}});
  }
  shell["menus"] = std::move(menus);
  const std::span<const int> toolbar = ToolbarButtons();
  shell["toolbar"] = std::vector<int>(toolbar.begin(), toolbar.end());
  Json keys = Json::array();
  for (const KeyBinding& key : KeyBindings()) {
    keys.push_back({{"keys", key.keys}, {"id", key.id}});
  }
  shell["keys"] = std::move(keys);
  Json boards = Json::object();
  for (const BoardSize size : kBoards) {
    const int32_t n = LineCount(size);
    Json columns = Json::array();
    Json rows = Json::array();
    Json bold = Json::array();
    for (int32_t k = 1; k <= n; ++k) {
      columns.push_back(ColumnLabel(k, size));
      rows.push_back(RowLabel(k, size));
      bold.push_back(IsBoldLabel(k, size));
    }
    boards[std::to_string(n)] = {{"cell", CellSize(size)},
                                 {"half", HalfCell(size)},
                                 {"columns", std::move(columns)},
                                 {"rows", std::move(rows)},
                                 {"bold", std::move(bold)}};
  }
  shell["boards"] = std::move(boards);
  shell["boardPixels"] = kBoardPixels;
  shell["statusLine"] = {
      {"y", kStatusLineY}, {"statusX", kStatusTextX}, {"captureX", kCaptureTextX}};
  return shell.dump();
}

Point WebPointFromPixel(int32_t px, int32_t py, int32_t lines) {
  return PointFromPixel(px, py, BoardOfLines(lines));
}
