/*
 * Turns action words into the typed values of PlayAction and builds the texts that list the valid
 * words. ParsePlayActions hands each word to ParsePlayAction, which looks for a game command
 * first, then for a prefix and last for a bare X,Y. The helpers return nothing for a bad piece,
 * and that travels up until it becomes the complaint. Only the form is judged here: no file is
 * opened and no point is held against a board size. The complaint and the help draw the command
 * words from one list, so they name the same ones.
 */
#include "script/action_words.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "document/game_notes.h"
#include "play/command_table.h"

namespace {

// The commands of kavo-tool's words: the game's own, which need no dialog.
std::vector<const CommandInfo*> WordCommands() {
  // Holds the addresses of the table's own entries, not copies, so the table must outlive the
  // list.
  std::vector<const CommandInfo*> commands;
  for (const CommandInfo& command : CommandTable()) {
    if (command.side == CommandSide::Game && !command.word.empty()) {
      commands.push_back(&command);
    }
  }
  return commands;
}

// No prefix here is the beginning of another, so the order in which ParsePlayAction tests them
// does not matter.
constexpr std::string_view kRightClickPrefix = "rclick:";
constexpr std::string_view kOpenPrefix = "open:";
constexpr std::string_view kSavePrefix = "save:";
constexpr std::string_view kImportPrefix = "import:";
constexpr std::string_view kExportPrefix = "export:";
constexpr std::string_view kPastePrefix = "paste:";
constexpr std::string_view kInfoPrefix = "info:";
constexpr std::string_view kCommentPrefix = "comment:";

// A whole 32-bit number: an optional minus sign and decimal digits, nothing else.
std::optional<int32_t> ParseCoordinate(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use: 12a gives 12 with ptr short of the end,
  // which the second test turns away. Empty text, a plus sign, a leading blank or a number beyond
  // 32 bits sets ec.
  if (ec != std::errc{} || ptr != end) {
    return std::nullopt;
  }
  return value;
}

// "X,Y": column X and row Y, both counted from 1.
std::optional<Point> ParsePoint(std::string_view text) {
  // Only the first comma splits, so 1,2,3 leaves 2,3 as the row, which ParseCoordinate refuses.
  // Zero and negative numbers pass.
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    return std::nullopt;
  }
  const auto x = ParseCoordinate(text.substr(0, comma));
  const auto y = ParseCoordinate(text.substr(comma + 1));
  if (!x || !y) {
    return std::nullopt;
  }
  return Point{*x, *y};
}

// The text after the prefix, when the word starts with it.
std::optional<std::string_view> AfterPrefix(std::string_view word, std::string_view prefix) {
  if (!word.starts_with(prefix)) {
    return std::nullopt;
  }
  return word.substr(prefix.size());
}

// The path after the prefix, when the word starts with it and the path is not empty.
std::optional<std::string> PathAfter(std::string_view word, std::string_view prefix) {
  const auto path = AfterPrefix(word, prefix);
  if (!path || path->empty()) {
    return std::nullopt;
  }
  return std::string(*path);
}

// "PB PW ... GC", for complaints.
std::string InfoKeys() {
  std::string keys;
  for (const auto& [name, field] : kGameInfoProperties) {
    keys += keys.empty() ? "" : " ";
    keys += name;
  }
  return keys;
}

}  // namespace

std::optional<PlayAction> ParsePlayAction(std::string_view word) {
  if (const CommandInfo* command = FindGameCommand(word)) {
    return CommandAction{command->id};
  }
  if (const auto rest = AfterPrefix(word, kRightClickPrefix)) {
    if (const auto point = ParsePoint(*rest)) {
      return RightClickAction{*point};
    }
    return std::nullopt;
  }
  if (auto path = PathAfter(word, kOpenPrefix)) {
    return OpenAction{std::move(*path)};
  }
  if (auto path = PathAfter(word, kSavePrefix)) {
    return SaveAsAction{std::move(*path)};
  }
  if (auto path = PathAfter(word, kImportPrefix)) {
    return ImportSgfAction{std::move(*path)};
  }
  if (auto path = PathAfter(word, kExportPrefix)) {
    return ExportSgfAction{std::move(*path)};
  }
  if (auto path = PathAfter(word, kPastePrefix)) {
    return PasteAction{std::move(*path)};
  }
  if (const auto rest = AfterPrefix(word, kInfoPrefix)) {
    // The first equals sign ends the key, so the text may hold more of them: PB=a=b gives the key
    // PB and the text a=b. Nothing after the sign gives an empty text, which is accepted.
    const std::size_t equals = rest->find('=');
    if (equals == std::string_view::npos || GameInfoFieldOf(rest->substr(0, equals)) == nullptr) {
      return std::nullopt;
    }
    return InfoAction{std::string(rest->substr(0, equals)), std::string(rest->substr(equals + 1))};
  }
  if (const auto text = AfterPrefix(word, kCommentPrefix)) {
    return CommentAction{std::string(*text)};
  }
  if (const auto point = ParsePoint(word)) {
    return LeftClickAction{*point};
  }
  return std::nullopt;
}

ParsedActions ParsePlayActions(const std::vector<std::string>& words) {
  ParsedActions parsed;
  for (const std::string& word : words) {
    auto action = ParsePlayAction(word);
    if (!action) {
      // The actions parsed before the bad word are dropped, so a complaint never comes with a
      // partial list that could be run.
      parsed.actions.clear();
      parsed.error = "malformed action \"" + word +
                     "\": expected X,Y or rclick:X,Y (whole numbers), open:PATH, save:PATH, "
                     "import:PATH, export:PATH or paste:PATH (a path that is not empty), "
                     "info:KEY=TEXT (KEY one of " +
                     InfoKeys() + "), comment:TEXT, or one of: " + CommandWords();
      return parsed;
    }
    parsed.actions.push_back(std::move(*action));
  }
  return parsed;
}

std::string CommandWords() {
  std::string list;
  for (const CommandInfo* command : WordCommands()) {
    if (!list.empty()) {
      list += ' ';
    }
    list += command->word;
  }
  return list;
}

std::string CommandHelp(std::size_t indent) {
  std::string help;
  for (const CommandInfo* command : WordCommands()) {
    std::string line(indent, ' ');
    line += command->word;
    // Pads to column indent + 13, or by one blank after a longer word. With indent 2, pass makes 6
    // characters and grows to 15; a word of 14 makes 16 and grows to 17.
    line.resize(std::max(line.size() + 1, indent + 13), ' ');
    help += line;
    help += command->wordHelp;
    help += '\n';
  }
  return help;
}
