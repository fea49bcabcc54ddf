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
#include "tests/e2e/scratch_folder_test.h"

namespace {
namespace fs = std::filesystem;

class SaveFiles : public blastyard::testing::ScratchFolderTest {
 protected:
  SaveFiles() : ScratchFolderTest("e2e") {}

  // Runs the game headless on `folder` for long enough to load the game scene and build the
  // first level and play its intro (25 s of game time); its exit code.
  int Run(const std::string& extra = "", const std::string& environment = "") const {
    // The environment text stands before the quoted binary path, so the shell takes it as an
    // assignment for this command alone. `extra` is left unquoted so that it can hold several
    // arguments. The redirection empties log.txt at each run, so the log describes the latest run
    // only.
    const std::string command = environment + " '" BLASTYARD_BINARY "' --headless --frames 1500 --data-dir '" +
                                folder.string() + "' " + extra + " 2>'" + (folder / "log.txt").string() + "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code. The -1 for an abnormal end cannot equal
    // a real exit code, which lies in 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The fallback text is not JSON, so an absent file cannot pass for a record in a comparison.
  std::string Read(const char* key) const {
    return engine::ReadFile(folder / "data" / (std::string(key) + ".json")).value_or("<missing>");
  }
  // A parse failure is reported with EXPECT, as ASSERT cannot be used in a function that returns a
  // value. The caller then goes on with a default T, so later failures in the same test may only
  // follow from this one.
  template <class T>
  T Parse(const char* key) const {
    auto parsed = ParseRecord<T>(Read(key));
    EXPECT_TRUE(parsed.record) << key << ": " << parsed.error;
    return parsed.record.value_or(T{});
  }
  // A failed ASSERT leaves only this function; the calling test is marked failed but carries on.
  // Some tests write before the first run, when the fixture has made only `folder`, so the write
  // also has to create data/.
  void Write(const char* key, const std::string& text) const {
    ASSERT_TRUE(engine::WriteFileAtomic(folder / "data" / (std::string(key) + ".json"), text));
  }
};

TEST_F(SaveFiles, AFirstRunCreatesTheThreeRecordsWithTheFirstMissionAndALaterRunKeepsThem) {
  ASSERT_EQ(Run(), 0);
  const UserData user = Parse<UserData>("USER_DATA");
  EXPECT_EQ(user.level, 1);
  EXPECT_EQ(user.location, 1);
  EXPECT_EQ(user.attempt, 1) << "the first start of mission 1 is counted";
  EXPECT_EQ(Parse<PlayerData>("PLAYER_DATA").money, 0);
  const LevelData level = Parse<LevelData>("LEVEL_DATA");
  EXPECT_EQ(level.level.id, "level_1");
  ASSERT_FALSE(level.level.partial.empty());
  EXPECT_FALSE(level.level.partial[0].pieceStates.empty());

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
  const UserData kept = Parse<UserData>("USER_DATA");
  EXPECT_EQ(kept.level, 3);
  EXPECT_EQ(kept.location, 3);
  EXPECT_FALSE(kept.music);
  EXPECT_EQ(kept.attempt, 1) << "the saved state is of mission 1, so mission 3 starts afresh";
  PlayerData after = Parse<PlayerData>("PLAYER_DATA");
  after.savePoint = {};
  EXPECT_EQ(ToJson(after), ToJson(rich));
  EXPECT_EQ(Parse<LevelData>("LEVEL_DATA").level.id, "level_3");
}

TEST_F(SaveFiles, ClearUserDataResetsTheThreeRecords) {
  UserData progressed;
  progressed.level = 5;
  Write("USER_DATA", ToJson(progressed));
  LevelData tutorialDone;
  tutorialDone.tutorial = 9;
  Write("LEVEL_DATA", ToJson(tutorialDone));
  ASSERT_EQ(Run("--clear-user-data"), 0);
  EXPECT_EQ(Parse<UserData>("USER_DATA").level, 1);
  EXPECT_EQ(Parse<LevelData>("LEVEL_DATA").tutorial, 0);
  EXPECT_EQ(Parse<LevelData>("LEVEL_DATA").level.id, "level_1");
}

TEST_F(SaveFiles, ADamagedRecordIsKeptAsideAndTheOthersAreLeftAsTheyWere) {
  UserData progressed;
  progressed.level = 7;
  const std::string user = ToJson(progressed);
  Write("USER_DATA", user);
  Write("PLAYER_DATA", R"({"money":12)");
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Parse<UserData>("USER_DATA").level, 7);
  EXPECT_EQ(Parse<PlayerData>("PLAYER_DATA").money, 0);
  int keptAside = 0;
  for (const auto& entry : fs::directory_iterator(folder / "data")) {
    keptAside += entry.path().filename().string().starts_with("PLAYER_DATA.corrupt-");
  }
  EXPECT_EQ(keptAside, 1);
}

TEST_F(SaveFiles, ABrokenConfigurationStopsTheGameBeforeAnyRecordIsTouched) {
  // The font is there: without it the game stops before it reads any configuration.
  fs::create_directories(folder / "no-config");
  fs::copy(fs::path(std::getenv("BLASTYARD_ASSETS")) / "fonts", folder / "no-config" / "fonts");
  EXPECT_EQ(Run("", "BLASTYARD_ASSETS='" + (folder / "no-config").string() + "'"), 1);
  EXPECT_FALSE(fs::exists(folder / "data"));
  EXPECT_NE(engine::ReadFile(folder / "log.txt").value_or("").find("game_config.json: cannot be read"),
            std::string::npos);
}

class StopSignal : public SaveFiles, public ::testing::WithParamInterface<const char*> {};

TEST_P(StopSignal, EndsAnOpenEndedRunAndTheGameSavesOnTheWayOut) {
  // No --frames: only the signal ends this run. Ignoring it would leave the run to the KILL 30 s later.
  const std::string command = std::string("timeout --preserve-status -s ") + GetParam() +
                              " -k 30 6 '" BLASTYARD_BINARY "' --headless --data-dir '" + folder.string() + "' 2>'" +
                              (folder / "log.txt").string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << engine::ReadFile(folder / "log.txt").value_or("");
  EXPECT_EQ(Parse<UserData>("USER_DATA").attempt, 1) << "the mission started and was saved";
  EXPECT_EQ(Parse<LevelData>("LEVEL_DATA").level.id, "level_1");
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal, ::testing::Values("TERM", "INT", "HUP"));

TEST_F(SaveFiles, ARunThatCannotSaveSaysSoAtStartAndEndsWithAFailure) {
  // A file where the data folder should be.
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "game", "not a folder"));
  const std::string command = "'" BLASTYARD_BINARY "' --headless --frames 300 --data-dir '" +
                              (folder / "game").string() + "' 2>'" + (folder / "log.txt").string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string log = engine::ReadFile(folder / "log.txt").value_or("");
  EXPECT_NE(log.find("this run saves nothing"), std::string::npos) << log;
  EXPECT_NE(log.find("this run's progress is not saved"), std::string::npos) << log;
  EXPECT_EQ(engine::ReadFile(folder / "game").value_or(""), "not a folder");
}

}  // namespace
