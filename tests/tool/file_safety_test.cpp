// kavo-tool and the files around it, driven as processes with hand-made files: no output
// replaces a file that the run did not write unless asked, inputs that are no SGF file of a
// sane size are refused before they are read, a record that no record file could hold is not
// written, the reasons of failures are named, and a failed write to standard output fails the
// command.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "record_bytes.h"
#include "support/temp_dir.h"
#include "tool_process.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Json = nlohmann::ordered_json;

// Two moves on 9 lines. The letters count from a = 1, so B[ee] is the point 5,5 and W[cc] is 3,3,
// which are the two moves of kGameRecord below; change one constant and the other must follow.
const std::string kGame = "(;SZ[9];B[ee];W[cc])";
const Bytes kGameRecord = KvoBytes({{5, 5}, {3, 3}});
// Stands for a file that was there before the run. It holds one move where kGameRecord holds two,
// so comparing bytes tells a kept file from a replaced one.
const Bytes kOldRecord = KvoBytes({{1, 1}});

class FileSafety : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each one starts with its own folder, and the
  // counts of files taken from it hold only what that test and its runs made.
  TempDir m_dir;
};

// --- Outputs that exist ----------------------------------------------------------------------

TEST_F(FileSafety, ImportKeepsARecordBesideTheInputUnlessNamedOrForced) {
  const std::string sgf = m_dir.File("game.sgf");
  const std::string kvo = m_dir.File("game.kvo");
  WriteText(sgf, kGame);
  // Import without -o writes beside the input under the same stem, so game.sgf leads to this very
  // path.
  WriteBytes(kvo, kOldRecord);

  const ToolRun kept = RunTool({"import", sgf});
  EXPECT_EQ(kept.status, 1);
  EXPECT_EQ(kept.out, "");
  EXPECT_EQ(kept.err, "kavo-tool import: " + kvo +
                          " exists and is not replaced; name it with -o or give --force to "
                          "replace it\n");
  // The status and message alone would not show that the old file survived; its bytes do.
  EXPECT_EQ(ReadBytes(kvo), kOldRecord);

  const ToolRun forced = RunTool({"import", sgf, "--force"});
  EXPECT_EQ(forced.status, 0) << forced.err;
  EXPECT_EQ(ReadBytes(kvo), kGameRecord);

  // The forced run has just written kGameRecord here. Without putting the old record back, the
  // next check would pass even if the run with -o wrote nothing.
  WriteBytes(kvo, kOldRecord);
  // Naming the output with -o is consent enough to replace it; --force is not given here.
  const ToolRun named = RunTool({"import", sgf, "-o", kvo});
  EXPECT_EQ(named.status, 0) << named.err;
  EXPECT_EQ(ReadBytes(kvo), kGameRecord);
}

TEST_F(FileSafety, ArrangeKeepsExistingOutputsUnlessForced) {
  WriteText(m_dir.File("games/a.sgf"), kGame);
  WriteText(m_dir.File("games/b.sgf"), kGame);
  WriteBytes(m_dir.File("games/b.kvo"), kOldRecord);

  const ToolRun kept = RunTool({"arrange", m_dir.File("games")});
  // One refused output makes the status 1, although a.sgf has no output yet and is still arranged,
  // as the summary and a.kvo show below.
  EXPECT_EQ(kept.status, 1);
  EXPECT_EQ(kept.err, "kavo-tool arrange: " + m_dir.File("games/b.sgf") + ": its output " +
                          m_dir.File("games/b.kvo") +
                          " exists and is not replaced; give --force to replace it\n");
  EXPECT_NE(kept.out.find("games arranged: 1\n"), std::string::npos) << kept.out;
  EXPECT_EQ(ReadBytes(m_dir.File("games/a.kvo")), kGameRecord);
  EXPECT_EQ(ReadBytes(m_dir.File("games/b.kvo")), kOldRecord);

  // A second run meets its own outputs of the first: --force replaces them.
  const ToolRun forced = RunTool({"arrange", m_dir.File("games"), "--force"});
  EXPECT_EQ(forced.status, 0) << forced.err;
  EXPECT_EQ(ReadBytes(m_dir.File("games/b.kvo")), kGameRecord);

  // The output named by -o is replaced.
  WriteBytes(m_dir.File("one.kvo"), kOldRecord);
  const ToolRun named =
      RunTool({"arrange", m_dir.File("games/a.sgf"), "-o", m_dir.File("one.kvo")});
  EXPECT_EQ(named.status, 0) << named.err;
  // This is also the fifth file of the count below: a.sgf, b.sgf, a.kvo and b.kvo in games/, and
  // one.kvo beside that folder.
  EXPECT_EQ(ReadBytes(m_dir.File("one.kvo")), kGameRecord);

  // Nothing but inputs and outputs is left in the folders.
  EXPECT_EQ(FilesBelow(m_dir.Path()).size(), 5u);
}

