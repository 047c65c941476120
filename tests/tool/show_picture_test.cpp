// kavo-tool show --png and --svg driven as processes: the picture's size, no display needed, and
// the files it may not write or replace. The pixels themselves are compared with the window's
// in the view's tests.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "sample_games.h"
#include "support/temp_dir.h"
#include "tool_process.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Words = std::vector<std::string>;

struct PngSize {
  uint32_t width = 0;
  uint32_t height = 0;
  friend bool operator==(const PngSize&, const PngSize&) = default;
};

void PrintTo(const PngSize& size, std::ostream* os) {
  *os << size.width << " x " << size.height;
}

uint32_t BigEndian(const Bytes& bytes, std::size_t at) {
  return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) |
         (uint32_t{bytes[at + 2]} << 8) | uint32_t{bytes[at + 3]};
}

// The size in the header of a PNG file; nothing of one that is no PNG file.
std::optional<PngSize> SizeOfPng(const std::string& path) {
  const Bytes bytes = ReadBytes(path);
  const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < 24 || !std::equal(signature.begin(), signature.end(), bytes.begin())) {
    return std::nullopt;
  }
  return PngSize{BigEndian(bytes, 16), BigEndian(bytes, 20)};
}

class ShowPicture : public testing::Test {
 protected:
  void SetUp() override { WriteText(m_sgf, kCaptureGame); }

  TempDir m_dir;
  std::string m_sgf = m_dir.File("game.sgf");
};

// The scene is 600 x 654 at the window's own size (the board, the status line and the line of
// game information); --px sets the width and the height follows.
TEST_F(ShowPicture, ThePngIsAsWideAsAskedAndKeepsTheScenesShape) {
  const struct {
    Words px;
    PngSize size;
  } cases[] = {{{}, {600, 654}}, {{"--px", "900"}, {900, 981}}, {{"--px", "61"}, {61, 66}}};
  for (const auto& c : cases) {
    const std::string png = m_dir.File("board-" + std::to_string(c.size.width) + ".png");
    Words args = {"show", m_sgf, "--png", png};
    args.insert(args.end(), c.px.begin(), c.px.end());
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(SizeOfPng(png), c.size);
  }
}

