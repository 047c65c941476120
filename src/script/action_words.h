#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "rules/point.h"

// The actions of `kavo-tool play`, each one thing the user does in the window.
struct LeftClickAction {
  Point point;
  friend bool operator==(const LeftClickAction&, const LeftClickAction&) = default;
};
struct RightClickAction {
  Point point;
  friend bool operator==(const RightClickAction&, const RightClickAction&) = default;
};
struct CommandAction {
  int id = 0;
  friend bool operator==(const CommandAction&, const CommandAction&) = default;
};
struct OpenAction {
  std::string path;
  friend bool operator==(const OpenAction&, const OpenAction&) = default;
};
struct SaveAsAction {
  std::string path;
  friend bool operator==(const SaveAsAction&, const SaveAsAction&) = default;
};
struct ImportSgfAction {
  std::string path;
  friend bool operator==(const ImportSgfAction&, const ImportSgfAction&) = default;
};
struct ExportSgfAction {
  std::string path;
  friend bool operator==(const ExportSgfAction&, const ExportSgfAction&) = default;
};

// Paste of the SGF text in a file, as the clipboard would hold it.
struct PasteAction {
  std::string path;
  friend bool operator==(const PasteAction&, const PasteAction&) = default;
};

// One field of the game information set to the text (empty takes it away), as the 棋局信息
// dialog sets it; the field by its SGF property name.
struct InfoAction {
  std::string property;
  std::string text;
  friend bool operator==(const InfoAction&, const InfoAction&) = default;
};

// The comment on the position shown, as the comment pane sets it (empty takes it away).
struct CommentAction {
  std::string text;
  friend bool operator==(const CommentAction&, const CommentAction&) = default;
};

using PlayAction =
    std::variant<LeftClickAction, RightClickAction, CommandAction, OpenAction, SaveAsAction,
                 ImportSgfAction, ExportSgfAction, PasteAction, InfoAction, CommentAction>;

// One action word: "X,Y", "rclick:X,Y", "open:PATH", "save:PATH", "import:PATH", "export:PATH",
// "paste:PATH", "info:KEY=TEXT" (KEY an SGF property of the game information), "comment:TEXT"
// or a command word such as "pass", "back10" or "count". Nothing when the word is
// malformed.
std::optional<PlayAction> ParsePlayAction(std::string_view word);

// Every action word, in order, or the complaint about the first malformed one.
struct ParsedActions {
  std::vector<PlayAction> actions;
  std::string error;  // empty when every word was well formed
};
ParsedActions ParsePlayActions(const std::vector<std::string>& words);

// The command words, separated by blanks, for complaints.
std::string CommandWords();
// One line a command word, each indented and followed by what the command does, for the help.
std::string CommandHelp(std::size_t indent);
