/*
 * Gathers the fixed texts, tables and measures that a frame needs into one JSON object and returns
 * it as text. ShellJson fills the object from top to bottom: single texts first, then the
 * commands, menus, toolbar and keys, then one entry per board size, and last the panes and the
 * status line. Lists are built in local arrays and moved into the object once complete. No game or
 * document is read, so the result depends only on the program's own tables and the current
 * language.
 */
#include "script/shell_json.h"

#include <array>
#include <nlohmann/json.hpp>

#include "document/game_notes.h"
#include "messages/message_texts.h"
#include "messages/move_verdict.h"
#include "messages/page_texts.h"
#include "messages/window_texts.h"
#include "play/board_marks.h"
#include "play/command_table.h"
#include "play/move_outlook.h"
#include "script/board_geometry.h"
#include "script/board_labels.h"

namespace {

using Json = nlohmann::ordered_json;

// The order here is the order of the entries in "boards", since ordered_json keeps keys as they
// were inserted.
constexpr std::array kBoards = {BoardSize::Lines19, BoardSize::Lines13, BoardSize::Lines9};

// Who runs the command: the module ("game"), or the frame with its file boxes ("files") or on
// its own ("frame").
std::string_view SideName(CommandSide side) {
  // Frame leaves the switch for the return below it, so every path returns a name.
  switch (side) {
    case CommandSide::Game:
      return "game";
    case CommandSide::Files:
      return "files";
    case CommandSide::Frame:
      break;
  }
  return "frame";
}

// The texts of the refusals that only a flower move meets, which the board marks apart; the
// verdicts end with FillsLastLiberty.
std::vector<std::string_view> FlowerRefusals() {
  std::vector<std::string_view> refusals;
  // Walks the verdicts by their numeric value from 0, so FillsLastLiberty has to stay the last
  // one: a flower prohibition added after it would be missed here.
  for (int v = 0; v <= static_cast<int>(MoveVerdict::FillsLastLiberty); ++v) {
    if (IsFlowerProhibition(static_cast<MoveVerdict>(v))) {
      refusals.push_back(RefusalText(static_cast<MoveVerdict>(v)));
    }
  }
  return refusals;
}

}  // namespace

// The frame's texts, the command table with its menus, toolbar and keys, the board geometry
// and the labels of every board, and the status line's places.
std::string ShellJson() {
  Json shell;
  shell["frameTitle"] = shell::kFrameTitle;
  shell["appTitle"] = shell::kAppTitle;
  shell["ready"] = shell::kReady;
  shell["engineThinking"] = texts::kEngineThinking;
  // A braced list of plain strings becomes a JSON array, while a list made up of pairs that each
  // begin with a string, as in the next statement, becomes an object.
  shell["locks"] = {shell::kCapsLock, shell::kNumLock, shell::kScrollLock};
  shell["about"] = {{"caption", shell::kAboutCaption}, {"text", shell::kAboutText}};
  shell["buttons"] = {{"ok", shell::kOkButton},     {"yes", shell::kYesButton},
                      {"no", shell::kNoButton},     {"cancel", shell::kCancelButton},
                      {"save", shell::kSaveButton}, {"fileName", shell::kFileNameLabel}};
  // The 棋局信息 dialog's fields, each under its SGF property, and the comment pane's caption.
  Json fields = Json::array();
  // One index runs through both tables, so kGameInfoLabels must keep the order of
  // kGameInfoProperties and have a label for each of them.
  for (std::size_t i = 0; i < kGameInfoProperties.size(); ++i) {
    fields.push_back({{"key", kGameInfoProperties[i].first}, {"label", shell::kGameInfoLabels[i]}});
  }
  shell["gameInfo"] = {{"caption", shell::kGameInfoCaption}, {"fields", std::move(fields)}};
  shell["commentPane"] = shell::kCommentPaneCaption;
  shell["recordExtension"] = shell::kRecordExtension;
  shell["sgfExtension"] = shell::kSgfExtension;
  shell["untitled"] = texts::kUntitled;
  shell["helpPage"] = shell::kHelpContentsPage;
  shell["guidePage"] = shell::kGuidePage;
  // Asked at the time of the call, so a text made before a change of language still names the
  // earlier one.
  shell["language"] = texts::NameOfLanguage(texts::CurrentLanguage());
  shell["page"] = {{"unavailable",
                    {{"exit", page_texts::kNoExit},
                     {"picture", page_texts::kNoPicture},
                     {"recent", page_texts::kNoRecentFiles}}},
                   {"notKept", page_texts::kNotKept},
                   {"humanBlack", page_texts::kHumanBlack},
                   {"humanWhite", page_texts::kHumanWhite},
                   {"level", page_texts::kLevel},
                   {"kept", page_texts::kKept},
                   {"confirmTap", page_texts::kConfirmTap}};
  // Starts as an explicit array, because a default Json is null and an empty table would then be
  // written as null instead of [].
  Json commands = Json::array();
  for (const CommandInfo& command : CommandTable()) {
    // The menu text comes straight from the table, while the prompt and the tooltip are worked out
    // from the whole entry.
    commands.push_back({{"id", command.id},
                        {"word", command.word},
                        {"side", SideName(command.side)},
                        {"menuText", command.menuText},
                        {"prompt", StatusPrompt(command)},
                        {"tooltip", ToolTip(command)},
                        {"icon", command.icon},
                        {"changesGame", command.changesGame},
                        {"choice", IsChoiceCommand(command.id)}});
  }
  shell["commands"] = std::move(commands);
  Json menus = Json::array();
  for (const MenuInfo& menu : MenuBar()) {
    // The items are copied into a vector of int, which the library writes as an array of numbers.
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
    Json usualColumns = Json::array();
    Json usualRows = Json::array();
    for (int32_t k = 1; k <= n; ++k) {
      columns.push_back(ColumnLabel(k, size));
      rows.push_back(RowLabel(k, size));
      bold.push_back(IsBoldLabel(k, size));
      usualColumns.push_back(ColumnLabel(k, size, LabelStyle::Usual));
      usualRows.push_back(RowLabel(k, size, LabelStyle::Usual));
    }
    // Keyed by the number of lines as text: "19", "13" and "9". The arrays are moved out here,
    // which is fine because each turn of the loop declares new ones.
    boards[std::to_string(n)] = {
        {"cell", CellSize(size)},           {"half", HalfCell(size)},
        {"columns", std::move(columns)},    {"rows", std::move(rows)},
        {"bold", std::move(bold)},          {"usualColumns", std::move(usualColumns)},
        {"usualRows", std::move(usualRows)}};
  }
  shell["boards"] = std::move(boards);
  shell["boardPixels"] = kBoardPixels;
  shell["panes"] = {{"next", shell::kNextMovePane},
                    {"taken", shell::kTakenPane},
                    {"arranged", shell::kArrangedPane},
                    {"arrangedRule", shell::kArrangedRule},
                    {"arrangedRuleSeparator", shell::kArrangedRuleSeparator},
                    {"arrangedMoves", shell::kArrangedMoves}};
  shell["flowerRefusals"] = FlowerRefusals();
  shell["statusLine"] = {
      {"y", kStatusLineY}, {"statusX", kStatusTextX}, {"captureX", kCaptureTextX}};
  // Without an indent argument dump writes everything on one line. It throws on a string that is
  // not valid UTF-8, so all the texts put in above must be UTF-8.
  return shell.dump();
}