// --- Inputs that are no SGF file of a sane size ---------------------------------------------

struct InputCase {
  // Becomes the end of the test's name, so it must be unique in the suite and hold only letters,
  // digits and underscores.
  const char* name;
  // The cases are built when the tests are registered, before any fixture has its folder. Hence
  // the words in braces, "{device}" among them, which Input() turns into real paths once the test
  // runs.
  std::string path;  // "{big}", "{fifo}", "{folder}", or a path of the system
  std::string reason;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of
// InputCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const InputCase& c, std::ostream* os) {
  *os << c.name;
}

// The input of a case with the extension given, made in the folder where it is one of ours.
std::string MakeInput(const TempDir& dir, const std::string& path, const std::string& extension) {
  if (path == "{big}") {
    // 64 MB and one byte, without taking the disk: a file with a hole.
    const std::string big = dir.File("big" + extension);
    WriteText(big, "(;B[aa])");
    fs::resize_file(big, (std::uintmax_t{64} << 20) + 1);
    return big;
  }
  if (path == "{fifo}") {
    const std::string fifo = dir.File("fifo" + extension);
    EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    return fifo;
  }
  if (path == "{device}") {
    const std::string device = dir.File("zero" + extension);
    fs::create_symlink("/dev/zero", device);
    return device;
  }
  if (path == "{folder}") {
    fs::create_directories(dir.File("folder" + extension));
    return dir.File("folder" + extension);
  }
  return path;
}

class SgfInput : public FileSafety, public testing::WithParamInterface<InputCase> {
 protected:
  std::string Input() { return MakeInput(m_dir, GetParam().path, ".sgf"); }
};

