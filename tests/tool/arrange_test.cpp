// kavo-tool arrange over a small hand-made folder: where the outputs go, what they hold, the
// summary, the failing files, the warnings, the number of jobs and the inputs left alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "record_bytes.h"
#include "sample_games.h"
#include "support/sgf_corpus.h"
#include "support/temp_dir.h"
#include "tool_process.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Words = std::vector<std::string>;

// The summary without its last line, the time, which must be there.
std::string SummaryWithoutTime(const std::string& out) {
  const std::size_t time = out.rfind("time: ");
  EXPECT_NE(time, std::string::npos) << out;
  EXPECT_TRUE(out.ends_with(" s\n")) << out;
  return out.substr(0, time);
}

std::string Summary(int games, int moves, int passes, int setup, int failed) {
  std::ostringstream text;
  text << "games arranged: " << games << "\nmoves: " << moves
       << "\nmoves turned into passes: " << passes
       << "\nfiles with setup stones left out: " << setup << "\nfiles failed: " << failed << '\n';
  return text.str();
}

const std::string kNineHeader = "(;C[9*9 Morlan three color Go/Kavo]SZ[9]\r\n";

// The sample game arranged: move 9 is the 9-line pass point.
const Bytes kCaptureRecord = KvoBytes(
    {{2, 1}, {1, 1}, {1, 2}, {9, 9}, {5, 5}, {9, 1}, {8, 1}, {3, 7}, {11, 10}, {7, 7}, {7, 3}});
const std::string kCaptureSgf = kNineHeader +
                                ";B[ba];W[aa];B[ab];W[ii];B[ee];W[ia];B[ha];W[cg];B[];W[gg]\r\n"
                                ";B[gc])";
// No SZ: 19 lines. The empty value is a pass already; "tt" is a point of the border, which the
// arrangement turns into a pass.
const Bytes kPassRecord = KvoBytes({{4, 4}, {21, 20}, {21, 20}, {16, 16}});
// SZ[13], with setup stones.
const Bytes kSetupRecord = KvoBytes({{1, 1}, {2, 2}});

class Arrange : public testing::Test {
 protected:
  void SetUp() override {
    WriteText(m_games + "/g1.sgf", kCaptureGame);
    WriteText(m_games + "/sub/g2.sgf", "(;GM[1];B[dd];W[]\n;B[tt];W[pp])");
    WriteText(m_games + "/sub/deep/g3.SGF", "(;SZ[13]AB[dd][de]AW[ee];B[aa];W[bb])");
    WriteText(m_games + "/sub/bad.sgf", "no game in here");
    WriteText(m_games + "/notes.txt", "(;B[aa])");
    m_inputs = FilesBelow(m_games);
  }

  std::string Path(const std::string& relative) const { return m_games + "/" + relative; }

  // The inputs are as they were, and nothing is in their folder but the given extra files.
  void ExpectInputsWith(const std::map<std::string, Bytes>& extra) const {
    std::map<std::string, Bytes> expected = m_inputs;
    expected.insert(extra.begin(), extra.end());
    EXPECT_EQ(FilesBelow(m_games), expected);
  }

  std::string ExpectedErr() const {
    return "kavo-tool arrange: " + Path("sub/bad.sgf") +
           ": holds no SGF game\n"
           "kavo-tool arrange: warning: " +
           Path("sub/deep/g3.SGF") + ": setup stones (AB/AW) are left out of the record\n";
  }

  TempDir m_dir;
  std::string m_games = m_dir.File("games");
  std::string m_out = m_dir.File("out");
  std::map<std::string, Bytes> m_inputs;
};

TEST_F(Arrange, WritesBesideTheInputsAndSumsUp) {
  const ToolRun run = RunTool({"arrange", m_games});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(SummaryWithoutTime(run.out), Summary(3, 17, 2, 1, 1));
  EXPECT_EQ(run.err, ExpectedErr());
  EXPECT_EQ(run.err.find('\r'), std::string::npos) << "no progress bar without a terminal";
  ExpectInputsWith(
      {{"g1.kvo", kCaptureRecord}, {"sub/g2.kvo", kPassRecord}, {"sub/deep/g3.kvo", kSetupRecord}});
}

