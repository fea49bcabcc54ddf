// Stored upgrade levels as the player record holds them, through the real binary: levels outside
// their tables are brought into range for play and logged, and the record keeps what it held.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/files.h"
#include "game/data/player_data.h"
#include "game/data/record_json.h"
#include "tests/e2e/scratch_folder_test.h"

namespace {

namespace fs = std::filesystem;

class PlayerUpgrades : public blastyard::testing::ScratchFolderTest {
 protected:
  PlayerUpgrades() : ScratchFolderTest("e2e-upgrades") {}

  int Run() const {
    const std::string command = "'" BLASTYARD_BINARY "' --headless --level 1 --frames 60 --data-dir '" +
                                folder.string() + "' 2>'" + (folder / "log.txt").string() + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Log() const { return engine::ReadFile(folder / "log.txt").value_or(""); }
  fs::path PlayerFile() const { return folder / "data" / (std::string(PlayerData::PLAYER_DATA_KEY) + ".json"); }
};

TEST_F(PlayerUpgrades, LevelsBeyondOrBelowTheirTablesAreBroughtIntoRangeAndTheRecordKeepsThem) {
  PlayerData stored;
  stored.money = 40;
  stored.moveSpeedLevel = 99;
  stored.collectorCapacityLevel = -3;
  stored.explosiveLevel = 2;
  ASSERT_TRUE(engine::WriteFileAtomic(PlayerFile(), ToJson(stored)));

  ASSERT_EQ(Run(), 0) << Log();
  EXPECT_NE(Log().find("PlayerController : Initialize : "), std::string::npos) << Log();
  EXPECT_NE(Log().find("Speed level 99 is beyond its table"), std::string::npos) << Log();
  EXPECT_NE(Log().find("CollectorCapacity level -3 is negative, using 0"), std::string::npos) << Log();

  // Reads the file afresh: a save that wrote back the corrected level, such as 0 in place of -3,
  // would fail here.
  const auto after = ParseRecord<PlayerData>(engine::ReadFile(PlayerFile()).value_or(""));
  ASSERT_TRUE(after.record) << after.error;
  EXPECT_EQ(after.record->moveSpeedLevel, 99) << "what the player bought is not rewritten";
  EXPECT_EQ(after.record->collectorCapacityLevel, -3);
  EXPECT_EQ(after.record->explosiveLevel, 2);
  EXPECT_EQ(after.record->money, 40);
}

}  // namespace
