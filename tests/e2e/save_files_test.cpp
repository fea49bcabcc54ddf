#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/files.h"
#include "game/data/level_data.h"
#include "game/data/player_data.h"
#include "game/data/record_json.h"
#include "game/data/user_data.h"

namespace {
namespace fs = std::filesystem;

class SaveFiles : public ::testing::Test {
 protected:
  SaveFiles()
      : folder(fs::temp_directory_path() / ("blastyard-e2e-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~SaveFiles() override { fs::remove_all(folder); }

  // Runs the game headless for 5 frames on `folder`; its exit code.
  int Run(const std::string& extra = "", const std::string& environment = "") const {
    const std::string command = environment + " '" BLASTYARD_BINARY "' --headless --frames 5 --data-dir '" +
                                folder.string() + "' " + extra + " 2>'" + (folder / "log.txt").string() + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Read(const char* key) const {
    return engine::ReadFile(folder / "data" / (std::string(key) + ".json")).value_or("<missing>");
  }
  void Write(const char* key, const std::string& text) const {
    ASSERT_TRUE(engine::WriteFileAtomic(folder / "data" / (std::string(key) + ".json"), text));
  }

  fs::path folder;
};

TEST_F(SaveFiles, AFirstRunCreatesTheThreeRecordsWithDefaultsAndALaterRunKeepsThem) {
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Read("USER_DATA"), ToJson(UserData{}));
  EXPECT_EQ(Read("PLAYER_DATA"), ToJson(PlayerData{}));
  EXPECT_EQ(Read("LEVEL_DATA"), ToJson(LevelData{}));

  UserData progressed;
  progressed.level = 3;
  progressed.location = 3;
  progressed.music = false;
  Write("USER_DATA", ToJson(progressed));
  PlayerData rich;
  rich.money = 420;
  rich.moveSpeedLevel = 2;
  Write("PLAYER_DATA", ToJson(rich));
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Read("USER_DATA"), ToJson(progressed));
  EXPECT_EQ(Read("PLAYER_DATA"), ToJson(rich));
  EXPECT_EQ(Read("LEVEL_DATA"), ToJson(LevelData{}));
}

TEST_F(SaveFiles, ClearUserDataResetsTheThreeRecords) {
  UserData progressed;
  progressed.level = 5;
  Write("USER_DATA", ToJson(progressed));
  LevelData tutorialDone;
  tutorialDone.tutorial = 9;
  Write("LEVEL_DATA", ToJson(tutorialDone));
  ASSERT_EQ(Run("--clear-user-data"), 0);
  EXPECT_EQ(Read("USER_DATA"), ToJson(UserData{}));
  EXPECT_EQ(Read("LEVEL_DATA"), ToJson(LevelData{}));
}

TEST_F(SaveFiles, ADamagedRecordIsKeptAsideAndTheOthersAreLeftAsTheyWere) {
  UserData progressed;
  progressed.level = 7;
  const std::string user = ToJson(progressed);
  Write("USER_DATA", user);
  Write("PLAYER_DATA", R"({"money":12)");
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Read("USER_DATA"), user);
  EXPECT_EQ(Read("PLAYER_DATA"), ToJson(PlayerData{}));
  int keptAside = 0;
  for (const auto& entry : fs::directory_iterator(folder / "data")) {
    keptAside += entry.path().filename().string().starts_with("PLAYER_DATA.corrupt-");
  }
  EXPECT_EQ(keptAside, 1);
}

TEST_F(SaveFiles, ABrokenConfigurationStopsTheGameBeforeAnyRecordIsTouched) {
  fs::create_directories(folder / "no-assets");
  EXPECT_EQ(Run("", "BLASTYARD_ASSETS='" + (folder / "no-assets").string() + "'"), 1);
  EXPECT_FALSE(fs::exists(folder / "data"));
  EXPECT_NE(engine::ReadFile(folder / "log.txt").value_or("").find("game_config.json: cannot be read"),
            std::string::npos);
}

}  // namespace
