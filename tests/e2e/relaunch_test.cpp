// Relaunching the real binary at each stage of a mission, headless, on temporary data folders: the
// game comes back where the player left it. The bot (--autoplay, always with the same seed) plays
// the missions; a run that stops after a number of frames ends like a player leaving the game.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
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

// A headless frame is 1/60 s of game time.
int FramesAt(double seconds) { return static_cast<int>(std::lround(seconds * 60)); }

class Relaunch : public blastyard::testing::ScratchFolderTest {
 protected:
  Relaunch() : ScratchFolderTest("relaunch") {}

  // Runs the game headless on the test's data folder; its exit code. The log is kept for Log().
  int Run(const std::string& arguments, const std::string& environment = "") const {
    const std::string command = environment + " '" BLASTYARD_BINARY "' --headless --seed 1 --data-dir '" +
                                folder.string() + "' " + arguments + " > '" + (folder / "log.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Log() const { return engine::ReadFile(folder / "log.txt").value_or(""); }
  fs::path RecordFile(const char* key) const { return folder / "data" / (std::string(key) + ".json"); }
  template <class T>
  T Record(const char* key) const {
    auto parsed = ParseRecord<T>(engine::ReadFile(RecordFile(key)).value_or(""));
    EXPECT_TRUE(parsed.record) << key << ": " << parsed.error;
    return parsed.record.value_or(T{});
  }
  UserData User() const { return Record<UserData>(UserData::USER_DATA_KEY); }
  PlayerData Player() const { return Record<PlayerData>(PlayerData::PLAYER_DATA_KEY); }
  // A record's members without the save point it was written in.
  static std::string Unstamped(PlayerData record) {
    record.savePoint = {};
    return ToJson(record);
  }
  LevelJSON SavedLevel() const { return Record<LevelData>(LevelData::LEVEL_DATA_KEY).level; }
  // The level starts the analytics stand-in recorded.
  int LevelStarts() const {
    const std::string log = engine::ReadFile(folder / "analytics.jsonl").value_or("");
    int count = 0;
    for (std::size_t at = log.find(R"("kind":"level_started")"); at != std::string::npos;
         at = log.find(R"("kind":"level_started")", at + 1)) {
      ++count;
    }
    return count;
  }
};

int Destroyed(const LevelJSON& level) {
  int count = 0;
  for (const DestructibleJSON& part : level.partial) {
    for (const int state : part.pieceStates) count += state;
  }
  for (const DestructibleJSON& part : level.absolute) count += part.destroyed;
  return count;
}

// When the bot took each decision of mission 1, in seconds after it got control (first time only).
std::map<std::string, double> DecisionTimes(const std::string& log) {
  std::map<std::string, double> times;
  const std::regex decision(R"(Autoplay : (\w+) : [^\n]* \(at (\d+\.\d) s\))");
  for (auto it = std::sregex_iterator(log.begin(), log.end(), decision); it != std::sregex_iterator(); ++it) {
    times.emplace((*it)[1], std::stod((*it)[2]));
  }
  return times;
}

TEST_F(Relaunch, LeavingDuringTheIntroSavesNoMissionAndTheIntroPlaysAgain) {
  // The intro lasts longer than ten seconds; until it ends the mission has not started.
  ASSERT_EQ(Run("--frames 600"), 0) << Log();
  EXPECT_TRUE(SavedLevel().id.empty()) << "nothing of the level is saved during its intro";
  EXPECT_EQ(User().attempt, 0);
  EXPECT_EQ(LevelStarts(), 0);

  ASSERT_EQ(Run("--frames 600"), 0) << Log();
  EXPECT_TRUE(SavedLevel().id.empty()) << "the relaunch plays the intro from its start";

  ASSERT_EQ(Run("--frames 1500"), 0) << Log();
  const LevelJSON saved = SavedLevel();
  EXPECT_EQ(saved.id, "level_1");
  EXPECT_EQ(saved.intro, 1);
  EXPECT_EQ(Destroyed(saved), 0);
  EXPECT_EQ(User().attempt, 1);
  EXPECT_EQ(LevelStarts(), 1) << "the interrupted intros counted no start";
}

// Mission 1 played by the bot from its first frame (--level skips the intro), so the decision times
// of one whole run say at which frame each stage of a second run is reached.
class RelaunchMidMission : public Relaunch {
 protected:
  static void SetUpTestSuite() {
    const fs::path scratch =
        fs::temp_directory_path() / ("blastyard-relaunch-" + std::to_string(::getpid()) + "-times");
    const std::string command = "'" BLASTYARD_BINARY
                                "' --headless --seed 1 --level 1 --autoplay 1 --frames 60000 --data-dir '" +
                                scratch.string() + "' > '" + (scratch / "log.txt").string() + "' 2>&1";
    fs::create_directories(scratch);
    EXPECT_EQ(std::system(command.c_str()), 0);
    missionLog = new std::string(engine::ReadFile(scratch / "log.txt").value_or(""));
    fs::remove_all(scratch);
  }
  static void TearDownTestSuite() { delete missionLog; }

  // The frame a little after the bot's first decision `name`; fails the test when it never took it.
  static int FrameAfter(const char* name, double seconds) {
    const auto times = DecisionTimes(*missionLog);
    const auto found = times.find(name);
    EXPECT_NE(found, times.end()) << name << " is not among the decisions:\n" << *missionLog;
    return found == times.end() ? 0 : FramesAt(found->second + seconds);
  }

  static std::string* missionLog;
};
std::string* RelaunchMidMission::missionLog = nullptr;

TEST_F(RelaunchMidMission, AHalfDemolishedMissionComesBackWithItsPiecesDebrisAndSellPointMoney) {
  // Soon after the bot goes back to vacuuming, pieces are gone, debris lies about and the money of
  // the first sale waits at the sell point.
  const int stop = FrameAfter("Sell", 0) + FramesAt(5);
  ASSERT_EQ(Run("--level 1 --autoplay 0 --frames " + std::to_string(stop)), 0) << Log();
  const LevelJSON left = SavedLevel();
  const PlayerData player = Player();
  const UserData user = User();
  ASSERT_GT(Destroyed(left), 0) << Log();
  ASSERT_FALSE(left.items.empty()) << "debris on the ground";
  ASSERT_FALSE(left.sellObject.items.empty()) << "money at the sell point";
  EXPECT_EQ(left.outro, 0);

  // A plain relaunch: the saved intro is not played again, so the level is in play (and saved on
  // leaving) from its first frames.
  ASSERT_EQ(Run("--frames 30"), 0) << Log();
  ASSERT_NE(Log().find("GameCore : SaveLevel"), std::string::npos) << Log();
  EXPECT_EQ(Log().find("does not fit"), std::string::npos) << Log();
  const LevelJSON back = SavedLevel();
  EXPECT_EQ(back.id, left.id);
  EXPECT_EQ(back.intro, left.intro);
  EXPECT_EQ(back.outro, left.outro);
  for (std::size_t i = 0; i < std::min(back.partial.size(), left.partial.size()); ++i) {
    EXPECT_EQ(back.partial[i].pieceStates, left.partial[i].pieceStates) << left.partial[i].id;
  }
  EXPECT_EQ(back.partial.size(), left.partial.size());
  ASSERT_EQ(back.absolute.size(), left.absolute.size());
  for (std::size_t i = 0; i < left.absolute.size(); ++i)
    EXPECT_EQ(back.absolute[i].destroyed, left.absolute[i].destroyed) << i;
  ASSERT_EQ(back.items.size(), left.items.size());
  for (std::size_t i = 0; i < left.items.size(); ++i) {
    EXPECT_EQ(back.items[i].type, left.items[i].type) << i;
    EXPECT_NEAR(back.items[i].x, left.items[i].x, 1e-3f) << i;
    EXPECT_NEAR(back.items[i].y, left.items[i].y, 1e-3f) << i;
    EXPECT_NEAR(back.items[i].z, left.items[i].z, 1e-3f) << i;
  }
  ASSERT_EQ(back.sellObject.items.size(), left.sellObject.items.size());
  for (std::size_t i = 0; i < left.sellObject.items.size(); ++i) {
    EXPECT_EQ(back.sellObject.items[i].type, left.sellObject.items[i].type) << i;
    EXPECT_EQ(back.sellObject.items[i].value, left.sellObject.items[i].value) << i;
  }
  EXPECT_EQ(Unstamped(Player()), Unstamped(player)) << "money and resource counters as they were";
  EXPECT_EQ(User().attempt, user.attempt) << "a resumed mission is not a new attempt";
  EXPECT_EQ(LevelStarts(), 1);
}

TEST_F(RelaunchMidMission, AMissionLeftDuringItsOutroComesBackWithTheNextMissionStationOpen) {
  // The bot heads for the next-mission station as soon as the outro has opened it.
  const int stop = FrameAfter("NextMission", 0.2);
  ASSERT_EQ(Run("--level 1 --autoplay 0 --frames " + std::to_string(stop)), 0) << Log();
  ASSERT_EQ(SavedLevel().outro, 1) << Log();
  ASSERT_EQ(User().level, 1);

  // The relaunched bot finds nothing left to blow up and takes the station at once.
  ASSERT_EQ(Run("--autoplay 1 --frames 3000"), 0) << Log();
  const std::string log = Log();
  const auto times = DecisionTimes(log);
  ASSERT_FALSE(times.empty()) << log;
  EXPECT_EQ(times.count("Detonate"), 0u) << log;
  std::smatch completed;
  ASSERT_TRUE(std::regex_search(log, completed, std::regex(R"(Autoplay : mission 1 completed in (\d+\.\d) s)"))) << log;
  EXPECT_LT(std::stod(completed[1]), 15.0) << log;
  EXPECT_EQ(User().level, 2);
}

TEST_F(Relaunch, AfterAMissionChangeTheNextMissionStartsWholeAndClearingTheUserDataStartsOver) {
  // The run ends right after the mission change, while the car drives off with mission 1's wreck.
  ASSERT_EQ(Run("--autoplay 1 --frames 60000"), 0) << Log();
  ASSERT_EQ(User().level, 2) << Log();
  ASSERT_EQ(User().location, 2);
  const PlayerData earned = Player();

  ASSERT_EQ(Run("--frames 1500"), 0) << Log();
  EXPECT_NE(Log().find("GameCore : LoadLevel : level_2.json"), std::string::npos) << Log();
  const LevelJSON second = SavedLevel();
  EXPECT_EQ(second.id, "level_2");
  EXPECT_EQ(Destroyed(second), 0) << "mission 2 starts whole, with nothing of mission 1 in it";
  EXPECT_TRUE(second.items.empty());
  EXPECT_TRUE(second.sellObject.items.empty());
  EXPECT_EQ(second.outro, 0);
  EXPECT_EQ(second.intro, 1) << "mission 2 opened with its intro";
  EXPECT_EQ(User().level, 2);
  EXPECT_GT(Player().money, 0) << "the money of mission 1 is kept";
  EXPECT_EQ(Player().moveSpeedLevel, earned.moveSpeedLevel);
  EXPECT_EQ(LevelStarts(), 2);

  // Starting over resets the three records and leaves the preferences alone.
  const std::string preferences = R"({"note":"kept"})";
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "prefs.json", preferences));
  ASSERT_EQ(Run("--clear-user-data --frames 600"), 0) << Log();
  EXPECT_EQ(engine::ReadFile(folder / "prefs.json").value_or(""), preferences);
  EXPECT_EQ(User().level, 1);
  EXPECT_EQ(User().location, 1);
  EXPECT_EQ(Unstamped(Player()), Unstamped(PlayerData{}));
  EXPECT_EQ(Record<LevelData>(LevelData::LEVEL_DATA_KEY).tutorial, 0);
  EXPECT_TRUE(SavedLevel().id.empty()) << "mission 1 begins again with its intro";
  EXPECT_NE(Log().find("GameCore : LoadLevel : level_1.json"), std::string::npos) << Log();
}

