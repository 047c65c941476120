// kavo-tool play against the scripted fake GTP engine, driven as a process: each click in engine
// mode is one whole engine turn, the engine receives exactly the commands of the turn, its
// failures are messages of the report, --seed makes the program's own moves repeatable, the
// engine's command comes from --engine or KAVO_ENGINE, and the engine is quit when the mode is
// switched off and when the tool ends.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/gtp_vertex.h"
#include "fake_engine.h"
#include "support/temp_dir.h"
#include "tool_process.h"

namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

const std::string kStart9 = "boardsize 9\nclear_board\n";
const std::string kMissingEngine = "/nonexistent/engine --mode gtp";

const std::filesystem::path& Made(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  return folder;
}

// The fake engine with its script and log in a folder of its own.
class EngineFolder {
 public:
  explicit EngineFolder(const std::filesystem::path& folder) : engine(Made(folder)) {}

  std::string Command() const { return engine.Command().toStdString(); }

  // kavo-tool play --json --engine FAKE ARGS...
  Json Play(const Words& args) const {
    Words all{"--engine", Command()};
    all.insert(all.end(), args.begin(), args.end());
    return PlayJson(all);
  }

  FakeEngine engine;
};

std::string Vertex(const Json& point) {
  return GtpVertex({point[0].get<int32_t>(), point[1].get<int32_t>()}, 9);
}

class PlayEngine : public testing::Test {
 protected:
  TempDir m_dir;
  EngineFolder m_fake{m_dir.Path() / "engine"};
};

TEST_F(PlayEngine, EachClickIsOneEngineTurnAndTheEngineIsQuitAtTheEnd) {
  // The first answer is scripted; the fake engine answers the second on its own, on the first
  // vertex from A1 up that it has not seen played.
  m_fake.engine.Script({Reply("genmove", "= G3\n\n")});
  const Json game = m_fake.Play({"mode", "3,3", "5,5"});
  EXPECT_EQ(game["record"], Json::parse("[[3,3],[7,7],[5,5],[1,9]]"));
  EXPECT_EQ(game["moveCount"], 4);
  EXPECT_EQ(game["board"], Json::parse(R"([".........", ".........", "..X......", ".........",
    "....X....", ".........", "......O..", ".........", "O........"])"));
  EXPECT_EQ(game["messages"], Json::array());
  EXPECT_EQ(m_fake.engine.Log(), kStart9 +
                                     "play black C7\ngenmove white\n"
                                     "play black E5\ngenmove white\n"
                                     "quit\n");
}

// Undo takes back the whole turn: the human's stone and the engine's answer.
TEST_F(PlayEngine, UndoTakesBackAWholeTurn) {
  m_fake.engine.Script({Reply("genmove", "= G3\n\n")});
  const Json undone = m_fake.Play({"mode", "3,3", "undo"});
  EXPECT_EQ(undone["record"], Json::array());
  EXPECT_EQ(undone["moveCount"], 0);
  m_fake.engine.Script({Reply("genmove", "= G3\n\n")});
  const Json redone = m_fake.Play({"mode", "3,3", "undo", "redo"});
  EXPECT_EQ(redone["record"], Json::parse("[[3,3],[7,7]]"));
  EXPECT_EQ(redone["moveCount"], 2);
}

TEST_F(PlayEngine, ModeOffQuitsTheEngineAndClicksArePlainMovesAgain) {
  const Json game = m_fake.Play({"mode", "3,3", "mode", "5,5", "7,7"});
  EXPECT_EQ(game["record"], Json::parse("[[3,3],[1,9],[5,5],[7,7]]"));
  EXPECT_EQ(game["messages"], Json::array());
  EXPECT_EQ(m_fake.engine.Log(), kStart9 + "play black C7\ngenmove white\nquit\n");
}

// Each start tells the engine the board of that moment; the first quit comes at the switch.
TEST_F(PlayEngine, EachStartTellsTheEngineTheBoardOfTheMoment) {
  const Json game = m_fake.Play({"size13", "mode", "4,4", "mode", "size9", "mode", "1,1"});
  EXPECT_EQ(game["size"], 9);
  EXPECT_EQ(game["record"], Json::parse("[[1,1],[1,9]]"));
  EXPECT_EQ(m_fake.engine.Log(),
            "boardsize 13\nclear_board\nplay black D10\ngenmove white\nquit\n" + kStart9 +
                "play black A9\ngenmove white\nquit\n");
}