// Neither a display nor the X platform that the environment names is needed.
TEST_F(ShowPicture, PicturesAreDrawnWithoutADisplay) {
  const ScopedEnvironmentVariable display("DISPLAY", std::nullopt);
  const ScopedEnvironmentVariable platform("QT_QPA_PLATFORM", "xcb");
  const ToolRun run = RunTool({"show", m_sgf, "--png", m_dir.File("board.png"), "--svg",
                               m_dir.File("board.svg"), "--numbers", "all"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, RunTool({"show", m_sgf}).out);
  EXPECT_TRUE(SizeOfPng(m_dir.File("board.png")));
  const Bytes svg = ReadBytes(m_dir.File("board.svg"));
  EXPECT_NE(std::string(svg.begin(), svg.end()).find("<svg"), std::string::npos);
}

// The SVG picture is XML that a reader takes whatever the file says of its game: control
// characters and U+FFFF show as U+FFFD, markup is text, and the marks that override or isolate
// the text's direction are dropped. (The picture draws a run of another script or font as a
// text of its own.)
TEST_F(ShowPicture, TheSvgIsXmlWhateverTheGameInformationHolds) {
  const std::string xmllint = "/usr/bin/xmllint";
  if (!fs::exists(xmllint)) {
    GTEST_SKIP() << "xmllint is not installed";
  }
  WriteText(m_sgf,
            "(;SZ[9]PB[a\x01z]BR[<&>]PW[\u202Eevil\u202C]RE[x\uFFFFy]EV[p\x7Fq\x1B[31m]"
            "GN[\u2067left\u2069 \u05D0];B[cc])");
  const std::string svg = m_dir.File("board.svg");
  const ToolRun run = RunTool({"show", m_sgf, "--svg", svg});
  ASSERT_EQ(run.status, 0) << run.err;
  // xmllint, run as the tool is: it names what it cannot read.
  const ToolRun lint = RunToolAt(xmllint, {"--noout", svg});
  EXPECT_EQ(lint.status, 0) << lint.err;
  EXPECT_EQ(lint.err, "");
  const Bytes bytes = ReadBytes(svg);
  const std::string text(bytes.begin(), bytes.end());
  for (const char* shown :
       {"a\uFFFDz &lt;&amp;&gt;", ">evil  x\uFFFDy  p\uFFFDq\uFFFD[31m  left <", ">\u05D0<"}) {
    EXPECT_NE(text.find(shown), std::string::npos) << shown;
  }
  for (const char* dropped :
       {"\x01", "\x1B", "\x7F", "\uFFFF", "\u202E", "\u202C", "\u2067", "\u2069"}) {
    EXPECT_EQ(text.find(dropped), std::string::npos) << testing::PrintToString(dropped);
  }
}

// A picture that exists is kept unless --force is given; the input is never written over.
TEST_F(ShowPicture, AnExistingFileIsReplacedOnlyWithForce) {
  const std::string png = m_dir.File("board.png");
  const std::string svg = m_dir.File("board.svg");
  WriteText(png, "old");
  WriteText(svg, "old");
  for (const auto& [option, path] : {std::pair{"--png", png}, std::pair{"--svg", svg}}) {
    const ToolRun kept = RunTool({"show", m_sgf, option, path});
    EXPECT_EQ(kept.status, 1);
    EXPECT_EQ(kept.err, "kavo-tool show: " + path +
                            " exists and is not replaced; give --force to replace it\n");
    EXPECT_EQ(ReadBytes(path), Bytes({'o', 'l', 'd'}));
  }
  const ToolRun replaced = RunTool({"show", m_sgf, "--png", png, "--svg", svg, "--force"});
  EXPECT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_TRUE(SizeOfPng(png));
  EXPECT_GT(ReadBytes(svg).size(), 10000u);

  const ToolRun input = RunTool({"show", m_sgf, "--svg", m_sgf, "--force"});
  EXPECT_EQ(input.status, 1);
  EXPECT_EQ(input.err,
            "kavo-tool show: " + m_sgf + " is the input file, which is never overwritten\n");
  EXPECT_EQ(ReadBytes(m_sgf), Bytes(kCaptureGame, kCaptureGame + std::strlen(kCaptureGame)));
}

// A picture that cannot be written names the system's reason and fails; the other is written.
TEST_F(ShowPicture, AnUnwritablePictureNamesTheReason) {
  fs::create_directories(m_dir.File("locked"));
  fs::create_directories(m_dir.File("open"));
  chmod(m_dir.File("locked").c_str(), 0555);
  chmod(m_dir.File("open").c_str(), 0777);
  chmod(m_dir.Path().c_str(), 0755);
  chmod(m_sgf.c_str(), 0644);
  const std::string missing = m_dir.File("no/such/board.png");
  const std::string locked = m_dir.File("locked/board.svg");
  const ToolRun run = RunToolUnprivileged({"show", m_sgf, "--png", missing, "--svg", locked});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "kavo-tool show: " + missing + ": no such file or folder\nkavo-tool show: " +
                         locked + ": permission denied\n");
  EXPECT_FALSE(fs::exists(locked));

  const ToolRun other =
      RunToolUnprivileged({"show", m_sgf, "--png", missing, "--svg", m_dir.File("open/board.svg")});
  EXPECT_EQ(other.status, 1);
  EXPECT_TRUE(fs::exists(m_dir.File("open/board.svg")));
}

// The pictures are drawn by a module beside the program; without it show says so and fails,
// and writes no picture.
TEST_F(ShowPicture, WithoutItsModuleNoPictureIsDrawnAndTheReasonIsNamed) {
  const std::string program = m_dir.File("bin/kavo-tool");
  fs::create_directories(m_dir.File("bin"));
  fs::copy_file(KAVO_TOOL_PATH, program);
  const std::string png = m_dir.File("board.png");
  const ToolRun run = RunToolAt(program, {"show", m_sgf, "--png", png});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with("kavo-tool show: pictures cannot be drawn: ")) << run.err;
  EXPECT_NE(run.err.find("kavo-pictures.so"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(png));

  fs::copy_file(fs::path(KAVO_TOOL_PATH).parent_path() / "kavo-pictures.so",
                m_dir.File("bin/kavo-pictures.so"));
  const ToolRun beside = RunToolAt(program, {"show", m_sgf, "--png", png});
  EXPECT_EQ(beside.status, 0) << beside.err;
  EXPECT_EQ(SizeOfPng(png), (PngSize{600, 654}));
}

// The picture options' own mistakes are usage errors, and nothing is drawn.
TEST_F(ShowPicture, MalformedPictureOptionsAreUsageErrors) {
  const std::string png = m_dir.File("board.png");
  for (const Words& args :
       {Words{"show", m_sgf, "--px", "900"}, Words{"show", m_sgf, "--png", png, "--px", "59"},
        Words{"show", m_sgf, "--png", png, "--px", "6001"},
        Words{"show", m_sgf, "--png", png, "--px", "wide"}, Words{"show", m_sgf, "--png", ""},
        Words{"show", m_sgf, "--svg", png, "--numbers", "some"}}) {
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, 2) << args.back();
    EXPECT_FALSE(fs::exists(png));
  }
}

// An input that cannot be read draws nothing.
TEST_F(ShowPicture, AnUnreadableInputWritesNoPicture) {
  const ToolRun run = RunTool({"show", m_dir.File("missing.kvo"), "--png", m_dir.File("b.png")});
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(fs::exists(m_dir.File("b.png")));
}

}  // namespace