// Each command refuses the input at once, names why, and writes nothing; a named pipe is not
// waited on.
TEST_P(SgfInput, IsRefusedWithItsReasonByEveryCommand) {
  // Call Input() once in a test: it creates the file, and a second mkfifo or symlink at the same
  // path would fail.
  const std::string input = Input();
  const std::string& reason = GetParam().reason;
  const std::string out = m_dir.File("out.kvo");

  const ToolRun imported = RunTool({"import", input, "-o", out});
  EXPECT_EQ(imported.status, 1);
  EXPECT_EQ(imported.err, "kavo-tool import: " + input + ": " + reason + "\n");
  const ToolRun shown = RunTool({"show", input});
  EXPECT_EQ(shown.status, 1);
  EXPECT_EQ(shown.err, "kavo-tool show: " + input + ": " + reason + "\n");
  if (!fs::is_directory(input)) {  // arrange searches a folder for SGF files
    const ToolRun arranged = RunTool({"arrange", input, "-o", out});
    EXPECT_EQ(arranged.status, 1);
    // Arrange puts "cannot be read: " before the reason, while import and show give the reason
    // alone.
    EXPECT_EQ(arranged.err, "kavo-tool arrange: " + input + ": cannot be read: " + reason + "\n");
  }
  // Both import and arrange were told to write here, so one check covers the two of them.
  EXPECT_FALSE(fs::exists(out));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SgfInput,
    testing::Values(InputCase{"LargerThan64MB", "{big}", "larger than 64 MB"},
                    InputCase{"Device", "{device}", "not a regular file"},
                    InputCase{"NamedPipe", "{fifo}", "not a regular file"},
                    InputCase{"KernelFile", "/proc/self/status", "not a regular file"},
                    InputCase{"Folder", "{folder}", "is a folder"}),
    [](const testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

class RecordInput : public FileSafety, public testing::WithParamInterface<InputCase> {
 protected:
  std::string Input() { return MakeInput(m_dir, GetParam().path, ".kvo"); }
};

// A record is read as an SGF file is: only a regular file, and a named pipe is not waited on,
// by every command that opens one.
TEST_P(RecordInput, IsRefusedWithItsReasonByEveryCommand) {
  const std::string input = Input();
  const std::string& reason = GetParam().reason;
  const std::string out = m_dir.File("out.sgf");

  const ToolRun shown = RunToolOrEndIt({"show", input});
  EXPECT_EQ(shown.status, 1);
  EXPECT_EQ(shown.err, "kavo-tool show: " + input + ": " + reason + "\n");
  const ToolRun exported = RunToolOrEndIt({"export", input, "-o", out});
  EXPECT_EQ(exported.status, 1);
  EXPECT_EQ(exported.err, "kavo-tool export: " + input + ": " + reason + "\n");
  const ToolRun opened = RunToolOrEndIt({"play", "--open", input});
  EXPECT_EQ(opened.status, 2);
  EXPECT_EQ(opened.err, "kavo-tool play: cannot open " + input + ": " + reason + "\n");
  const ToolRun action = RunToolOrEndIt({"play", "--json", "5,5", "open:" + input});
  EXPECT_EQ(action.status, 1);
  EXPECT_EQ(action.err, "kavo-tool play: open:" + input + ": " + reason + "\n");
  const Json game = Json::parse(action.out, nullptr, false);
  ASSERT_FALSE(game.is_discarded()) << action.out;
  EXPECT_EQ(game["record"], Json::parse("[[5,5]]"));
  EXPECT_EQ(game["messages"].size(), 1u);
  EXPECT_FALSE(fs::exists(out));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RecordInput,
    testing::Values(InputCase{"NamedPipe", "{fifo}", "not a regular file"},
                    InputCase{"Zeros", "/dev/zero", "not a regular file"},
                    InputCase{"LinkToZeros", "{device}", "not a regular file"},
                    InputCase{"RandomBytes", "/dev/urandom", "not a regular file"},
                    InputCase{"KernelFile", "/proc/self/status", "not a regular file"},
                    InputCase{"Folder", "{folder}", "is a folder"}),
    [](const testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

// The window's import, as play's import: action shows it, keeps its own texts.
TEST_F(FileSafety, PlayImportShowsTheWindowsMessages) {
  const std::string big = m_dir.File("big.sgf");
  WriteText(big, "(;B[aa])");
  fs::resize_file(big, (std::uintmax_t{64} << 20) + 1);
  const ToolRun run = RunTool({"play", "--json", "5,5", "import:" + big, "import:/dev/zero"});
  EXPECT_EQ(run.status, 1);
  const Json game = Json::parse(run.out);
  EXPECT_EQ(game["messages"],
            Json::array({"SGF文件大于64MB，无法导入。", "不是普通文件，无法导入。"}));
  EXPECT_EQ(game["record"], Json::parse("[[5,5]]"));
  EXPECT_EQ(run.err, "kavo-tool play: import:" + big +
                         ": larger than 64 MB\n"
                         "kavo-tool play: import:/dev/zero: not a regular file\n");
}

// --- Records that no record file may hold ---------------------------------------------------

TEST_F(FileSafety, AnImportOfMoreThanAMillionMovesWritesNothing) {
  std::string text = "(;SZ[19]";
  // The header takes 8 characters, the 1,000,001 moves 6 each and the closing bracket 1, in all
  // 6,000,015. That fits the reserve and stays far below 64 MB, so the limit on moves is what
  // refuses the file.
  text.reserve(6'000'020);
  for (int i = 0; i < 1'000'001; ++i) {
    text += i % 2 == 0 ? ";B[aa]" : ";W[bb]";
  }
  text += ")";
  const std::string sgf = m_dir.File("long.sgf");
  WriteText(sgf, text);

  const ToolRun imported = RunTool({"import", sgf});
  EXPECT_EQ(imported.status, 1);
  EXPECT_EQ(imported.err, "kavo-tool import: " + sgf +
                              ": more than 1000000 moves, the most a record file holds\n");
  const ToolRun arranged = RunTool({"arrange", sgf});
  EXPECT_EQ(arranged.status, 1);
  EXPECT_EQ(arranged.err, "kavo-tool arrange: " + sgf +
                              ": its record would be too long: more than 1000000 moves, the "
                              "most a record file holds\n");
  // Only long.sgf is there: neither command left a record or a temporary file beside it.
  EXPECT_EQ(FilesBelow(m_dir.Path()).size(), 1u);

  // Exactly a million is a record like any other.
  text.replace(text.size() - 7, 6, "");
  WriteText(sgf, text);
  const ToolRun million = RunTool({"import", sgf});
  EXPECT_EQ(million.status, 0) << million.err;
  // The 8,000,000 is eight bytes for each of the 1,000,000 moves left after the cut above, which
  // took out the six characters of the last move and kept the closing bracket.
  EXPECT_EQ(ReadBytes(m_dir.File("long.kvo")).size(), 6u + 8'000'000u);
}

// --- Reasons --------------------------------------------------------------------------------

TEST_F(FileSafety, ReadAndWriteFailuresNameTheSystemsReason) {
  WriteText(m_dir.File("game.sgf"), kGame);
  WriteText(m_dir.File("secret.sgf"), kGame);
  WriteBytes(m_dir.File("secret.kvo"), kGameRecord);
  // Mode 0 does not stop root from reading, which is why the commands below run through
  // RunToolUnprivileged.
  chmod(m_dir.File("secret.sgf").c_str(), 0);
  chmod(m_dir.File("secret.kvo").c_str(), 0);
  fs::create_directories(m_dir.File("folder.kvo"));
  // Others may enter and list the folder but not create files in it. The first lets the
  // unprivileged tool reach its inputs, the second makes the write of new.kvo fail at the end.
  chmod(m_dir.Path().c_str(), 0755);

  // Runs one command that must fail and returns its standard error. The check inside is an EXPECT,
  // since an ASSERT cannot be used in a function that returns a value.
  const auto err = [](const std::vector<std::string>& args) {
    const ToolRun run = RunToolUnprivileged(args);
    EXPECT_EQ(run.status, 1) << run.err;
    return run.err;
  };
  EXPECT_EQ(err({"import", m_dir.File("secret.sgf"), "-o", "/tmp/x.kvo"}),
            "kavo-tool import: " + m_dir.File("secret.sgf") + ": permission denied\n");
  EXPECT_EQ(err({"export", m_dir.File("secret.kvo"), "-o", "-"}),
            "kavo-tool export: " + m_dir.File("secret.kvo") + ": permission denied\n");
  EXPECT_EQ(err({"show", m_dir.File("folder.kvo")}),
            "kavo-tool show: " + m_dir.File("folder.kvo") + ": is a folder\n");
  // A file that does not exist keeps the program's own words.
  EXPECT_EQ(err({"show", m_dir.File("missing.kvo")}),
            "kavo-tool show: " + m_dir.File("missing.kvo") +
                ": 无法找到该文件。\n请验证给出的路径和文件名是否正确。\n");
  // The input is readable here, so the message names the output instead. The program's own words,
  // "saving the document failed", come first and the system's reason follows in brackets.
  EXPECT_EQ(err({"import", m_dir.File("game.sgf"), "-o", m_dir.File("no/such/game.kvo")}),
            "kavo-tool import: " + m_dir.File("no/such/game.kvo") +
                ": 保存文档失败。 (no such file or folder)\n");
  // The folder around it may not be written either, yet the reason given is that the target is a
  // folder, not that permission is denied.
  EXPECT_EQ(err({"import", m_dir.File("game.sgf"), "-o", m_dir.File("folder.kvo")}),
            "kavo-tool import: " + m_dir.File("folder.kvo") + ": 保存文档失败。 (is a folder)\n");
  EXPECT_EQ(
      err({"import", m_dir.File("game.sgf"), "-o", m_dir.File("new.kvo")}),
      "kavo-tool import: " + m_dir.File("new.kvo") + ": 保存文档失败。 (permission denied)\n");
}

// The window's open and import, as play's open: and import: run them: a file that may not be
// read or is a folder is not a file not found, in the messages and on standard error.
TEST_F(FileSafety, PlayNamesWhyAFileThatIsThereCannotBeRead) {
  WriteText(m_dir.File("secret.sgf"), kGame);
  WriteBytes(m_dir.File("secret.kvo"), kGameRecord);
  chmod(m_dir.File("secret.sgf").c_str(), 0);
  chmod(m_dir.File("secret.kvo").c_str(), 0);
  fs::create_directories(m_dir.File("folder.kvo"));
  chmod(m_dir.Path().c_str(), 0755);

  const std::vector<std::string> actions = {
      "open:" + m_dir.File("secret.kvo"), "import:" + m_dir.File("secret.sgf"),
      "open:" + m_dir.File("folder.kvo"), "import:" + m_dir.File("folder.kvo")};
  std::vector<std::string> args = {"play", "--json", "5,5"};
  args.insert(args.end(), actions.begin(), actions.end());
  const ToolRun run = RunToolUnprivileged(args);
  EXPECT_EQ(run.status, 1) << run.err;
  const Json game = Json::parse(run.out, nullptr, false);
  ASSERT_FALSE(game.is_discarded()) << run.out;
  EXPECT_EQ(
      game["messages"],
      Json::array({"无法读取该文件（permission denied）。", "无法读取该文件（permission denied）。",
                   "无法读取该文件（is a folder）。", "无法读取该文件（is a folder）。"}));
  EXPECT_EQ(game["record"], Json::parse("[[5,5]]"));
  EXPECT_EQ(run.err, "kavo-tool play: " + actions[0] + ": permission denied\n" +
                         "kavo-tool play: " + actions[1] + ": permission denied\n" +
                         "kavo-tool play: " + actions[2] + ": is a folder\n" +
                         "kavo-tool play: " + actions[3] + ": is a folder\n");
  const ToolRun opened = RunToolUnprivileged({"play", "--open", m_dir.File("secret.kvo")});
  EXPECT_EQ(opened.status, 2);
  EXPECT_EQ(opened.err,
            "kavo-tool play: cannot open " + m_dir.File("secret.kvo") + ": permission denied\n");
}

// A folder that cannot be made because the one above may not be written is refused for that,
// not as a folder that does not exist.
TEST_F(FileSafety, AnOutputFolderThatCannotBeMadeNamesWhy) {
  WriteText(m_dir.File("games/a.sgf"), kGame);
  fs::create_directories(m_dir.File("locked"));
  chmod(m_dir.Path().c_str(), 0755);
  chmod(m_dir.File("games").c_str(), 0755);
  chmod(m_dir.File("locked").c_str(), 0555);
  const std::string input = m_dir.File("games/a.sgf");
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"arrange", m_dir.File("games"), "--out-dir", m_dir.File("locked/new")},
           {"arrange", input, "-o", m_dir.File("locked/new/a.kvo")}}) {
    const ToolRun run = RunToolUnprivileged(args);
    EXPECT_EQ(run.status, 1) << args[2];
    EXPECT_EQ(run.err, "kavo-tool arrange: " + input + ": cannot write " +
                           m_dir.File("locked/new/a.kvo") + ": permission denied\n")
        << args[2];
  }
  EXPECT_FALSE(fs::exists(m_dir.File("locked/new")));
}

// --- Standard output ------------------------------------------------------------------------

TEST_F(FileSafety, AFullStandardOutputFailsTheCommand) {
  WriteBytes(m_dir.File("game.kvo"), kGameRecord);
  WriteText(m_dir.File("games/a.sgf"), kGame);
  const std::string err = m_dir.File("err.txt");
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"export", m_dir.File("game.kvo"), "-o", "-"},
                                             {"arrange", m_dir.File("games"), "--force"},
                                             {"show", m_dir.File("game.kvo"), "--json"},
                                             {"play", "5,5"}}) {
    // Each write to /dev/full fails for lack of space. StartTool is used because it takes the path
    // for standard output, which here must be the device.
    const pid_t tool = StartTool(args, "/dev/full", err);
    ASSERT_GT(tool, 0);
    EXPECT_EQ(WaitForTool(tool), 1) << args[0];
    // The whole file is compared, so each run has to start err.txt afresh, and it may be read only
    // after WaitForTool has returned.
    EXPECT_EQ(BytesText(ReadBytes(err)),
              "kavo-tool: standard output cannot be written: No space left on device\n")
        << args[0];
  }
}

