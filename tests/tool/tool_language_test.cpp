// kavo-tool speaks Chinese unless --lang en asks for English; the locale never changes what it
// prints, since scripts compare its reports.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tool/exit_status.h"
#include "tool_process.h"

namespace {

using Words = std::vector<std::string>;

struct LanguageCase {
  const char* name;
  Words args;
  // nullopt removes LANG altogether, which is not the same as setting it to an empty text.
  std::optional<std::string> locale;  // LANG of the tool's environment
  std::string firstLine;              // of the text report
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
  *out << c.name;
}

// Carries only the parameter. The plain TESTs below share its name but not this fixture; the cases
// here run under the prefix "Cases/".
class ToolLanguage : public testing::TestWithParam<LanguageCase> {};

TEST_P(ToolLanguage, RefusalAndStatusLineInTheChosenLanguage) {
  const LanguageCase& c = GetParam();
  const ScopedEnvironmentVariable lang("LANG", c.locale);
  // LC_ALL takes precedence over LANG, so one inherited from the shell would hide the locale under
  // test. Both guards are named variables because a temporary would restore the old value before
  // the tool starts.
  const ScopedEnvironmentVariable all("LC_ALL", std::nullopt);
  // The second stone on 1,1 is refused, yet the run still ends with status 0: a refusal is a
  // message, not a failure.
  const ToolRun run = RunTool(c.args);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), c.firstLine);
  // The language is read off the expected first line, so a case needs no separate field for it.
  const bool english = c.firstLine.starts_with("Illegal");
  EXPECT_NE(run.out.find(english ? "status: Black1.d4" : "status: 黑1.d4"), std::string::npos)
      << run.out;
}

const std::string kChinese = "禁手!有棋子!";
const std::string kEnglish = "Illegal: a stone is already there!";

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolLanguage,
    testing::Values(
        LanguageCase{"ChineseByDefault", {"play", "1,1", "1,1"}, std::nullopt, kChinese},
        LanguageCase{
            "EnglishWhenAsked", {"--lang", "en", "play", "1,1", "1,1"}, std::nullopt, kEnglish},
        LanguageCase{
            "ChineseWhenAsked", {"--lang", "zh", "play", "1,1", "1,1"}, std::nullopt, kChinese},
        LanguageCase{
            "AnEnglishLocaleChangesNothing", {"play", "1,1", "1,1"}, "en_US.UTF-8", kChinese},
        LanguageCase{"AChineseLocaleDoesNotUndoTheChoice",
                     {"--lang=en", "play", "1,1", "1,1"},
                     "zh_CN.UTF-8",
                     kEnglish}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

TEST(ToolLanguage, JsonMessagesFollowTheChoice) {
  const ToolRun run = RunTool({"--lang", "en", "play", "--json", "1,1", "1,1"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto game = nlohmann::ordered_json::parse(run.out);
  // Exactly one message: the first move adds none and the second adds the refusal.
  EXPECT_EQ(game["messages"], nlohmann::ordered_json::array({kEnglish}));
  EXPECT_EQ(PlayJson({"1,1", "1,1"})["messages"], nlohmann::ordered_json::array({kChinese}));
}

TEST(ToolLanguage, AnUnknownLanguageIsAUsageError) {
  const ToolRun run = RunTool({"--lang", "fr", "play", "1,1"});
  EXPECT_EQ(run.status, kUsageError);
  // Nothing is printed, so the `play` action is not reported on either. The error only has to
  // mention the option; its wording is left free.
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("--lang"), std::string::npos) << run.err;
}

}  // namespace
