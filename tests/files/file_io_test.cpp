/*
 * Runs the whole-file readers and writers against real files in a temporary folder. The write
 * tests lay down files and links first, call the writer, then check the bytes, the mode bits and
 * the number of entries in the folder, since a leftover working file would raise that number.
 * Failures come back through a FileError, which is checked by its fields or by the text
 * DescribeFileError makes of it. The folder writer and reader tests make all their calls on one
 * object, because what it carries from one call to the next is under test.
 */
#include "files/file_io.h"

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

// The two contents differ in length as well as in bytes, so a file partly overwritten or not cut
// to its new size equals neither.
const Bytes kOld{'o', 'l', 'd'};
const Bytes kNew{'n', 'e', 'w', '!'};

// Counts the entries directly in the folder without descending. A symbolic link counts as one
// entry even when its target is missing, and a subfolder counts as one too.
std::size_t FilesIn(const fs::path& folder) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class FileIoTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the entry counts below start from that
  // test's own folder.
  TempDir dir;
};

TEST_F(FileIoTest, WithoutReplaceAnExistingPathIsLeftAloneAndNamedAsExisting) {
  const std::string file = dir.File("game.kvo");
  WriteBytes(file, kOld);
  const std::string link = dir.File("link.kvo");
  // The link's target does not exist. A check that follows links would find nothing here, yet the
  // name is taken, so the write must still fail with EEXIST and must not create the target.
  fs::create_symlink(dir.File("nowhere.kvo"), link);
  for (const std::string& path : {file, link}) {
    FileError error;
    EXPECT_FALSE(WriteFileAtomically(path, kNew, WriteOptions{.replace = false}, &error)) << path;
    EXPECT_EQ(error, FileError::System(EEXIST)) << path;
  }
  EXPECT_EQ(ReadBytes(file), kOld);
  EXPECT_FALSE(fs::exists(dir.File("nowhere.kvo")));
  // The two entries are game.kvo and link.kvo; a working file left by either refused write would
  // make it three.
  EXPECT_EQ(FilesIn(dir.Path()), 2u);

  EXPECT_TRUE(WriteFileAtomically(dir.File("new.kvo"), kNew, WriteOptions{.replace = false}));
  EXPECT_EQ(ReadBytes(dir.File("new.kvo")), kNew);
}

// A replacement keeps the old file's mode and writes through a link to its target; no other
// file is left in the folder.
TEST_F(FileIoTest, AReplacementKeepsTheModeAndFollowsALink) {
  const std::string file = dir.File("game.kvo");
  WriteBytes(file, kOld);
  // chmod is not subject to the umask, so the file has exactly 0640 before the write, whatever
  // umask the tests run under.
  chmod(file.c_str(), 0640);
  const std::string link = dir.File("link.kvo");
  fs::create_symlink(file, link);
  EXPECT_TRUE(WriteFileAtomically(link, kNew));
  EXPECT_EQ(ReadBytes(file), kNew);
  EXPECT_TRUE(fs::is_symlink(link));
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  // The mask drops the file type bits of st_mode and keeps the permissions with the setuid, setgid
  // and sticky bits.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(FilesIn(dir.Path()), 2u);
}

// A private file: a link at its path is replaced, not written through, and whatever the umask
// and the old file's mode, the new file may be read by its user alone.
TEST_F(FileIoTest, APrivateWriteReplacesALinkAndGetsItsOwnMode) {
  const std::string victim = dir.File("victim.kvo");
  WriteBytes(victim, kOld);
  // The mode is wide open so that one copied from the link's target would show up in the 0600
  // check below.
  chmod(victim.c_str(), 0666);
  const std::string link = dir.File("recovery.kvr");
  fs::create_symlink(victim, link);
  const WriteOptions options{.followLinks = false, .mode = 0600};
  ASSERT_TRUE(WriteFileAtomically(link, kNew, options));
  // The target's old bytes prove that the write did not go through the link; the next two checks
  // prove that a regular file took the link's place.
  EXPECT_EQ(ReadBytes(victim), kOld);
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(link), kNew);
  struct stat info {};
  ASSERT_EQ(stat(link.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);

  // A file of another mode at the path, and a new file, get the mode asked for too.
  chmod(link.c_str(), 0644);
  ASSERT_TRUE(WriteFileAtomically(link, kOld, options));
  ASSERT_TRUE(WriteFileAtomically(dir.File("new.kvr"), kOld, options));
  for (const std::string& path : {link, dir.File("new.kvr")}) {
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u) << path;
    EXPECT_EQ(ReadBytes(path), kOld) << path;
  }
  // The three entries are victim.kvo, recovery.kvr and new.kvr.
  EXPECT_EQ(FilesIn(dir.Path()), 3u);
}

