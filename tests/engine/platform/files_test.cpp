#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "tests/engine/test_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  FilesTest() : folder(testing::TestFolderPath("files")) {
    Log::SetEcho(false);
    fs::remove_all(folder);
  }
  ~FilesTest() override { fs::remove_all(folder); }
  fs::path folder;
};

TEST_F(FilesTest, AtomicWriteCreatesFoldersReplacesWholeAndLeavesNoTemporaries) {
  const fs::path file = folder / "data" / "USER.json";
  ASSERT_TRUE(WriteFileAtomic(file, "first"));
  ASSERT_TRUE(WriteFileAtomic(file, "second, longer"));
  EXPECT_EQ(ReadFile(file).value(), "second, longer");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(file.parent_path())) ++entries;
  // Only USER.json may remain; a leftover temporary beside it would make 2.
  EXPECT_EQ(entries, 1);
}

TEST_F(FilesTest, FailedRenameReportsFailureAndLeavesNoTemporary) {
  // A folder in the way of the file makes the final rename fail, even for root.
  const fs::path blocked = folder / "blocked";
  fs::create_directories(blocked / "inside");
  EXPECT_FALSE(WriteFileAtomic(blocked, "new"));
  EXPECT_TRUE(fs::is_directory(blocked / "inside"));
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++entries;
  // The blocked folder is the single entry, so the new text's temporary was removed when the
  // rename failed.
  EXPECT_EQ(entries, 1);
  EXPECT_TRUE(Log::Contains("cannot write"));
}

TEST_F(FilesTest, MissingFileReadsAsNothingAndAppendAddsLines) {
  EXPECT_FALSE(ReadFile(folder / "absent").has_value());
  // The constructor removed the folder, so the first append has to create it along with the file.
  ASSERT_TRUE(AppendLine(folder / "log.jsonl", R"({"a":1})"));
  ASSERT_TRUE(AppendLine(folder / "log.jsonl", R"({"a":2})"));
  EXPECT_EQ(ReadFile(folder / "log.jsonl").value(), "{\"a\":1}\n{\"a\":2}\n");
}

TEST_F(FilesTest, CheckedReadRefusesWhatIsNotARegularFileAndWhatIsTooLarge) {
  fs::create_directories(folder);
  const fs::path fifo = folder / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  ASSERT_TRUE(WriteFileAtomic(folder / "big", std::string(100, 'x')));
  ASSERT_TRUE(WriteFileAtomic(folder / "small", "ok"));
  fs::create_symlink(folder / "small", folder / "link");
  struct Case {
    fs::path path;
    std::size_t limit;
    ReadStatus status;
  };
  const Case cases[] = {
      {folder / "small", 10, ReadStatus::Ok},       {folder / "link", 10, ReadStatus::Ok},
      {folder / "absent", 10, ReadStatus::Missing}, {folder / "absent" / "deeper", 10, ReadStatus::Missing},
      {folder, 10, ReadStatus::NotRegular},         {fifo, 10, ReadStatus::NotRegular},
      {"/dev/zero", 10, ReadStatus::NotRegular},    {folder / "big", 99, ReadStatus::TooLarge},
      {folder / "big", 100, ReadStatus::Ok},
  };
  for (const Case& c : cases) {
    const FileRead read = ReadRegularFile(c.path, c.limit);
    EXPECT_EQ(read.status, c.status) << c.path;
    EXPECT_EQ(read.reason.empty(), c.status == ReadStatus::Ok || c.status == ReadStatus::Missing) << c.path;
  }
  EXPECT_EQ(ReadFile(folder / "link").value(), "ok");
  EXPECT_FALSE(ReadFile(fifo).has_value());
}

TEST(DataPathTest, ExplicitChoiceThenEnvironmentThenXdgThenHome) {
  SetDataFolderNaming({.variable = "BLASTYARD_DATA_DIR", .name = "blastyard"});
  ::setenv("BLASTYARD_DATA_DIR", "/tmp/by-env", 1);
  ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  ::setenv("HOME", "/tmp/home", 1);
  EXPECT_EQ(ResolvePersistentDataPath(fs::path("/tmp/chosen")), "/tmp/chosen");
  EXPECT_EQ(ResolvePersistentDataPath(std::nullopt), "/tmp/by-env");
  ::unsetenv("BLASTYARD_DATA_DIR");
  EXPECT_EQ(ResolvePersistentDataPath(std::nullopt), "/tmp/xdg/blastyard");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(ResolvePersistentDataPath(std::nullopt), "/tmp/home/.local/share/blastyard");
}

}  // namespace
}  // namespace engine
