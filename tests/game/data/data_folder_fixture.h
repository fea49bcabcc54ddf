#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/platform/file_writer.h"
#include "engine/platform/files.h"
#include "tests/engine/core/engine_fixture.h"

namespace blastyard::testing {

// A fresh engine and an empty persistent data folder per test.
class DataFolderTest : public engine::testing::EngineTest {
 protected:
  DataFolderTest() : folder(std::filesystem::temp_directory_path() / FolderName()) {
    std::filesystem::remove_all(folder);
    engine::SetPersistentDataPath(folder);
    engine::Log::ClearHistory();
  }
  ~DataFolderTest() override {
    WritesDone();
    std::filesystem::remove_all(folder);
  }

  // Returns once the engine's file writer has written everything handed to it: the files then hold
  // what the game has saved so far.
  void WritesDone() {
    if (engine::FileWriter* writer = engine.FindService<engine::FileWriter>()) writer->WaitUntilIdle();
  }

  std::filesystem::path DataFile(const std::string& key) const { return folder / "data" / (key + ".json"); }
  // A record file as the saves so far leave it.
  std::string Read(const std::string& key) {
    WritesDone();
    return engine::ReadFile(DataFile(key)).value_or("<missing>");
  }
  void Write(const std::string& key, const std::string& text) const {
    ASSERT_TRUE(engine::WriteFileAtomic(DataFile(key), text));
  }

  std::filesystem::path folder;

 private:
  // One folder, not a nest of them: parameterised tests carry slashes in their names.
  static std::string FolderName() {
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        "blastyard-data-" + std::to_string(::getpid()) + "-" + test.test_suite_name() + "-" + test.name();
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
  }
};

}  // namespace blastyard::testing