TEST_F(FileIoTest, FailuresCarryTheirReasons) {
  FileError error;
  EXPECT_FALSE(WriteFileAtomically(dir.File("no/such.kvo"), kNew, {}, &error));
  EXPECT_EQ(DescribeFileError(error), "no such file or folder");
  fs::create_directories(dir.File("folder"));
  EXPECT_FALSE(WriteFileAtomically(dir.File("folder"), kNew, {}, &error));
  EXPECT_EQ(DescribeFileError(error), "is a folder");
  // A device exists and is no folder, so it needs a refusal of its own: a rename over it by a
  // privileged user would put a plain file in its place.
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
  // The limit is inclusive: 100 bytes pass with a limit of 100 and fail with 99, and the error
  // then carries the 99. ReadWholeFile treats its limit differently, returning the first 60 of the
  // 100 bytes instead of failing.
  EXPECT_EQ(ReadRegularFile(file, 100, error), Bytes(100, 'x'));
  EXPECT_EQ(ReadRegularFile(file, 99, error), std::nullopt);
  EXPECT_EQ(error.kind, FileError::Kind::TooLarge);
  EXPECT_EQ(error.limit, 99u);
  EXPECT_EQ(ReadWholeFile(file, 60, &error), Bytes(60, 'x'));
  // /dev/zero has no end, so reading until the end would not finish. On Linux, stat calls
  // /proc/self/status a regular file of size 0 although it has content, so the file type alone
  // does not give the expected answer.
  for (const char* other : {"/dev/zero", "/proc/self/status"}) {
    EXPECT_EQ(ReadRegularFile(other, 100, error), std::nullopt) << other;
    EXPECT_EQ(error.kind, FileError::Kind::NotRegularFile) << other;
    EXPECT_EQ(ReadWholeFile(other, 100, &error), std::nullopt) << other;
    EXPECT_EQ(error.kind, FileError::Kind::NotRegularFile) << other;
  }
  // 64 << 20 is 67108864 bytes, so the text counts a megabyte as 2^20 bytes.
  EXPECT_EQ(DescribeFileError(FileError{FileError::Kind::TooLarge, 0, std::size_t{64} << 20}),
            "larger than 64 MB");
}

// Files written one after another through the folder held open: folders on the way are made,
// an existing name is refused and left alone, a replacement keeps its mode, and a folder that
// is taken away and made again between two files gets the second one.
TEST_F(FileIoTest, AFolderWriterWritesWholeFilesIntoFoldersItMakes) {
  FolderWriter writer;
  FileError error;
  const std::string first = dir.File("out/a/b/1.kvo");
  EXPECT_TRUE(writer.Write(first, kNew, false, error));
  EXPECT_TRUE(writer.Write(dir.File("out/a/b/2.kvo"), kOld, false, error));
  // The same writer now has to leave out/a/b for another folder that does not exist yet.
  EXPECT_TRUE(writer.Write(dir.File("out/c/3.kvo"), kNew, false, error));
  EXPECT_EQ(ReadBytes(first), kNew);
  EXPECT_EQ(ReadBytes(dir.File("out/a/b/2.kvo")), kOld);
  EXPECT_EQ(ReadBytes(dir.File("out/c/3.kvo")), kNew);

  EXPECT_FALSE(writer.Write(first, kOld, false, error));
  EXPECT_EQ(error, FileError::System(EEXIST));
  EXPECT_EQ(ReadBytes(first), kNew);
  chmod(first.c_str(), 0640);
  EXPECT_TRUE(writer.Write(first, kOld, true, error));
  EXPECT_EQ(ReadBytes(first), kOld);
  struct stat info {};
  ASSERT_EQ(stat(first.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(FilesIn(dir.File("out/a/b")), 2u);

  // The path stays the same but the directory behind it is a new one, so a descriptor of the
  // removed directory would be of no use for this write.
  fs::remove_all(dir.File("out/c"));
  fs::create_directories(dir.File("out/c"));
  EXPECT_TRUE(writer.Write(dir.File("out/c/4.kvo"), kNew, false, error));
  EXPECT_EQ(ReadBytes(dir.File("out/c/4.kvo")), kNew);

  WriteBytes(dir.File("file"), kOld);
  EXPECT_FALSE(writer.Write(dir.File("file/5.kvo"), kNew, false, error));
  EXPECT_EQ(DescribeFileError(error), "a part of the path is not a folder");
  // Permission to replace covers files; a folder at the path is refused even with it.
  EXPECT_FALSE(writer.Write(dir.File("out"), kNew, true, error));
  EXPECT_EQ(DescribeFileError(error), "is a folder");
}

// Files read one after another through the folder held open fail as ReadRegularFile fails.
TEST_F(FileIoTest, AFolderReaderReadsAsReadRegularFileReads) {
  fs::create_directories(dir.File("in/sub"));
  WriteBytes(dir.File("in/1.sgf"), kOld);
  WriteBytes(dir.File("in/2.sgf"), kNew);
  WriteBytes(dir.File("in/sub/3.sgf"), Bytes(101, 'x'));
  FolderReader reader;
  FileError error;
  EXPECT_EQ(reader.Read(dir.File("in/1.sgf"), 100, error), kOld);
  EXPECT_EQ(reader.Read(dir.File("in/2.sgf"), 100, error), kNew);
  EXPECT_EQ(reader.Read(dir.File("in/sub/3.sgf"), 100, error), std::nullopt);
  EXPECT_EQ(error.kind, FileError::Kind::TooLarge);
  for (const std::string& path :
       {dir.File("in/missing.sgf"), dir.File("gone/1.sgf"), dir.File("in/1.sgf/"),
        dir.File("in/sub"), std::string("/dev/zero")}) {
    // The expected error comes from ReadRegularFile itself, not from a fixed text, so the two
    // readers are held to each other for a missing file, a missing folder, a slash after a file
    // name, a folder and a device.
    FileError expected;
    EXPECT_EQ(ReadRegularFile(path, 100, expected), std::nullopt) << path;
    EXPECT_EQ(reader.Read(path, 100, error), std::nullopt) << path;
    EXPECT_EQ(error, expected) << path;
  }
}

}  // namespace
