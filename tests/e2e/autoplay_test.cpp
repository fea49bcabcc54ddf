// The player bot through the real binary: on a fresh data folder it plays mission 1 to the end
// through the joystick, the save says mission 2, the run ends by itself with exit code 0, and the
// same seed plays the same game.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "engine/platform/files.h"
#include "game/data/record_json.h"
#include "game/data/user_data.h"

namespace {
namespace fs = std::filesystem;

class Autoplay : public ::testing::Test {
 protected:
  Autoplay()
      : folder(fs::temp_directory_path() / ("blastyard-autoplay-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~Autoplay() override { fs::remove_all(folder); }

  int Run(const std::string& arguments, const std::string& log) const {
    const std::string command = "'" BLASTYARD_BINARY "' --data-dir '" + (folder / "data").string() + "' " + arguments +
                                " > '" + (folder / log).string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Log(const std::string& log) const { return engine::ReadFile(folder / log).value_or(""); }
  int SavedMission() const {
    auto parsed = ParseRecord<UserData>(engine::ReadFile(folder / "data" / "data" / "USER_DATA.json").value_or(""));
    EXPECT_TRUE(parsed.record) << parsed.error;
    return parsed.record.value_or(UserData{}).level;
  }

  const fs::path folder;
};

// The bot's decisions and the mission line, without the times of day the other lines carry.
std::string Decisions(const std::string& log) {
  std::string lines;
  const std::regex decision("Autoplay : [^\\n]*");
  for (auto it = std::sregex_iterator(log.begin(), log.end(), decision); it != std::sregex_iterator(); ++it) {
    lines += it->str() + "\n";
  }
  return lines;
}

TEST_F(Autoplay, PlaysMissionOneToTheNextMissionAndEnds) {
  // The frame limit only guards against a bot that never finishes.
  ASSERT_EQ(Run("--headless --autoplay 1 --seed 1 --frames 60000", "first.txt"), 0) << Log("first.txt");
  const std::string log = Log("first.txt");
  std::smatch completed;
  ASSERT_TRUE(std::regex_search(log, completed, std::regex(R"(Autoplay : mission 1 completed in (\d+\.\d) s)"))) << log;
  EXPECT_GT(std::stod(completed[1]), 10.0);
  EXPECT_EQ(SavedMission(), 2);
  for (const char* step : {"TakeExplosives", "Plant", "Detonate", "TakeCollector", "Vacuum", "Sell", "NextMission"}) {
    EXPECT_NE(log.find(std::string("Autoplay : ") + step + " : "), std::string::npos) << step;
  }

  fs::remove_all(folder / "data");
  ASSERT_EQ(Run("--headless --autoplay 1 --seed 1 --frames 60000", "second.txt"), 0);
  EXPECT_EQ(Decisions(Log("second.txt")), Decisions(log));
}

TEST_F(Autoplay, ZeroPlaysOnUntilTheRunIsStopped) {
  ASSERT_EQ(Run("--headless --autoplay 0 --seed 1 --frames 2100", "log.txt"), 0);
  EXPECT_NE(Log("log.txt").find("Autoplay : TakeExplosives"), std::string::npos);
  EXPECT_EQ(SavedMission(), 1);
}

TEST_F(Autoplay, ANegativeCountIsRefused) {
  EXPECT_NE(Run("--headless --autoplay -1", "log.txt"), 0);
  EXPECT_EQ(Log("log.txt").find("Autoplay : "), std::string::npos);
}

}  // namespace
