#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace blastyard::testing {

// A fixture whose every test gets a fresh folder of its own (the game's data folder, logs,
// pictures), removed when the test ends.
class ScratchFolderTest : public ::testing::Test {
 protected:
  explicit ScratchFolderTest(const std::string& kind)
      : folder(std::filesystem::temp_directory_path() /
               ("blastyard-" + kind + "-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~ScratchFolderTest() override { std::filesystem::remove_all(folder); }

  const std::filesystem::path folder;
};

}  // namespace blastyard::testing
