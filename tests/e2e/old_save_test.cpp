// A save an earlier build of the game left in the middle of mission 3 (old_save/data: made by
// commit e4d3ab3, the bot playing seed 0 headless and the run ending 115 s into the mission, with
// record files from before save points): today's binary loads it with nothing lost and plays on.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/files.h"
#include "game/data/level_data.h"
#include "game/data/player_data.h"
#include "game/data/record_json.h"
#include "game/data/user_data.h"
#include "tests/e2e/scratch_folder_test.h"

namespace {
namespace fs = std::filesystem;

const fs::path kOldSave = fs::path(BLASTYARD_OLD_SAVE_DIR);

template <class T>
T ReadRecord(const fs::path& file) {
  auto parsed = ParseRecord<T>(engine::ReadFile(file).value_or(""));
  EXPECT_TRUE(parsed.record) << file << ": " << parsed.error;
  return parsed.record.value_or(T{});
}

int RemovedPieces(const LevelJSON& level) {
  int count = 0;
  for (const DestructibleJSON& part : level.partial) {
    for (const int state : part.pieceStates) count += state;
  }
  for (const DestructibleJSON& part : level.absolute) count += part.destroyed;
  return count;
}

class OldSave : public blastyard::testing::ScratchFolderTest {
 protected:
  OldSave() : ScratchFolderTest("old-save") {
    fs::copy(kOldSave / "data", folder / "data", fs::copy_options::recursive);
  }

  int Run(const std::string& arguments) const {
    const std::string command = "'" BLASTYARD_BINARY "' --headless --seed 0 --data-dir '" + folder.string() + "' " +
                                arguments + " > '" + (folder / "log.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Log() const { return engine::ReadFile(folder / "log.txt").value_or(""); }
  template <class T>
  T Saved(const char* key) const {
    return ReadRecord<T>(folder / "data" / (std::string(key) + ".json"));
  }
  template <class T>
  static T Old(const char* key) {
    return ReadRecord<T>(kOldSave / "data" / (std::string(key) + ".json"));
  }
};

TEST_F(OldSave, LoadsWithTheMissionMoneyUpgradesPiecesAndItemsAsTheyWere) {
  const UserData oldUser = Old<UserData>(UserData::USER_DATA_KEY);
  const PlayerData oldPlayer = Old<PlayerData>(PlayerData::PLAYER_DATA_KEY);
  const LevelJSON oldLevel = Old<LevelData>(LevelData::LEVEL_DATA_KEY).level;
  ASSERT_EQ(oldUser.level, 3);
  ASSERT_GT(RemovedPieces(oldLevel), 0);
  ASSERT_FALSE(oldLevel.items.empty());

  // Two seconds without input: the game restores the mission and saves it again on the way out.
  ASSERT_EQ(Run("--frames 120"), 0) << Log();
  EXPECT_EQ(Log().find("not restored"), std::string::npos) << Log();
  const UserData user = Saved<UserData>(UserData::USER_DATA_KEY);
  const PlayerData player = Saved<PlayerData>(PlayerData::PLAYER_DATA_KEY);
  const LevelJSON level = Saved<LevelData>(LevelData::LEVEL_DATA_KEY).level;
  EXPECT_EQ(user.level, oldUser.level);
  EXPECT_EQ(user.location, oldUser.location);
  EXPECT_EQ(player.money, oldPlayer.money);
  EXPECT_EQ(player.moveSpeedLevel, oldPlayer.moveSpeedLevel);
  EXPECT_EQ(player.explosiveLevel, oldPlayer.explosiveLevel);
  EXPECT_EQ(player.explosiveCapacityLevel, oldPlayer.explosiveCapacityLevel);
  EXPECT_EQ(player.collectorCapacityLevel, oldPlayer.collectorCapacityLevel);
  EXPECT_EQ(level.id, oldLevel.id);
  ASSERT_EQ(level.partial.size(), oldLevel.partial.size());
  for (std::size_t i = 0; i < level.partial.size(); ++i) {
    EXPECT_EQ(level.partial[i].pieceStates, oldLevel.partial[i].pieceStates) << level.partial[i].id;
  }
  ASSERT_EQ(level.absolute.size(), oldLevel.absolute.size());
  for (std::size_t i = 0; i < level.absolute.size(); ++i) {
    EXPECT_EQ(level.absolute[i].destroyed, oldLevel.absolute[i].destroyed) << level.absolute[i].id;
  }
  EXPECT_EQ(level.items.size(), oldLevel.items.size()) << "the debris lying on the ground";
  EXPECT_EQ(level.sellObject.items.size(), oldLevel.sellObject.items.size()) << "the money at the sell point";
}

TEST_F(OldSave, PlaysOnToTheEndOfTheMission) {
  const PlayerData oldPlayer = Old<PlayerData>(PlayerData::PLAYER_DATA_KEY);
  ASSERT_EQ(Run("--autoplay 1 --frames 36000"), 0) << Log();
  EXPECT_NE(Log().find("Autoplay : mission 3 completed"), std::string::npos) << Log();
  EXPECT_EQ(Saved<UserData>(UserData::USER_DATA_KEY).level, 4);
  const PlayerData player = Saved<PlayerData>(PlayerData::PLAYER_DATA_KEY);
  const int upgradesOwned = player.moveSpeedLevel + player.explosiveLevel + player.explosiveCapacityLevel +
                            player.collectorCapacityLevel + 5 * player.explosiveGrade;
  const int upgradesBefore = oldPlayer.moveSpeedLevel + oldPlayer.explosiveLevel + oldPlayer.explosiveCapacityLevel +
                             oldPlayer.collectorCapacityLevel + 5 * oldPlayer.explosiveGrade;
  EXPECT_GE(upgradesOwned, upgradesBefore) << "upgrades are kept, and bought with what the mission paid";
}

}  // namespace