struct NoStoneCase {
  const char* name;
  const char* reply;
  const char* message;
};

void PrintTo(const NoStoneCase& c, std::ostream* os) {
  *os << c.name;
}

class PlayEngineNoStone : public PlayEngine, public testing::WithParamInterface<NoStoneCase> {};

// The turn ends without a stone of the engine's, the message says why, and the next click is
// the next move of the sequence.
TEST_P(PlayEngineNoStone, TheMessageIsReportedAndTheNextClickPlaysOn) {
  const NoStoneCase& c = GetParam();
  m_fake.engine.Script({Reply("genmove", c.reply)});
  const Json game = m_fake.Play({"mode", "3,3", "5,5"});
  EXPECT_EQ(game["record"], Json::parse("[[3,3],[5,5],[1,9]]"));
  EXPECT_EQ(game["board"][4], "....O....");
  EXPECT_EQ(game["messages"], Json::array({c.message}));
  EXPECT_EQ(m_fake.engine.Log(), kStart9 +
                                     "play black C7\ngenmove white\n"
                                     "play black E5\ngenmove white\n"
                                     "quit\n");
}

INSTANTIATE_TEST_SUITE_P(
    Replies, PlayEngineNoStone,
    testing::Values(NoStoneCase{"Pass", "= PASS\n\n", "无点可下，PASS一手!"},
                    NoStoneCase{"Resign", "= resign\n\n", "无点可下，PASS一手!"},
                    NoStoneCase{"NoGtpReply", "C3 = played\n\n", "读管道消息为空!"},
                    NoStoneCase{"EngineError", "? cannot play\n\n", "引擎报错: cannot play"}),
    [](const testing::TestParamInfo<NoStoneCase>& info) { return info.param.name; });