// --- The command line -----------------------------------------------------------------------

struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  std::string complaint;  // the first line of standard error
};

void PrintTo(const UsageCase& c, std::ostream* os) {
  *os << c.name;
}

class OptionValue : public testing::TestWithParam<UsageCase> {};

TEST_P(OptionValue, IsRefusedInPlainWords) {
  const ToolRun run = RunTool(GetParam().args);
  // Status 2 marks a command line that is refused, apart from the 1 of a run that failed on its
  // files.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  // Only the first line is compared, so whatever follows it may change freely. Without a line
  // break, find gives npos and substr returns the whole text.
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')), GetParam().complaint);
}

// The complaints use the long name even where the short one was typed: -o is reported as --output
// and -j as --jobs. The values 0 for jobs and -1 for a move lie just below their ranges.
INSTANTIATE_TEST_SUITE_P(
    Options, OptionValue,
    testing::Values(
        UsageCase{"EmptyOutDir",
                  {"arrange", "x.sgf", "--out-dir", ""},
                  "--out-dir: must be a path that is not empty, not \"\""},
        UsageCase{"EmptyOutput",
                  {"import", "x.sgf", "-o", ""},
                  "--output: must be a path that is not empty, not \"\""},
        UsageCase{"NoJobs",
                  {"arrange", "x.sgf", "-j", "0"},
                  "--jobs: must be a whole number from 1 to 1024, not \"0\""},
        UsageCase{"NegativeMove",
                  {"show", "x.kvo", "--move", "-1"},
                  "--move: must be a whole number from 0 to 9223372036854775807, not \"-1\""},
        UsageCase{"WordAsMove",
                  {"show", "x.kvo", "--move", "end"},
                  "--move: must be a whole number from 0 to 9223372036854775807, not \"end\""},
        UsageCase{"OddSize",
                  {"import", "x.sgf", "--size", "7"},
                  "--size: must be 19, 13 or 9, not \"7\""},
        UsageCase{"NegativeSeed",
                  {"play", "--seed", "-3"},
                  "--seed: must be a whole number from 0 to 4294967295, not \"-3\""}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

}  // namespace
