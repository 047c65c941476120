/*
 * Checks how the engine's command line is chosen, split into words and resolved to a program, and
 * that StartGtpProcess returns null when no such program exists.
 */
#include "engine/engine_command.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "engine/gtp_process.h"

namespace {

TEST(EngineCommandTest, TheOptionComesBeforeTheEnvironmentAndGnuGoLast) {
  EXPECT_EQ(EngineCommandText(QString("a --b"), QString("c")), "a --b");
  EXPECT_EQ(EngineCommandText(std::nullopt, QString("c --d")), "c --d");
  // A null string from the environment counts as no setting, just like nullopt.
  EXPECT_EQ(EngineCommandText(std::nullopt, QString()), "gnugo --mode gtp --never-resign --quiet");
  EXPECT_EQ(EngineCommandText(std::nullopt, std::nullopt),
            "gnugo --mode gtp --never-resign --quiet");
}

TEST(EngineCommandTest, SplitsWordsAndQuotesWithoutAShell) {
  const EngineCommand command =
      ParseEngineCommand(R"("/opt/my engines/go" --level "8 9" plain\ word $HOME;x)");
  EXPECT_EQ(command.program, "/opt/my engines/go");
  EXPECT_EQ(command.arguments, (QStringList{"--level", "8 9", "plain\\", "word", "$HOME;x"}));
}

TEST(EngineCommandTest, FindsGnuGoOnThePathOrInTheGamesFolder) {
  // Where this file is absent the test is skipped, so a machine without GNU Go does not fail.
  if (!QFileInfo::exists("/usr/games/gnugo")) {
    GTEST_SKIP() << "GNU Go is not installed";
  }
  const EngineCommand command = ParseEngineCommand(EngineCommandText(std::nullopt, std::nullopt));
  EXPECT_TRUE(QFileInfo(command.program).isExecutable()) << command.program.toStdString();
  EXPECT_TRUE(command.program.endsWith("/gnugo"));
  EXPECT_EQ(command.arguments, (QStringList{"--mode", "gtp", "--never-resign", "--quiet"}));
}

TEST(EngineCommandTest, AProgramFoundNowhereKeepsItsNameAndDoesNotStart) {
  const EngineCommand command = ParseEngineCommand("no-such-engine-anywhere --x");
  EXPECT_EQ(command.program, "no-such-engine-anywhere");
  // A bare name not found, an empty command and an absolute path to nothing all end in null, with
  // no channel to clean up.
  EXPECT_EQ(StartGtpProcess(command), nullptr);
  EXPECT_EQ(StartGtpProcess(ParseEngineCommand("")), nullptr);
  EXPECT_EQ(StartGtpProcess(ParseEngineCommand("/nonexistent/gnugo")), nullptr);
}

}  // namespace
