#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/file_writer.h"
#include "engine/platform/files.h"
#include "tests/engine/core/engine_fixture.h"
#include "tests/engine/test_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

class FileWriterTest : public testing::EngineTest {
 protected:
  FileWriterTest() : folder(testing::TestFolderPath("writer")) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    Log::ClearHistory();
  }
  ~FileWriterTest() override {
    FileWriter::Of(engine).WaitUntilIdle();
    fs::remove_all(folder);
  }

  // What a save point hands over: the record's file kept as its copy, then written anew, then a
  // file of its own that says this batch was done.
  std::unique_ptr<FileBatch> SavePoint(int serial) const {
    auto batch = std::make_unique<FileBatch>();
    batch->KeepCopy(folder / "record", folder / "record.previous");
    batch->Write(folder / "record") = std::to_string(serial);
    batch->Write(folder / ("done-" + std::to_string(serial))) = "done";
    return batch;
  }
  std::string Read(const std::string& name) const { return ReadFile(folder / name).value_or("<missing>"); }

  static constexpr int kSavePoints = 30;  // enough fsyncs that a wait returning early shows
  fs::path folder;
};

TEST_F(FileWriterTest, BatchesAreDoneOneAfterAnotherInTheOrderHandedOverAndAWaitReturnsWithAllOnDisk) {
  FileWriter& writer = FileWriter::Of(engine);
  std::vector<FileWriter::Ticket> tickets;
  for (int serial = 1; serial <= kSavePoints; ++serial) tickets.push_back(writer.Submit(SavePoint(serial)));
  writer.WaitUntilIdle();
  for (int serial = 1; serial <= kSavePoints; ++serial) {
    EXPECT_EQ(Read("done-" + std::to_string(serial)), "done") << "save point " << serial;
  }
  // Any other order, or two batches' steps mixed, would leave another pair.
  EXPECT_EQ(Read("record"), std::to_string(kSavePoints));
  EXPECT_EQ(Read("record.previous"), std::to_string(kSavePoints - 1));
  for (const FileWriter::Ticket ticket : tickets) {
    const std::unique_ptr<FileBatch> batch = writer.TakeBack(ticket);
    ASSERT_TRUE(batch);
    EXPECT_TRUE(batch->whole());
  }
  EXPECT_FALSE(writer.TakeBack(tickets.back())) << "a batch is given back once";
}

TEST_F(FileWriterTest, AFailingStepEndsItsBatchAndIsLoggedWhenTheBatchIsTakenBack) {
  FileWriter& writer = FileWriter::Of(engine);
  fs::create_directories(folder / "blocked" / "inside");  // a folder is never replaced by a file
  auto batch = std::make_unique<FileBatch>();
  batch->Write(folder / "first") = "1";
  batch->Write(folder / "blocked") = "2";
  batch->Write(folder / "third") = "3";
  const FileWriter::Ticket failing = writer.Submit(std::move(batch));
  const FileWriter::Ticket next = writer.Submit(SavePoint(1));

  const std::unique_ptr<FileBatch> back = writer.WaitAndTakeBack(failing);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->stepsDone(), 1u);
  EXPECT_FALSE(back->whole());
  EXPECT_EQ(Read("first"), "1");
  EXPECT_EQ(Read("third"), "<missing>") << "a step after the failing one ran";
  EXPECT_TRUE(Log::Contains(engine, "Files : WriteFileAtomic : cannot write " + (folder / "blocked").string()));
  EXPECT_TRUE(writer.WaitAndTakeBack(next)->whole()) << "a later batch is not held up by an earlier one's failure";
}

TEST_F(FileWriterTest, DestroyedWithBatchesHandedOverItDoesThemAllAndLogsWhatFailed) {
  {
    FileWriter writer;
    for (int serial = 1; serial <= kSavePoints; ++serial) writer.Submit(SavePoint(serial));
    auto failing = std::make_unique<FileBatch>();
    failing->Write(folder) = "a folder is never replaced";
    writer.Submit(std::move(failing));
  }
  EXPECT_EQ(Read("record"), std::to_string(kSavePoints));
  EXPECT_EQ(Read("record.previous"), std::to_string(kSavePoints - 1));
  EXPECT_EQ(Read("done-" + std::to_string(kSavePoints)), "done");
  EXPECT_TRUE(Log::Contains("Files : WriteFileAtomic : cannot write " + folder.string()));
}

}  // namespace
}  // namespace engine