TEST_F(Arrange, WritesSgfBesideTheInputs) {
  const ToolRun run = RunTool({"arrange", m_games, "--sgf"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(SummaryWithoutTime(run.out), Summary(3, 17, 2, 1, 1));
  ExpectInputsWith(
      {{"g1.arranged.sgf", TextBytes(kCaptureSgf)},
       {"sub/g2.arranged.sgf",
        TextBytes("(;C[19*19 Morlan three color Go/Kavo]SZ[19]\r\n;B[dd];W[];B[];W[pp])")},
       {"sub/deep/g3.arranged.sgf",
        TextBytes("(;C[13*13 Morlan three color Go/Kavo]SZ[13]\r\n;B[aa];W[bb])")}});
}

TEST_F(Arrange, OutDirKeepsThePathsBelowTheFolderGiven) {
  const ToolRun run = RunTool({"arrange", "--out-dir", m_out, m_games});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, ExpectedErr());
  EXPECT_EQ(FilesBelow(m_out), (std::map<std::string, Bytes>{{"g1.kvo", kCaptureRecord},
                                                             {"sub/g2.kvo", kPassRecord},
                                                             {"sub/deep/g3.kvo", kSetupRecord}}));
  ExpectInputsWith({});

  // A file given by itself keeps its name; with --sgf the extension is ".sgf". The folder
  // given may end in a slash.
  const std::string sgfOut = m_dir.File("sgf-out");
  const ToolRun sgf =
      RunTool({"arrange", Path("g1.sgf"), m_games + "/sub/", "--out-dir", sgfOut, "--sgf"});
  EXPECT_EQ(sgf.status, 1);
  const std::map<std::string, Bytes> written = FilesBelow(sgfOut);
  EXPECT_EQ(written.size(), 3u);
  EXPECT_EQ(written.at("g1.sgf"), TextBytes(kCaptureSgf));
  EXPECT_TRUE(written.contains("g2.sgf"));
  EXPECT_TRUE(written.contains("deep/g3.sgf"));
}

TEST_F(Arrange, OutputOfOneFile) {
  const std::string kvo = m_dir.File("one.kvo");
  const ToolRun run = RunTool({"arrange", Path("sub/g2.sgf"), "-o", kvo});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(SummaryWithoutTime(run.out), Summary(1, 4, 1, 0, 0));
  EXPECT_EQ(ReadBytes(kvo), kPassRecord);

  // The board may be chosen: on 9 lines the points beyond it become passes as well.
  const std::string sgf = m_dir.File("one.sgf");
  const ToolRun nine = RunTool({"arrange", Path("sub/g2.sgf"), "-o", sgf, "--sgf", "--size", "9"});
  EXPECT_EQ(nine.status, 0) << nine.err;
  EXPECT_EQ(SummaryWithoutTime(nine.out), Summary(1, 4, 2, 0, 0));
  EXPECT_EQ(BytesText(ReadBytes(sgf)), kNineHeader + ";B[dd];W[];B[];W[])");
  ExpectInputsWith({});
}

TEST_F(Arrange, FailingFilesAreNamedInTheOrderOfTheInputs) {
  for (const char* name : {"a.sgf", "b.sgf", "c.sgf", "d.sgf", "e.sgf"}) {
    WriteText(m_dir.File(std::string("bad/") + name), "");
  }
  const std::string missing = m_dir.File("missing.sgf");
  const ToolRun run = RunTool({"arrange", missing, m_dir.File("bad"), Path("g1.sgf"), "-j", "3"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(SummaryWithoutTime(run.out), Summary(1, 11, 1, 0, 6));
  std::string expected =
      "kavo-tool arrange: " + missing + ": cannot be read: no such file or folder\n";
  for (const char* name : {"a.sgf", "b.sgf", "c.sgf", "d.sgf", "e.sgf"}) {
    expected +=
        "kavo-tool arrange: " + m_dir.File(std::string("bad/") + name) + ": holds no SGF game\n";
  }
  EXPECT_EQ(run.err, expected);
}

// The files below a folder are taken in the order of their paths, whatever folder holds them
// ('-' < '.' < '/'), and of two names that differ only in the case of ".sgf" the first keeps
// the output.
TEST_F(Arrange, FilesAreTakenInTheOrderOfTheirPaths) {
  for (const char* name : {"b.sgf", "b/x.sgf", "b-c.sgf"}) {
    WriteText(m_dir.File(std::string("order/") + name), "");
  }
  WriteText(m_dir.File("order/a.sgf"), kCaptureGame);
  WriteText(m_dir.File("order/a.SGF"), "(;GM[1];B[dd];W[]\n;B[tt];W[pp])");
  const ToolRun run = RunTool({"arrange", m_dir.File("order"), "--out-dir", m_out, "-j", "2"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(SummaryWithoutTime(run.out), Summary(1, 4, 1, 0, 4));
  std::string expected = "kavo-tool arrange: " + m_dir.File("order/a.sgf") + ": its output " +
                         m_out + "/a.kvo is the output of an earlier input\n";
  for (const char* name : {"b-c.sgf", "b.sgf", "b/x.sgf"}) {
    expected +=
        "kavo-tool arrange: " + m_dir.File(std::string("order/") + name) + ": holds no SGF game\n";
  }
  EXPECT_EQ(run.err, expected);
  EXPECT_EQ(FilesBelow(m_out), (std::map<std::string, Bytes>{{"a.kvo", kPassRecord}}));
}

// The walk takes what the listing names: a link to a game is that game under the link's name;
// a folder is walked, whatever its name. Entries named *.sgf that are no regular file are named
// as skipped, with the reason, in the order of their paths, and counted in the summary; they
// fail nothing. A link to a folder is never followed, and a file named ".sgf" alone is no game.
TEST_F(Arrange, TheWalkTakesLinksToGamesAndNamesWhatItPassesOver) {
  const std::string walk = m_dir.File("walk");
  WriteText(walk + "/g1.sgf", kCaptureGame);
  fs::create_symlink(Path("sub/g2.sgf"), walk + "/linked.sgf");
  fs::create_symlink(m_games, walk + "/games.sgf");
  fs::create_symlink(m_games + "/sub", walk + "/sub");
  fs::create_symlink(walk + "/nowhere", walk + "/broken.sgf");
  fs::create_symlink(walk + "/loop.sgf", walk + "/loop.sgf");
  ASSERT_EQ(mkfifo((walk + "/pipe.sgf").c_str(), 0600), 0);
  WriteText(walk + "/.sgf", kCaptureGame);
  fs::create_directories(walk + "/folder.sgf");
  WriteText(walk + "/deep.sgf/inner.sgf", kCaptureGame);
  const ToolRun run = RunTool({"arrange", walk, "--out-dir", m_out});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(SummaryWithoutTime(run.out), Summary(3, 26, 3, 0, 0) + "files skipped: 4\n");
  EXPECT_EQ(run.err, "kavo-tool arrange: " + walk +
                         "/broken.sgf: skipped: a link that leads nowhere\n"
                         "kavo-tool arrange: " +
                         walk +
                         "/games.sgf: skipped: a link to a folder, which is not followed\n"
                         "kavo-tool arrange: " +
                         walk +
                         "/loop.sgf: skipped: a loop of links\n"
                         "kavo-tool arrange: " +
                         walk + "/pipe.sgf: skipped: a named pipe, not a regular file\n");
  EXPECT_EQ(FilesBelow(m_out), (std::map<std::string, Bytes>{{"deep.sgf/inner.kvo", kCaptureRecord},
                                                             {"g1.kvo", kCaptureRecord},
                                                             {"linked.kvo", kPassRecord}}));
}

// Real games as well as the hand-made ones: the outputs, the report and the summary are the
// same whatever the number of jobs.
TEST_F(Arrange, OutputsDoNotDependOnTheNumberOfJobs) {
  int copied = 0;
  for (const fs::path& game : sgf_corpus::FilesBelow(sgf_corpus::Sample() / "ai-games")) {
    if (copied < 40) {
      WriteText(Path("real/" + std::to_string(copied++) + ".sgf"),
                BytesText(ReadBytes(game.string())));
    }
  }
  ASSERT_EQ(copied, 40);

  std::map<std::string, Bytes> outputs;
  std::string firstOut;
  std::string firstErr;
  for (const char* jobs : {"1", "2", "4"}) {
    const std::string out = m_dir.File(std::string("out-j") + jobs);
    const ToolRun run = RunTool({"arrange", m_games, "--out-dir", out, "-j", jobs});
    EXPECT_EQ(run.status, 1);
    if (outputs.empty()) {
      outputs = FilesBelow(out);
      firstOut = SummaryWithoutTime(run.out);
      firstErr = run.err;
      EXPECT_EQ(outputs.size(), 43u);
      continue;
    }
    EXPECT_EQ(FilesBelow(out), outputs) << "-j " << jobs;
    EXPECT_EQ(SummaryWithoutTime(run.out), firstOut) << "-j " << jobs;
    EXPECT_EQ(run.err, firstErr) << "-j " << jobs;
  }
}

// A new output folder is built under a hidden name beside it and named when the run is over:
// with the mode that the umask gives a new folder, and nothing left beside it. One that the walk
// of an input folder would find is made where it is; an existing one is filled; a run that
// writes nothing makes none.
TEST_F(Arrange, ANewOutputFolderAppearsWithEveryOutputAndNothingBesideIt) {
  const std::map<std::string, Bytes> expected{
      {"g1.kvo", kCaptureRecord}, {"sub/g2.kvo", kPassRecord}, {"sub/deep/g3.kvo", kSetupRecord}};
  const mode_t umaskBefore = umask(027);
  const ToolRun run = RunTool({"arrange", m_games, "--out-dir", m_out, "-j", "2"});
  umask(umaskBefore);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(FilesBelow(m_out), expected);
  struct stat info {};
  ASSERT_EQ(stat(m_out.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0750u);
  ASSERT_EQ(stat((m_out + "/sub/deep").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0750u);
  EXPECT_EQ(m_dir.Names().size(), 2u) << "only games/ and out/";

  const ToolRun inside = RunTool({"arrange", m_games, "--out-dir", Path("arranged")});
  EXPECT_EQ(inside.status, 1);
  std::map<std::string, Bytes> besideInputs;
  for (const auto& [name, bytes] : expected) {
    besideInputs["arranged/" + name] = bytes;
  }
  ExpectInputsWith(besideInputs);

  fs::create_directories(m_dir.File("existing"));
  EXPECT_EQ(RunTool({"arrange", m_games, "--out-dir", m_dir.File("existing")}).status, 1);
  EXPECT_EQ(FilesBelow(m_dir.File("existing")), expected);

  fs::create_directories(m_dir.File("empty"));
  const ToolRun none = RunTool({"arrange", m_dir.File("empty"), "--out-dir", m_dir.File("none")});
  EXPECT_EQ(none.status, 0) << none.err;
  EXPECT_FALSE(fs::exists(m_dir.File("none")));
  EXPECT_EQ(m_dir.Names().size(), 4u) << "games/, out/, existing/ and empty/";
}

TEST_F(Arrange, NeverOverwritesAnInput) {
  // SGF outputs into the input folder: g1.sgf and sub/g2.sgf would replace themselves.
  // (sub/deep/g3.sgf is not g3.SGF: it is written.)
  const ToolRun run = RunTool({"arrange", m_games, "--sgf", "--out-dir", m_games});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(Path("g1.sgf") + ": its output " + Path("g1.sgf") +
                         " is an input file, which is never overwritten\n"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find(Path("sub/g2.sgf") + ": its output"), std::string::npos) << run.err;
  EXPECT_EQ(SummaryWithoutTime(run.out), Summary(1, 2, 0, 1, 3));
  ExpectInputsWith({{"sub/deep/g3.sgf",
                     TextBytes("(;C[13*13 Morlan three color Go/Kavo]SZ[13]\r\n;B[aa];W[bb])")}});

  // Named by -o, or reached through a link, an input is refused all the same.
  const ToolRun named = RunTool({"arrange", Path("g1.sgf"), "-o", Path("g1.sgf")});
  EXPECT_EQ(named.status, 1);
  EXPECT_NE(named.err.find("is an input file"), std::string::npos) << named.err;
  fs::create_directories(m_out);
  fs::create_symlink(Path("g1.sgf"), m_out + "/g1.kvo");
  const ToolRun linked = RunTool({"arrange", Path("g1.sgf"), "--out-dir", m_out});
  EXPECT_EQ(linked.status, 1);
  EXPECT_NE(linked.err.find("is an input file"), std::string::npos) << linked.err;
  ExpectInputsWith({{"sub/deep/g3.sgf",
                     TextBytes("(;C[13*13 Morlan three color Go/Kavo]SZ[13]\r\n;B[aa];W[bb])")}});
}

TEST_F(Arrange, TwoInputsWithOneOutputFailTheLaterOne) {
  const ToolRun run = RunTool(
      {"arrange", Path("sub/g2.sgf"), Path("g1.sgf"), Path("sub/g2.sgf"), "--out-dir", m_out});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "kavo-tool arrange: " + Path("sub/g2.sgf") + ": its output " + m_out +
                         "/g2.kvo is the output of an earlier input\n");
  EXPECT_EQ(FilesBelow(m_out),
            (std::map<std::string, Bytes>{{"g1.kvo", kCaptureRecord}, {"g2.kvo", kPassRecord}}));
}

// An output folder that cannot be made fails every file that goes there.
TEST_F(Arrange, UnwritableOutputFails) {
  WriteText(m_out, "a file, not a folder");
  const ToolRun run = RunTool({"arrange", Path("g1.sgf"), "--out-dir", m_out});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "kavo-tool arrange: " + Path("g1.sgf") + ": cannot write " + m_out +
                         "/g1.kvo: a part of the path is not a folder\n");
  EXPECT_EQ(SummaryWithoutTime(run.out), Summary(0, 0, 0, 0, 1));
}

TEST_F(Arrange, ProgressBarOnATerminal) {
  const ToolRun run = RunToolOnTerminal({"arrange", m_games, "--out-dir", m_out});
  EXPECT_EQ(run.status, 1);
  // Drawn at once, so at least one bar shows, however fast the files go.
  const std::size_t bar = run.out.find("\r[");
  ASSERT_NE(bar, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("/4 files", bar), std::string::npos) << run.out;
  // The bar is wiped before the report.
  const std::size_t wiped = run.out.find("\r\x1b[K");
  ASSERT_NE(wiped, std::string::npos) << run.out;
  EXPECT_LT(wiped, run.out.find("holds no SGF game"));
  EXPECT_NE(run.out.find("games arranged: 3"), std::string::npos) << run.out;
}

}  // namespace