TEST_F(Relaunch, AWrongMemberInALevelOrConfigurationFileStopsTheGameAndLeavesTheRecordsAsTheyWere) {
  ASSERT_EQ(Run("--level 2 --frames 60"), 0) << Log();
  UserData user = User();
  user.level = 4;
  user.location = 2;
  ASSERT_TRUE(engine::WriteFileAtomic(RecordFile(UserData::USER_DATA_KEY), ToJson(user)));
  PlayerData player = Player();
  player.money = 321;
  ASSERT_TRUE(engine::WriteFileAtomic(RecordFile(PlayerData::PLAYER_DATA_KEY), ToJson(player)));
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "prefs.json", R"({"note":"kept"})"));
  std::map<fs::path, std::string> before;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename() != "log.txt")
      before[entry.path()] = engine::ReadFile(entry.path()).value();
  }

  struct Case {
    const char* file;
    const char* from;
    const char* to;
    const char* message;
  };
  const Case cases[] = {
      {"levels/level_2.json", R"("houseSize": 2,)", R"("houseSize": 2, "houseSise": 2,)",
       "level_2.json: houseSise is not a known member"},
      {"config/game_config.json", R"("HideJoystick": false)", R"("HideJoystick": 0)",
       "game_config.json: HideJoystick should be true or false"},
      {"config/game_config.json", R"("HideJoystick": false)", R"("HideJoystick": false, "HideJoystik": true)",
       "game_config.json: HideJoystik is not a known member"},
  };
  const fs::path assets = folder / "assets";
  for (const Case& c : cases) {
    fs::remove_all(assets);
    fs::copy(BLASTYARD_ASSETS_DIR, assets, fs::copy_options::recursive);
    std::string text = engine::ReadFile(assets / c.file).value();
    const std::size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.file << " has no " << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    ASSERT_TRUE(engine::WriteFileAtomic(assets / c.file, text));

    EXPECT_EQ(Run("--frames 60", "BLASTYARD_ASSETS='" + assets.string() + "'"), 1) << c.message;
    EXPECT_NE(Log().find(c.message), std::string::npos) << c.message << ":\n" << Log();
    std::map<fs::path, std::string> after;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file() && entry.path().filename() != "log.txt" &&
          !entry.path().string().starts_with(assets.string())) {
        after[entry.path()] = engine::ReadFile(entry.path()).value();
      }
    }
    EXPECT_EQ(after, before) << c.message << ": every saved file is byte for byte as it was";
  }
}

}  // namespace
