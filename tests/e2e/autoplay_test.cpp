// The player bot through the real binary: on a fresh data folder it plays mission 1 to the end
// through the joystick, the save says mission 2, the run ends by itself with exit code 0, and the
// same seed plays the same game.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "game/data/level_data.h"
#include "game/data/player_data.h"
#include "game/data/record_json.h"
#include "game/data/user_data.h"
#include "tests/e2e/scratch_folder_test.h"

namespace {
namespace fs = std::filesystem;

class Autoplay : public blastyard::testing::ScratchFolderTest {
 protected:
  Autoplay() : ScratchFolderTest("autoplay") {}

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

// A first session through every mission: the intro, mission 1, an upgrade bought at the upgrades
// station through its screen, mission 2 (whose upgrades station must be bought first) and the
// three after it, and the run ends by itself.
TEST_F(Autoplay, AFirstSessionPlaysEveryMissionAndBuysUpgrades) {
  ASSERT_EQ(Run("--headless --autoplay 5 --seed 1 --frames 250000", "log.txt"), 0) << Log("log.txt");
  const std::string log = Log("log.txt");
  const std::regex completed(R"(Autoplay : mission (\d) completed in (\d+\.\d) s)");
  std::vector<int> missions;
  for (auto it = std::sregex_iterator(log.begin(), log.end(), completed); it != std::sregex_iterator(); ++it) {
    missions.push_back(std::stoi((*it)[1]));
    EXPECT_GT(std::stod((*it)[2]), 10.0);
  }
  EXPECT_EQ(missions, (std::vector<int>{1, 2, 3, 4, 5})) << Decisions(log);
  std::smatch bought;
  ASSERT_TRUE(std::regex_search(log, bought, std::regex(R"(Autoplay : BuyUpgrade : bought (\w+))"))) << Decisions(log);
  EXPECT_LT(log.find("Autoplay : BuyUpgrade : bought"), log.find("Autoplay : mission 1 completed"))
      << "bought in mission 1";

  EXPECT_EQ(SavedMission(), 6);
  const auto player =
      ParseRecord<PlayerData>(engine::ReadFile(folder / "data" / "data" / "PLAYER_DATA.json").value_or(""));
  ASSERT_TRUE(player.record) << player.error;
  const std::map<std::string, int> levels = {
      {"Speed", player.record->moveSpeedLevel},
      {"ExplosionCapacity", player.record->explosiveCapacityLevel},
      {"CollectorCapacity", player.record->collectorCapacityLevel},
      {"ExplosionPower", player.record->explosiveLevel + 5 * player.record->explosiveGrade},
      {"CollectorPower", player.record->collectorLevel + 5 * player.record->collectorGrade}};
  ASSERT_TRUE(levels.count(bought[1])) << bought[1];
  EXPECT_GT(levels.at(bought[1]), 0) << "the record holds the upgrade bought first";
  const auto level =
      ParseRecord<LevelData>(engine::ReadFile(folder / "data" / "data" / "LEVEL_DATA.json").value_or(""));
  ASSERT_TRUE(level.record) << level.error;
  EXPECT_EQ(level.record->level.id.rfind("level_", 0), 0u) << level.record->level.id;
}

// With the default seed mission 3 once threw its debris over the back fence and the bot went after
// it for good.
TEST_F(Autoplay, TheDefaultSeedPlaysMissionThreeToItsEnd) {
  ASSERT_EQ(Run("--headless --autoplay 3 --frames 150000", "log.txt"), 0) << Log("log.txt");
  const std::string log = Log("log.txt");
  for (int mission = 1; mission <= 3; ++mission) {
    EXPECT_TRUE(std::regex_search(log, std::regex("Autoplay : mission " + std::to_string(mission) + " completed in")))
        << mission << "\n"
        << Decisions(log);
  }
  EXPECT_EQ(SavedMission(), 4);
}

// A developer's jump into a mission: the bot's mission line names the mission the HUD shows.
TEST_F(Autoplay, WithALevelChosenTheMissionLineNamesThatMission) {
  ASSERT_EQ(Run("--headless --level 2 --autoplay 1 --seed 1 --frames 60000", "log.txt"), 0) << Log("log.txt");
  EXPECT_TRUE(std::regex_search(Log("log.txt"), std::regex(R"(Autoplay : mission 2 completed in \d+\.\d s)")))
      << Decisions(Log("log.txt"));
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
