#pragma once

#include <span>
#include <string_view>

class CClientPlay;
class CFileCommands;
class CFrameCommands;

// The one table of commands. Each command is one record: its id, its action word, its texts,
// its toolbar image, whether it changes the game, and the functions that run it and tell
// whether it is enabled and whether its mode is in force. The window's menus, toolbar, keys and
// prompts, the action words of kavo-tool and the page, the page's menus and toolbar, and the
// engine turn's block all read it, and every face runs a command through RunCommand.

// What a command acts on. Without file commands or a frame (kavo-tool, the web module) only the
// game's own commands run.
struct CommandTarget {
  CClientPlay& play;
  CFileCommands* files = nullptr;
  CFrameCommands* frame = nullptr;
};

// Who runs a command: the play controller, the file commands with their dialogs, or the frame.
enum class CommandSide { Game, Files, Frame };

struct CommandInfo {
  int id = 0;
  CommandSide side = CommandSide::Game;
  // The action word of kavo-tool play and the page, and what the tool's help says of it. Only
  // a game command's word is an action of kavo-tool; a frame names its own commands by theirs.
  std::string_view word;
  std::string_view wordHelp;
  // The menu text with its mnemonic and, after a tab, the key shown beside it; empty for a
  // command that lives only on the toolbar.
  std::string_view menuText;
  // The status-bar prompt, then after "\n" the tooltip; empty when the command has none.
  std::string_view prompt;
  // The name of its toolbar image; empty for a command without a button.
  std::string_view icon;
  // While the engine thinks, a command that changes the game does nothing and is disabled.
  bool changesGame = false;
  void (*run)(const CommandTarget& target) = nullptr;
  // Without it the command is always enabled (but for the engine's block). The frame is
  // nullptr where there is none.
  bool (*enabled)(const CClientPlay& play, const CFrameCommands* frame) = nullptr;
  // Whether the command's mode is in force, for its check mark and its pressed button; without
  // it the command shows no mode.
  bool (*checked)(const CClientPlay& play, const CFrameCommands* frame) = nullptr;
};

// A menu item id of 0 stands for a separator, and so does a toolbar entry of 0.
inline constexpr int kSeparator = 0;

struct MenuInfo {
  std::string_view title;
  std::span<const int> items;
};

// A key, in the portable text form "Ctrl+B", and the command it runs.
struct KeyBinding {
  std::string_view keys;
  int id = 0;
};

// The commands with an action word first, in the order of kavo-tool's help.
std::span<const CommandInfo> CommandTable();
// Nothing when the id is not in the table.
const CommandInfo* FindCommand(int id);
// The game command of an action word; nothing for any other word.
const CommandInfo* FindGameCommand(std::string_view word);

// Runs the command on the target, unless the engine's turn blocks it. False when the id is not
// in the table or its side is missing from the target; a blocked command counts as run.
bool RunCommand(const CommandTarget& target, int id);
// Enabled and not blocked by the engine's turn; an id not in the table is enabled.
bool IsCommandEnabled(const CClientPlay& play, const CFrameCommands* frame, int id);
bool IsCommandChecked(const CClientPlay& play, const CFrameCommands* frame, int id);
// Whether the command shows a mode at all.
bool ShowsItsMode(int id);
// The groups of commands of which exactly one is in force: the menus mark them as radio items.
std::span<const std::span<const int>> ChoiceGroups();
bool IsChoiceCommand(int id);

// The seven menus of the menu bar, in order.
std::span<const MenuInfo> MenuBar();
// The toolbar buttons from left to right, with their separators.
std::span<const int> ToolbarButtons();
// Every key of the window and its command.
std::span<const KeyBinding> KeyBindings();

// The two halves of a prompt.
std::string_view StatusPrompt(const CommandInfo& command);
std::string_view ToolTip(const CommandInfo& command);