// The text report is the one of the same clicks without the engine, after the engine's message.
TEST_F(PlayEngine, TheEnginesMessageIsALineOfTheTextReport) {
  m_fake.engine.Script({Reply("genmove", "= PASS\n\n")});
  const ToolRun run = RunTool({"play", "--engine", m_fake.Command(), "mode", "3,3"});
  const ToolRun plain = RunTool({"play", "3,3"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "无点可下，PASS一手!\n" + plain.out);
}

// An occupied point as the engine's move: taken back, and a stone of the program's own choice
// played in its place, told to the engine and taken back there too. The same seed, the same
// choice.
TEST_F(PlayEngine, AnIllegalReplyIsReplacedByTheSameStoneForTheSameSeed) {
  std::vector<Json> games;
  for (const char* name : {"first", "second"}) {
    const EngineFolder fake(m_dir.Path() / name);
    fake.engine.Script({Reply("genmove", "= E5\n\n")});
    const Json game = fake.Play({"--seed", "7", "mode", "5,5"});
    ASSERT_EQ(game["moveCount"], 2);
    const Json fallback = game["record"][1];
    EXPECT_NE(fallback, Json::parse("[5,5]"));
    const std::string row = game["board"][fallback[1].get<int>() - 1];
    EXPECT_EQ(row[fallback[0].get<std::size_t>() - 1], 'O');
    EXPECT_EQ(game["messages"], Json::array());
    EXPECT_EQ(fake.engine.Log(), kStart9 + "play black E5\ngenmove white\nundo\nplay white " +
                                     Vertex(fallback) + "\nundo\nquit\n");
    games.push_back(game);
  }
  EXPECT_EQ(games[0], games[1]);
}

struct LostCase {
  const char* name;
  nlohmann::json answer;
};

void PrintTo(const LostCase& c, std::ostream* os) {
  *os << c.name;
}

class PlayEngineLost : public PlayEngine, public testing::WithParamInterface<LostCase> {};

// A lost engine is a failed read: the human's stone stays, clicks do nothing until the mode is
// switched off, and the tool still ends normally.
TEST_P(PlayEngineLost, IsAFailedReadAndBlocksClicksUntilTheModeIsOff) {
  m_fake.engine.Script({GetParam().answer});
  const Json game = m_fake.Play({"mode", "3,3", "5,5", "mode", "7,7"});
  EXPECT_EQ(game["record"], Json::parse("[[3,3],[7,7]]"));
  EXPECT_EQ(game["messages"], Json::array({"读取管道消息失败!"}));
}

INSTANTIATE_TEST_SUITE_P(
    Engines, PlayEngineLost,
    testing::Values(LostCase{"CrashAtGenmove", Answer("genmove", {{{"crash", true}}})},
                    LostCase{"ExitAtPlay", Answer("play", {{{"exit", 0}}})},
                    LostCase{"ExitAtStart", Answer("boardsize", {{{"exit", 1}}})},
                    LostCase{"FloodAtGenmove", Answer("genmove", {{{"flood", "C3 C4 "}}})}),
    [](const testing::TestParamInfo<LostCase>& info) { return info.param.name; });

// An engine that cannot be started: the message, no clicks in engine mode, plain moves after.
TEST_F(PlayEngine, AnEngineThatCannotStartIsTheLoadFailure) {
  const std::string notAProgram = m_dir.File("engine/script.json");
  for (const std::string& command : {kMissingEngine, std::string(), notAProgram}) {
    SCOPED_TRACE(command);
    const Json game = PlayJson({"--engine", command, "mode", "3,3", "mode", "5,5"});
    EXPECT_EQ(game["record"], Json::parse("[[5,5]]"));
    EXPECT_EQ(game["messages"], Json::array({"加载程序gnogo失败!"}));
  }
}

// The engine's command is split as a shell splits words and quotes: single quotes, double
// quotes and backslashes each keep a path with blanks and quotes in it whole. A quote left
// open names no program.
TEST_F(PlayEngine, TheCommandIsSplitAsAShellSplitsIt) {
  const std::filesystem::path folder = m_dir.Path() / "an engine's \"folder\"";
  const EngineFolder quoted(folder);
  quoted.engine.Script({Reply("genmove", "= G3\n\n")});
  const std::string log = (folder / "engine.log").string();
  const std::string script = (folder / "script.json").string();
  std::string escapedScript;
  for (const char c : script) {
    escapedScript += std::string_view(" '\"").find(c) == std::string_view::npos
                         ? std::string(1, c)
                         : std::string{'\\', c};
  }
  // Single quotes around the program, a log path that closes them for its own quote, and a
  // script path in double quotes with its quotes escaped; then the same by backslashes alone.
  const std::string singleQuotedLog =
      "'" + (m_dir.Path() / "an engine").string() + "'\\''s \"folder\"/engine.log'";
  const std::string doubleQuotedScript =
      "\"" + (m_dir.Path() / "an engine's \\\"folder\\\"").string() + "/script.json\"";
  for (const std::string& scriptWord : {doubleQuotedScript, escapedScript}) {
    SCOPED_TRACE(scriptWord);
    std::filesystem::remove(log);
    const std::string command =
        "'" + std::string(KAVO_FAKE_GTP_ENGINE) + "' " + singleQuotedLog + " " + scriptWord;
    const Json game = PlayJson({"--engine", command, "mode", "3,3"});
    EXPECT_EQ(game["record"], Json::parse("[[3,3],[7,7]]"));
    EXPECT_EQ(game["messages"], Json::array());
    EXPECT_EQ(quoted.engine.Log(), kStart9 + "play black C7\ngenmove white\nquit\n");
  }
  const Json open =
      PlayJson({"--engine", "'" + std::string(KAVO_FAKE_GTP_ENGINE) + " " + log, "mode", "3,3"});
  EXPECT_EQ(open["messages"], Json::array({"加载程序gnogo失败!"}));
}

// Where the engine's command comes from; "fake" stands for the fake engine, "missing" for a
// program that does not exist, nothing for not given.
struct SourceCase {
  const char* name;
  std::optional<std::string> variable;  // KAVO_ENGINE
  std::optional<std::string> option;    // --engine
  bool fakeAnswers;
};

void PrintTo(const SourceCase& c, std::ostream* os) {
  *os << c.name;
}

class PlayEngineSource : public PlayEngine, public testing::WithParamInterface<SourceCase> {};

TEST_P(PlayEngineSource, OptionBeforeVariable) {
  const SourceCase& c = GetParam();
  const auto command = [this](const std::string& which) {
    return which == "fake" ? m_fake.Command() : kMissingEngine;
  };
  const ScopedEnvironmentVariable variable(
      "KAVO_ENGINE", c.variable ? std::optional(command(*c.variable)) : std::nullopt);
  Words args;
  if (c.option) {
    args = {"--engine", command(*c.option)};
  }
  args.insert(args.end(), {"mode", "3,3"});
  const Json game = PlayJson(args);
  if (c.fakeAnswers) {
    EXPECT_EQ(game["record"], Json::parse("[[3,3],[1,9]]"));
    EXPECT_EQ(game["messages"], Json::array());
    EXPECT_EQ(m_fake.engine.Log(), kStart9 + "play black C7\ngenmove white\nquit\n");
  } else {
    EXPECT_EQ(game["record"], Json::array());
    EXPECT_EQ(game["messages"], Json::array({"加载程序gnogo失败!"}));
    EXPECT_EQ(m_fake.engine.Log(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PlayEngineSource,
    testing::Values(SourceCase{"VariableAlone", "fake", std::nullopt, true},
                    SourceCase{"OptionOverVariable", "missing", "fake", true},
                    SourceCase{"MissingOptionOverVariable", "fake", "missing", false}),
    [](const testing::TestParamInfo<SourceCase>& info) { return info.param.name; });

// --- An engine that keeps the tool waiting -----------------------------------------------------

// The process id the fake engine wrote into the file.
pid_t EnginePid(const std::filesystem::path& pidFile) {
  std::ifstream in(pidFile);
  pid_t pid = 0;
  in >> pid;
  return pid;
}

// Whether the process runs: it exists and is not a zombie waiting to be reaped.
bool Runs(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  std::getline(stat, text);
  const std::size_t close = text.rfind(')');
  return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
}

// Waits until the process is gone; false if it still runs after half a minute.
bool Ends(pid_t pid) {
  for (int i = 0; i < 3000 && Runs(pid); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return !Runs(pid);
}

class PlayEngineWaiting : public PlayEngine {
 protected:
  PlayEngineWaiting() {
    m_fake.engine.Script({Answer("genmove", {{{"pid_to", m_pidFile.string()}}, {{"hang", true}}})});
  }

  std::filesystem::path m_pidFile = m_dir.Path() / "engine.pid";
};

// Past --engine-timeout the turn fails as a failed read, the engine is ended, and the actions
// go on.
TEST_F(PlayEngineWaiting, PastTheTimeoutTheTurnIsAFailedRead) {
  const Json game = m_fake.Play({"--engine-timeout", "0.5", "mode", "3,3", "5,5", "mode", "7,7"});
  EXPECT_EQ(game["record"], Json::parse("[[3,3],[7,7]]"));
  EXPECT_EQ(game["messages"], Json::array({"读取管道消息失败!"}));
  EXPECT_FALSE(Runs(EnginePid(m_pidFile)));
}

// SIGINT and SIGTERM end the tool, and the engine with it.
TEST_F(PlayEngineWaiting, ASignalToTheToolEndsTheEngineToo) {
  for (const int signal : {SIGTERM, SIGINT}) {
    std::filesystem::remove(m_pidFile);
    const pid_t tool = StartTool({"play", "--engine", m_fake.Command(), "mode", "3,3"},
                                 m_dir.File("out.txt"), m_dir.File("err.txt"));
    ASSERT_GT(tool, 0);
    // The engine has the genmove command when it writes its process id.
    for (int i = 0; i < 3000 && EnginePid(m_pidFile) == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const pid_t engine = EnginePid(m_pidFile);
    ASSERT_GT(engine, 0);
    ASSERT_TRUE(Runs(engine));
    kill(tool, signal);
    EXPECT_EQ(WaitForTool(tool), 128 + signal);
    EXPECT_TRUE(Ends(engine)) << "signal " << signal;
  }
}

TEST_F(PlayEngine, ARepeatedAnswerIsDroppedAndNamedOnStandardError) {
  m_fake.engine.Script({Reply("play", "= \n\n= A1\n\n"),
                        Answer("genmove", {{{"pause_ms", 100}}, {{"send", "= G3\n\n"}}})});
  const ToolRun run = RunTool({"play", "--json", "--engine", m_fake.Command(), "mode", "3,3"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "kavo-tool play: the engine's reply to no command is dropped: = A1\n");
  const Json game = Json::parse(run.out);
  EXPECT_EQ(game["record"], Json::parse("[[3,3],[7,7]]"));
  EXPECT_EQ(game["messages"], Json::array());
}

TEST(PlayEngineOptions, TheTimeoutIsANumberOfSecondsAboveZero) {
  for (const char* value : {"0", "-1", "soon", ""}) {
    const ToolRun run = RunTool({"play", "--engine-timeout", value});
    EXPECT_EQ(run.status, 2) << value;
    EXPECT_EQ(
        run.err.substr(0, run.err.find('\n')),
        std::string("--engine-timeout: must be a number of seconds above 0, not \"") + value + "\"")
        << value;
  }
}

}  // namespace
