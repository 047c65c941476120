/*
 * Checks how a typed word becomes a play action. The first test walks the command table and
 * requires ParsePlayAction to accept exactly the words of game commands, with the help text
 * agreeing. The second feeds single words, with and without arguments, and compares the parsed
 * action, where an empty optional means that the word is refused.
 */
#include "script/action_words.h"

#include <gtest/gtest.h>

#include <set>

#include "play/command_ids.h"
#include "play/command_table.h"

namespace {

// Each game command's word is an action that runs its command; the words of the commands that
// need a dialog or a window name them for a frame and are no action of their own.
TEST(ActionWordsTest, OnlyTheGameCommandsWordsAreActions) {
  std::set<std::string_view> words;
  for (const CommandInfo& command : CommandTable()) {
    // Commands without a word are left out first; otherwise two of them would look like a
    // duplicate in the set.
    if (command.word.empty()) {
      continue;
    }
    // The set spans both kinds of command, so a frame's word may not repeat a game command's word
    // either.
    EXPECT_TRUE(words.insert(command.word).second) << command.word << " names two commands";
    const std::optional<PlayAction> action = ParsePlayAction(command.word);
    if (command.side == CommandSide::Game) {
      // This has to stop the test on failure, because the next line dereferences the optional.
      ASSERT_TRUE(action.has_value()) << command.word;
      EXPECT_EQ(*action, PlayAction{CommandAction{command.id}}) << command.word;
      EXPECT_NE(CommandHelp(2).find(command.wordHelp), std::string::npos) << command.word;
    } else {
      EXPECT_FALSE(action.has_value()) << command.word;
      // The search is for a substring, so the word may not appear even inside a longer one in the
      // list.
      EXPECT_EQ(CommandWords().find(command.word), std::string::npos) << command.word;
    }
  }
}

// A case with std::nullopt as its action expects the word to be refused.
struct WordCase {
  std::string_view name;
  std::string_view word;
  std::optional<PlayAction> action;

  // GoogleTest finds this friend through the argument's type and prints the word in place of the
  // object's bytes.
  friend void PrintTo(const WordCase& c, std::ostream* os) { *os << '"' << c.word << '"'; }
};

class ActionWordTest : public testing::TestWithParam<WordCase> {};

TEST_P(ActionWordTest, ReadsTheWord) {
  EXPECT_EQ(ParsePlayAction(GetParam().word), GetParam().action) << GetParam().word;
}

// The info cases fix the split at the first equals sign: "GC=a=b" gives field GC and value "a=b".
// An empty value or comment is accepted as clearing the text, whereas "open:" without a path is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Words, ActionWordTest,
    testing::Values(WordCase{"PassToEight", "pass8", CommandAction{ID_PASS_TO_EIGHT}},
                    WordCase{"BoardSize", "size13", CommandAction{ID_BOARD_SIZE_13}},
                    WordCase{"Count", "count", CommandAction{ID_COUNT}},
                    WordCase{"LeftClick", "3,4", LeftClickAction{{3, 4}}},
                    WordCase{"RightClick", "rclick:3,4", RightClickAction{{3, 4}}},
                    WordCase{"Open", "open:a.kvo", OpenAction{"a.kvo"}},
                    WordCase{"Save", "save:b.kvo", SaveAsAction{"b.kvo"}},
                    WordCase{"Info", "info:PB=Honinbo Shusaku",
                             InfoAction{"PB", "Honinbo Shusaku"}},
                    WordCase{"InfoWithEquals", "info:GC=a=b", InfoAction{"GC", "a=b"}},
                    WordCase{"InfoCleared", "info:KM=", InfoAction{"KM", ""}},
                    WordCase{"InfoOfNoField", "info:XX=1", std::nullopt},
                    WordCase{"InfoWithoutEquals", "info:PB", std::nullopt},
                    WordCase{"InfoInLowerCase", "info:pb=x", std::nullopt},
                    WordCase{"Comment", "comment:a fine move", CommentAction{"a fine move"}},
                    WordCase{"CommentCleared", "comment:", CommentAction{""}},
                    // A frame's word, a word cut short or given a path, and a bare prefix.
                    WordCase{"FramesWord", "print", std::nullopt},
                    WordCase{"FileCommandsWord", "save", std::nullopt},
                    WordCase{"CutShort", "pas", std::nullopt},
                    WordCase{"CommandWithPath", "pass:x", std::nullopt},
                    WordCase{"PrefixAlone", "open:", std::nullopt},
                    WordCase{"HalfAPoint", "3,", std::nullopt}),
    [](const testing::TestParamInfo<WordCase>& info) { return std::string(info.param.name); });

}  // namespace
