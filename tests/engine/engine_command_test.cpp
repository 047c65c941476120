/*
 * Checks how the text of an engine command becomes a running process. EngineCommandText picks the
 * text, SplitCommandWords cuts it into words by shell quoting rules without expanding anything,
 * ParseEngineCommand makes a program and arguments of them, and StartGtpProcess starts it or
 * returns null. QuotedCommandWord goes the other way, and its result must split back into the same
 * word. The test that looks for GNU Go is skipped where it is not installed.
 */
#include "engine/engine_command.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "engine/command_words.h"
#include "engine/gtp_process.h"

namespace {

TEST(EngineCommandTest, TheOptionComesBeforeTheEnvironmentAndGnuGoLast) {
  EXPECT_EQ(EngineCommandText(QString("a --b"), QString("c")), "a --b");
  EXPECT_EQ(EngineCommandText(std::nullopt, QString("c --d")), "c --d");
  // An environment variable that is set but empty counts as not set.
  EXPECT_EQ(EngineCommandText(std::nullopt, QString()), "gnugo --mode gtp --never-resign --quiet");
  EXPECT_EQ(EngineCommandText(std::nullopt, std::nullopt),
            "gnugo --mode gtp --never-resign --quiet");
}

struct SplitCase {
  const char* name;
  std::string_view text;
  // No value means that the text cannot be split, because a quote or a backslash is left open; an
  // empty list means that it holds no words.
  std::optional<std::vector<std::string>> words;
};

std::ostream& operator<<(std::ostream& out, const SplitCase& split) {
  return out << split.name;
}

class CommandWordsTest : public testing::TestWithParam<SplitCase> {};

using Words = std::vector<std::string>;

// Outside quotes a backslash takes the next character as it is; in double quotes it does so only
// before a double quote, a backslash, $ or a backtick, and otherwise stays; in single quotes it
// always stays. A backslash before a line end vanishes with it. Quoted and bare parts that touch
// make one word, so 'a b'"c d"e gives "a bc de". In the open double quote case the last quote is
// escaped and closes nothing.
INSTANTIATE_TEST_SUITE_P(
    Splits, CommandWordsTest,
    testing::Values(
        SplitCase{"Blanks", " gnugo\t--mode  gtp\n", Words{"gnugo", "--mode", "gtp"}},
        SplitCase{"Nothing", " \t ", Words{}},
        SplitCase{"SingleQuotes", "'a b' c", Words{"a b", "c"}},
        SplitCase{"SingleQuotesKeepBackslashesAndDoubleQuotes", R"('a\ "b"')", Words{R"(a\ "b")"}},
        SplitCase{"DoubleQuotes", R"("/opt/my engines/go" --level "8 9")",
                  Words{"/opt/my engines/go", "--level", "8 9"}},
        SplitCase{"DoubleQuotesKeepSingleQuotes", R"("it's")", Words{"it's"}},
        SplitCase{"EscapesInDoubleQuotes", R"("a\"b\\c\$d\`e")", Words{R"(a"b\c$d`e)"}},
        SplitCase{"OtherBackslashesInDoubleQuotesStay", R"("a\b\'c")", Words{R"(a\b\'c)"}},
        SplitCase{"BackslashOutsideQuotes", R"(plain\ word a\'b \\ \")",
                  Words{"plain word", "a'b", "\\", "\""}},
        SplitCase{"BackslashNewlineJoinsLines", "ab\\\ncd", Words{"abcd"}},
        SplitCase{"QuotedPartsJoinTheirWord", R"(--name='a b'"c d"e)", Words{"--name=a bc de"}},
        SplitCase{"EmptyQuotesAreAWord", R"(x '' "")", Words{"x", "", ""}},
        SplitCase{"NothingIsExpanded", R"($HOME;x ~ *.sgf `id` a|b #c)",
                  Words{"$HOME;x", "~", "*.sgf", "`id`", "a|b", "#c"}},
        SplitCase{"Utf8", "引擎 '棋 手'", Words{"引擎", "棋 手"}},
        SplitCase{"OpenSingleQuote", "gnugo 'a b", std::nullopt},
        SplitCase{"OpenDoubleQuote", R"(gnugo "a\")", std::nullopt},
        SplitCase{"LoneBackslashAtTheEnd", "gnugo \\", std::nullopt}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST_P(CommandWordsTest, SplitsAsAShellSplitsWordsAndQuotes) {
  EXPECT_EQ(SplitCommandWords(GetParam().text), GetParam().words);
}

// What the engine settings write of a program splits back into the program itself.
TEST(CommandWordsTest, AQuotedWordSplitsBackWhole) {
  // The empty word is among them because it would vanish unless it were written as a pair of
  // quotes.
  for (const std::string_view word :
       {"gnugo", "/usr/games/gnugo", "", "/opt/my engines/go", "it's", R"(a"b\c$d`e)", "a'b'", "'",
        "~", "*", "引擎", "tab\there", "line\nend", "--level=8,9"}) {
    const std::string quoted = QuotedCommandWord(word);
    EXPECT_EQ(SplitCommandWords(quoted), (Words{std::string(word)})) << quoted;
  }
  EXPECT_EQ(QuotedCommandWord("/usr/games/gnugo"), "/usr/games/gnugo");
  // A single quote cannot stand inside single quotes, so the quoted part is closed, an escaped
  // quote added and a new part opened.
  EXPECT_EQ(QuotedCommandWord("it's"), R"('it'\''s')");
}

TEST(EngineCommandTest, SplitsWordsAndQuotesWithoutAShell) {
  const EngineCommand command =
      ParseEngineCommand(R"('/opt/my engines/go' --level "8 9" plain\ word $HOME;x)");
  EXPECT_EQ(command.program, "/opt/my engines/go");
  EXPECT_EQ(command.arguments, (QStringList{"--level", "8 9", "plain word", "$HOME;x"}));
  // A quote left open names no program: nothing is started.
  EXPECT_EQ(ParseEngineCommand("/usr/games/gnugo 'a b").program, QString());
  EXPECT_EQ(StartGtpProcess(ParseEngineCommand("/usr/games/gnugo --mode gtp 'a b")), nullptr);
}

TEST(EngineCommandTest, FindsGnuGoOnThePathOrInTheGamesFolder) {
  if (!QFileInfo::exists("/usr/games/gnugo")) {
    GTEST_SKIP() << "GNU Go is not installed";
  }
  const EngineCommand command = ParseEngineCommand(EngineCommandText(std::nullopt, std::nullopt));
  // The bare name "gnugo" has been replaced by the full path of the file that was found.
  EXPECT_TRUE(QFileInfo(command.program).isExecutable()) << command.program.toStdString();
  EXPECT_TRUE(command.program.endsWith("/gnugo"));
  EXPECT_EQ(command.arguments, (QStringList{"--mode", "gtp", "--never-resign", "--quiet"}));
}

TEST(EngineCommandTest, AProgramFoundNowhereKeepsItsNameAndDoesNotStart) {
  const EngineCommand command = ParseEngineCommand("no-such-engine-anywhere --x");
  // The name stays as typed when the search finds nothing, and the failure shows only at the
  // start, as a null process.
  EXPECT_EQ(command.program, "no-such-engine-anywhere");
  EXPECT_EQ(StartGtpProcess(command), nullptr);
  EXPECT_EQ(StartGtpProcess(ParseEngineCommand("")), nullptr);
  EXPECT_EQ(StartGtpProcess(ParseEngineCommand("/nonexistent/gnugo")), nullptr);
}

}  // namespace
