// File names with control characters in every message of kavo-tool, driven as processes with
// real files of such names: each name is shown in double quotes with its control characters
// escaped, so that it can neither break a message's line nor forge another; a plain name is
// shown as it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "tool_process.h"

namespace {

namespace fs = std::filesystem;

struct NameCase {
  const char* label;
  std::string name;   // ends in the stem of the files: ".sgf", ".kvo" are added
  std::string shown;  // the name as messages show it, without the quotes round the whole path
  bool quoted;
};

void PrintTo(const NameCase& c, std::ostream* os) {
  *os << c.label;
}

class ShownNames : public testing::TestWithParam<NameCase> {
 protected:
  // The path of a file in the test's folder as messages show it.
  std::string Shown(const std::string& relative, const std::string& suffix) const {
    const NameCase& c = GetParam();
    const std::string path = m_dir.File(relative) + c.shown + suffix;
    return c.quoted ? "\"" + path + "\"" : path;
  }
  std::string File(const std::string& relative, const std::string& suffix) const {
    return m_dir.File(relative) + GetParam().name + suffix;
  }

  TempDir m_dir;
};

TEST_P(ShownNames, EveryMessageShowsTheNameEscaped) {
  const std::string bad = "no game in here";
  const std::string sgf = File("", ".sgf");
  WriteText(sgf, bad);

  const ToolRun imported = RunTool({"import", sgf});
  EXPECT_EQ(imported.status, 1);
  EXPECT_EQ(imported.err, "kavo-tool import: " + Shown("", ".sgf") + ": 非预期的文件格式。\n");

  const ToolRun shown = RunTool({"show", sgf});
  EXPECT_EQ(shown.err, "kavo-tool show: " + Shown("", ".sgf") + ": 非预期的文件格式。\n");

  WriteText(File("games/", ".sgf"), bad);
  const ToolRun arranged = RunTool({"arrange", m_dir.File("games")});
  EXPECT_EQ(arranged.status, 1);
  EXPECT_EQ(arranged.err,
            "kavo-tool arrange: " + Shown("games/", ".sgf") + ": holds no SGF game\n");

  const std::string record = File("", ".kvo");
  WriteBytes(record, {0x01});
  const ToolRun exported = RunTool({"export", record, "-o", "-"});
  EXPECT_EQ(exported.err, "kavo-tool export: " + Shown("", ".kvo") + ": 非预期的文件格式。\n");
  const ToolRun opened = RunTool({"play", "--open", record});
  EXPECT_EQ(opened.status, 2);
  EXPECT_EQ(opened.err,
            "kavo-tool play: cannot open " + Shown("", ".kvo") + ": 非预期的文件格式。\n");

  // An output that exists, and one that cannot be written.
  const ToolRun kept = RunTool({"play", "5,5", "save:" + record});
  EXPECT_EQ(kept.err, "kavo-tool play: save:" + Shown("", ".kvo") + ": " + Shown("", ".kvo") +
                          " exists and is not replaced; give --force to replace it\n");
  const ToolRun unwritten = RunTool({"play", "5,5", "save:" + File("", "/x.kvo")});
  EXPECT_EQ(unwritten.err,
            "kavo-tool play: save:" + Shown("", "/x.kvo") + ": no such file or folder\n");

  // A good game: the line on standard output names its record.
  WriteText(sgf, "(;SZ[9];B[ee])");
  fs::remove(record);
  const ToolRun good = RunTool({"import", sgf});
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_EQ(good.out.rfind(Shown("", ".kvo") + ": ", 0), 0u) << good.out;
  EXPECT_EQ(good.out.find('\n'), good.out.size() - 1) << good.out;
}

INSTANTIATE_TEST_SUITE_P(
    Names, ShownNames,
    testing::Values(
        NameCase{"Plain", "plain name 名", "plain name 名", false},
        NameCase{"Newline", "a\nkavo-tool import: forged", "a\\nkavo-tool import: forged", true},
        NameCase{"TabAndReturn", "t\tr\r", "t\\tr\\r", true},
        NameCase{"OtherControls",
                 "bell\x07"
                 "esc\x1B[31m"
                 "del\x7F",
                 "bell\\x07esc\\x1B[31mdel\\x7F", true},
        NameCase{"QuoteAndBackslashBesideAControl", "q\"b\\\x01", "q\\\"b\\\\\\x01", true},
        NameCase{"NextLineAndOverride", "n\xC2\x85r\xE2\x80\xAEgis", "n\\u0085r\\u202Egis", true},
        NameCase{"QuoteAloneIsPlain", "say \"hi\"", "say \"hi\"", false}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.label; });

}  // namespace
