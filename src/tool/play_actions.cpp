/*
 * Turns the action words of a command line into typed play actions, and lists the fixed words for
 * messages and help. One table holds each fixed word with its command id and help text, so
 * parsing, the error message and the help all draw on the same entries. Other words are told apart
 * by a prefix, and a bare pair of numbers is a left click. Parsing only reads text: it touches no
 * game and no file, so a list with a bad word is refused before anything is played.
 */
#include "tool/play_actions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "play/command_ids.h"

namespace {

struct CommandWord {
  std::string_view word;
  int id;
  std::string_view help;
};

// The array's size must follow its entries: a number left too high adds blank entries, and a blank
// word would match an empty argument. The order here is the order shown in the help and the error
// message.
constexpr std::array<CommandWord, 20> kCommandWords{{
    {"pass", ID_PASS, "one pass"},
    {"pass8", ID_PASS_TO_EIGHT, "passes until the move number ends in 8"},
    {"convert", ID_FLOWER_CONVERSION, "the coming flower stone becomes black or white"},
    {"back", ID_STEP_BACK, "one move back"},
    {"back10", ID_STEP_BACK_TEN, "ten moves back"},
    {"forward", ID_STEP_FORWARD, "one move forward"},
    {"forward10", ID_STEP_FORWARD_TEN, "ten moves forward"},
    {"start", ID_REWIND_TO_START, "back to the start"},
    {"end", ID_RUN_TO_END, "forward to the end of the record"},
    {"capture", ID_TOGGLE_CAPTURE_MODE, "switch between automatic and manual capture"},
    {"chainmode", ID_DELETE_CHAIN_MODE, "a right click deletes the whole chain"},
    {"stonemode", ID_DELETE_STONE_MODE, "a right click deletes one stone"},
    {"size19", ID_BOARD_SIZE_19, "new game on the 19-line board"},
    {"size13", ID_BOARD_SIZE_13, "new game on the 13-line board"},
    {"size9", ID_BOARD_SIZE_9, "new game on the 9-line board"},
    {"new", ID_FILE_NEW, "new game on the same board"},
    {"arrange", ID_ARRANGE_GO_RECORD, "arrange the record as a three-colour game"},
    {"mode", ID_TOGGLE_PLAY_MODE, "switch between play of two people and play against the engine"},
    {"undo", ID_EDIT_UNDO, "take back the last change to the game (stepping is none)"},
    {"redo", ID_EDIT_REDO, "make the last change that undo took back again"},
}};

constexpr std::string_view kCountWord = "count";
constexpr std::string_view kRightClickPrefix = "rclick:";
constexpr std::string_view kOpenPrefix = "open:";
constexpr std::string_view kSavePrefix = "save:";
constexpr std::string_view kImportPrefix = "import:";
constexpr std::string_view kExportPrefix = "export:";
constexpr std::string_view kPastePrefix = "paste:";

// A whole 32-bit number: an optional minus sign and decimal digits, nothing else.
std::optional<int32_t> ParseCoordinate(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars reports no digits or a value beyond 32 bits through ec, and stops early at a stray
  // character: "12a" leaves ptr at the "a", so it is refused.
  if (ec != std::errc{} || ptr != end) {
    return std::nullopt;
  }
  return value;
}

// "X,Y": column X and row Y, both counted from 1.
std::optional<Point> ParsePoint(std::string_view text) {
  // Splits at the first comma, so "3,4,5" fails on its second half, "4,5". The range is not
  // checked here: "0,-1" parses.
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

}  // namespace

// Whole words are compared first, then prefixes, and the bare point last. A path runs to the end
// of the word, so it may itself hold commas or colons.
std::optional<PlayAction> ParsePlayAction(std::string_view word) {
  for (const CommandWord& command : kCommandWords) {
    if (word == command.word) {
      return CommandAction{command.id};
    }
  }
  if (word == kCountWord) {
    return CountAction{};
  }
  if (const auto rest = AfterPrefix(word, kRightClickPrefix)) {
    if (const auto point = ParsePoint(*rest)) {
      return RightClickAction{*point};
    }
    // A right click with a bad point ends here, whereas an empty path, as in "open:", falls
    // through and fails at ParsePoint for want of a comma.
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
  if (const auto point = ParsePoint(word)) {
    return LeftClickAction{*point};
  }
  return std::nullopt;
}

// All or nothing: the first malformed word empties the list and sets the error, and RunPlay takes
// a non-empty error as the sign of failure.
ParsedActions ParsePlayActions(const std::vector<std::string>& words) {
  ParsedActions parsed;
  for (const std::string& word : words) {
    auto action = ParsePlayAction(word);
    if (!action) {
      parsed.actions.clear();
      parsed.error = "malformed action \"" + word +
                     "\": expected X,Y or rclick:X,Y (whole numbers), open:PATH, save:PATH, "
                     "import:PATH, export:PATH or paste:PATH (a path that is not empty), count, or "
                     "one of: " +
                     CommandWords();
      return parsed;
    }
    parsed.actions.push_back(std::move(*action));
  }
  return parsed;
}

std::string CommandWords() {
  std::string list;
  for (const CommandWord& command : kCommandWords) {
    if (!list.empty()) {
      list += ' ';
    }
    list += command.word;
  }
  return list;
}

std::string CommandHelp(std::size_t indent) {
  std::string help;
  for (const CommandWord& command : kCommandWords) {
    std::string line(indent, ' ');
    line += command.word;
    // Pads the word so that the help texts line up 13 columns after the indent: with indent 2,
    // "pass" fills 6 columns and is widened to 15. A word of 13 letters or more still gets one
    // space.
    line.resize(std::max(line.size() + 1, indent + 13), ' ');
    help += line;
    help += command.help;
    help += '\n';
  }
  return help;
}
