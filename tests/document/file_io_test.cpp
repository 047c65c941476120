/*
 * Checks how whole files are written and read, and which reason a failure reports. Each test works
 * in its own TempDir, builds files, links or folders there, calls the function and then looks at
 * the disk as well as at the result. The writes must leave no extra file behind, and the reads
 * must keep to their size limit and refuse what is not a regular file.
 */
#include "document/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

const Bytes kOld{'o', 'l', 'd'};
const Bytes kNew{'n', 'e', 'w', '!'};

// Counts the directory entries themselves, so a link adds one even when its target does not exist.
// A leftover temporary file would raise the count.
std::size_t FilesIn(const fs::path& folder) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class FileIoTest : public ::testing::Test {
 protected:
  TempDir dir;
};

TEST_F(FileIoTest, WithoutReplaceAnExistingPathIsLeftAloneAndNamedAsExisting) {
  const std::string file = dir.File("game.kvo");
  WriteBytes(file, kOld);
  const std::string link = dir.File("link.kvo");
  // The link's target does not exist. A check that followed the link would find nothing there and
  // go on to write.
  fs::create_symlink(dir.File("nowhere.kvo"), link);
  for (const std::string& path : {file, link}) {
    FileError error;
    EXPECT_FALSE(WriteFileAtomically(path, kNew, WriteOptions{.replace = false}, &error)) << path;
    EXPECT_EQ(error, FileError::System(EEXIST)) << path;
  }
  EXPECT_EQ(ReadBytes(file), kOld);
  // Shows that the refused write did not create the link's target either.
  EXPECT_FALSE(fs::exists(dir.File("nowhere.kvo")));
  EXPECT_EQ(FilesIn(dir.Path()), 2u);

  EXPECT_TRUE(WriteFileAtomically(dir.File("new.kvo"), kNew, WriteOptions{.replace = false}));
  EXPECT_EQ(ReadBytes(dir.File("new.kvo")), kNew);
}

// A replacement keeps the old file's mode and writes through a link to its target; no other
// file is left in the folder.
TEST_F(FileIoTest, AReplacementKeepsTheModeAndFollowsALink) {
  const std::string file = dir.File("game.kvo");
  WriteBytes(file, kOld);
  // The mode is set explicitly so that the process umask cannot decide the value expected below.
  chmod(file.c_str(), 0640);
  const std::string link = dir.File("link.kvo");
  fs::create_symlink(file, link);
  EXPECT_TRUE(WriteFileAtomically(link, kNew));
  EXPECT_EQ(ReadBytes(file), kNew);
  // The link must still be a link: renaming a new file over the link's own path would have
  // replaced it.
  EXPECT_TRUE(fs::is_symlink(link));
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permission, set-id and sticky bits.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(FilesIn(dir.Path()), 2u);
}

TEST_F(FileIoTest, FailuresCarryTheirReasons) {
  FileError error;
  // The parent folder "no" is missing, and the write does not create it.
  EXPECT_FALSE(WriteFileAtomically(dir.File("no/such.kvo"), kNew, {}, &error));
  EXPECT_EQ(DescribeFileError(error), "no such file or folder");
  fs::create_directories(dir.File("folder"));
  EXPECT_FALSE(WriteFileAtomically(dir.File("folder"), kNew, {}, &error));
  EXPECT_EQ(DescribeFileError(error), "is a folder");
  EXPECT_FALSE(WriteFileAtomically("/dev/null", kNew, {}, &error));
  EXPECT_EQ(DescribeFileError(error), "not a regular file");

  EXPECT_FALSE(ReadWholeFile(dir.File("folder"), 100, &error));
  EXPECT_EQ(DescribeFileError(error), "is a folder");
  EXPECT_FALSE(ReadWholeFile(dir.File("missing"), 100, &error));
  EXPECT_TRUE(error.IsNotFound());
}

TEST_F(FileIoTest, ARegularFileIsReadWholeUpToItsLimit) {
  const std::string file = dir.File("game.sgf");
  WriteBytes(file, Bytes(100, 'x'));
  FileError error;
  // The limit is inclusive: 100 bytes pass a limit of 100 and fail one of 99.
  EXPECT_EQ(ReadRegularFile(file, 100, error), Bytes(100, 'x'));
  EXPECT_EQ(ReadRegularFile(file, 99, error), std::nullopt);
  EXPECT_EQ(error.kind, FileError::Kind::TooLarge);
  EXPECT_EQ(error.limit, 99u);
  // This device never reaches an end, so it has to be refused by its type, not by its size.
  EXPECT_EQ(ReadRegularFile("/dev/zero", 100, error), std::nullopt);
  EXPECT_EQ(error.kind, FileError::Kind::NotRegularFile);
  // The limit is held in bytes: 64 << 20 is 67108864, which the text gives as 64 MB.
  EXPECT_EQ(DescribeFileError(FileError{FileError::Kind::TooLarge, 0, std::size_t{64} << 20}),
            "larger than 64 MB");
}

}  // namespace
