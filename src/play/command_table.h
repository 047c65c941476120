#pragma once

#include <span>
#include <string_view>

// The one table of commands that the window's menus, toolbar, keys and status-bar prompts are
// built from.

struct CommandInfo {
  int id = 0;
  // The menu text with its mnemonic and, after a tab, the key shown beside it; empty for a
  // command that lives only on the toolbar.
  std::string_view menuText;
  // The status-bar prompt, then after "\n" the tooltip; empty when the command has none.
  std::string_view prompt;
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

std::span<const CommandInfo> CommandTable();
// Nothing when the id is not in the table.
const CommandInfo* FindCommand(int id);

// The seven menus of the menu bar, in order.
std::span<const MenuInfo> MenuBar();
// The toolbar buttons from left to right, with their separators.
std::span<const int> ToolbarButtons();
// Every key of the window and its command.
std::span<const KeyBinding> KeyBindings();

// The two halves of a prompt.
std::string_view StatusPrompt(const CommandInfo& command);
std::string_view ToolTip(const CommandInfo& command);
