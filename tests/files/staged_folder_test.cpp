#include "files/staged_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

const Bytes kGame{'g', 'a', 'm', 'e'};

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

class StagedFolderTest : public ::testing::Test {
 protected:
  TempDir dir;
};

// Only a name that nothing has yet, in a folder that exists, is staged: beside it, hidden and
// private.
TEST_F(StagedFolderTest, IsMadeHiddenAndPrivateBesideANewFolderOnly) {
  WriteBytes(dir.File("file"), kGame);
  fs::create_directories(dir.File("folder"));
  fs::create_symlink(dir.File("nowhere"), dir.File("dangling"));
  for (const std::string& taken :
       {dir.File("file"), dir.File("folder"), dir.File("folder/"), dir.File("dangling"),
        dir.File("missing/out"), dir.File("file/out"), dir.File("."), std::string("/")}) {
    EXPECT_FALSE(StagedFolder::Make(taken)) << taken;
  }
  EXPECT_EQ(dir.Names().size(), 3u);

  for (const std::string& out : {dir.File("out"), dir.File("out/"), dir.File("out//")}) {
    const std::optional<StagedFolder> staged = StagedFolder::Make(out);
    ASSERT_TRUE(staged) << out;
    const fs::path path(staged->Path());
    EXPECT_EQ(fs::canonical(path.parent_path()), fs::canonical(dir.Path())) << out;
    EXPECT_TRUE(path.filename().string().starts_with(".out.kavo-")) << path;
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(ModeOf(path.string()), 0700u);
    fs::remove(path);
  }
}

TEST_F(StagedFolderTest, TakesThePathsBelowTheFolderAndNoOther) {
  const std::optional<StagedFolder> staged = StagedFolder::Make(dir.File("out"));
  ASSERT_TRUE(staged);
  const std::string below = staged->Path() + "/";
  EXPECT_EQ(staged->Staged(dir.File("out/a.kvo")), below + "a.kvo");
  EXPECT_EQ(staged->Staged(dir.File("out/x/y/b.kvo")), below + "x/y/b.kvo");
  EXPECT_EQ(staged->Staged(dir.File("out/x/..y/b.kvo")), below + "x/..y/b.kvo");
  for (const std::string& other :
       {dir.File("out"), dir.File("out/"), dir.File("outer/a.kvo"), dir.File("a.kvo"),
        dir.File("out/../a.kvo"), dir.File("out/x/../../a.kvo"), dir.File("out/x/..")}) {
    EXPECT_EQ(staged->Staged(other), std::nullopt) << other;
  }
  // The folder as it was given, with a '/' or more after it.
  const std::optional<StagedFolder> slashes = StagedFolder::Make(dir.File("new//"));
  ASSERT_TRUE(slashes);
  EXPECT_EQ(slashes->Staged(dir.File("new//a.kvo")), slashes->Path() + "/a.kvo");
}

// The folder gets its name with the files in it and the mode that the umask gives a new folder;
// one that got nothing goes without a trace.
TEST_F(StagedFolderTest, FinishingNamesTheFolderWithTheUmasksModeOrRemovesItWhenEmpty) {
  const mode_t umaskBefore = umask(027);
  std::optional<StagedFolder> staged = StagedFolder::Make(dir.File("out"));
  umask(umaskBefore);
  ASSERT_TRUE(staged);
  FolderWriter writer;
  FileError error;
  ASSERT_TRUE(writer.WritePrivate(*staged->Staged(dir.File("out/x/a.kvo")), kGame, false, error));
  EXPECT_FALSE(fs::exists(dir.File("out")));
  ASSERT_TRUE(staged->Finish(error));
  EXPECT_EQ(ReadBytes(dir.File("out/x/a.kvo")), kGame);
  EXPECT_EQ(ModeOf(dir.File("out")), 0750u);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"out"});

  std::optional<StagedFolder> empty = StagedFolder::Make(dir.File("none"));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->Finish(error));
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"out"});
}

