#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::testing {

// A path of this process and test in the temporary folder ("blastyard-<kind>-<pid>-<test>"), so
// tests run side by side never share one. Nothing is made there.
inline std::filesystem::path TestFolderPath(std::string_view kind) {
  return std::filesystem::temp_directory_path() /
         ("blastyard-" + std::string(kind) + "-" + std::to_string(::getpid()) + "-" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

}  // namespace engine::testing