// Whatever took the name meanwhile, an empty folder too, is left as it is, and so are the
// files, where the failure says.
TEST_F(StagedFolderTest, FinishingNeverReplacesWhatTookTheNameMeanwhile) {
  for (const bool folder : {true, false}) {
    const std::string out = dir.File(folder ? "folder" : "file");
    std::optional<StagedFolder> staged = StagedFolder::Make(out);
    ASSERT_TRUE(staged);
    FolderWriter writer;
    FileError error;
    ASSERT_TRUE(writer.WritePrivate(*staged->Staged(out + "/a.kvo"), kGame, false, error));
    if (folder) {
      fs::create_directories(out);
    } else {
      WriteBytes(out, kGame);
    }
    EXPECT_FALSE(staged->Finish(error));
    EXPECT_EQ(error, FileError::System(EEXIST));
    if (folder) {
      EXPECT_TRUE(fs::is_empty(out));
    } else {
      EXPECT_EQ(ReadBytes(out), kGame);
    }
    EXPECT_EQ(ReadBytes(staged->Path() + "/a.kvo"), kGame);
  }
}

// In the private folder a file is written under its own name, and taken away again when it
// cannot be written whole.
TEST_F(StagedFolderTest, APrivateWriteLeavesAWholeFileOrNone) {
  FolderWriter writer;
  FileError error;
  const std::string file = dir.File("a/b/1.kvo");
  ASSERT_TRUE(writer.WritePrivate(file, kGame, false, error));
  EXPECT_EQ(ReadBytes(file), kGame);
  EXPECT_FALSE(writer.WritePrivate(file, Bytes{'x'}, false, error));
  EXPECT_EQ(error, FileError::System(EEXIST));
  EXPECT_TRUE(writer.WritePrivate(file, Bytes{'x'}, true, error));
  EXPECT_EQ(ReadBytes(file), Bytes{'x'});
  EXPECT_TRUE(writer.WritePrivate(dir.File("a/3.kvo"), kGame, true, error));
  EXPECT_EQ(ReadBytes(dir.File("a/3.kvo")), kGame);

  // A file size limit stops the write in the middle.
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 2;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = writer.WritePrivate(dir.File("a/b/2.kvo"), kGame, false, error);
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(error, FileError::System(EFBIG));
  EXPECT_FALSE(fs::exists(dir.File("a/b/2.kvo")));
}

// A living folder holds its lock, so that another run of the same folder leaves it alone; once
// it is gone without finishing (its process killed), the next one removes what it left.
TEST_F(StagedFolderTest, HoldsALockWhileItLivesAndTheNextRemovesItsFolderOnceFree) {
  std::optional<StagedFolder> first = StagedFolder::Make(dir.File("out"));
  ASSERT_TRUE(first);
  const std::string firstPath = first->Path();
  WriteBytes(firstPath + "/a.kvo", kGame);
  const int probe = open(firstPath.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(probe, 0);
  EXPECT_EQ(flock(probe, LOCK_EX | LOCK_NB), -1);
  EXPECT_EQ(errno, EWOULDBLOCK);

  std::optional<StagedFolder> second = StagedFolder::Make(dir.File("out"));
  ASSERT_TRUE(second);
  EXPECT_NE(second->Path(), firstPath);
  EXPECT_EQ(ReadBytes(firstPath + "/a.kvo"), kGame);

  // Moved, the folder keeps its lock; destroyed unfinished, it lets it go.
  StagedFolder moved = std::move(*first);
  first.reset();
  EXPECT_EQ(flock(probe, LOCK_EX | LOCK_NB), -1);
  { const StagedFolder gone = std::move(moved); }
  EXPECT_EQ(flock(probe, LOCK_EX | LOCK_NB), 0);
  close(probe);
  second.reset();
  const std::optional<StagedFolder> third = StagedFolder::Make(dir.File("out"));
  ASSERT_TRUE(third);
  EXPECT_FALSE(fs::exists(firstPath));
  EXPECT_EQ(dir.Names(), std::vector<std::string>{fs::path(third->Path()).filename().string()});
}

}  // namespace
