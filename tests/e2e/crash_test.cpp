#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "engine/platform/files.h"
#include "game/data/level_data.h"
#include "game/data/player_data.h"
#include "game/data/record_json.h"
#include "game/data/user_data.h"
#include "tests/e2e/scratch_folder_test.h"

namespace {
namespace fs = std::filesystem;

// What a save point held, as the game announces it when it writes one.
struct Announced {
  int mission, location, attempt, money, atSellPoint;
};

class Crash : public blastyard::testing::ScratchFolderTest {
 protected:
  Crash() : ScratchFolderTest("e2e-crash") {}

  // One headless run of the bot on mission 1, killed at its `killAt`-th write step (0: never).
  // Returns the exit code, or -signal when a signal ended it; its log goes to `log`.
  int Run(int killAt, std::string& log) const {
    const fs::path logFile = folder / "log.txt";
    const std::string command = "BLASTYARD_KILL_AT_WRITE_STEP=" + std::to_string(killAt) +
                                " '" BLASTYARD_BINARY "' --headless --autoplay 1 --frames 40000 --data-dir '" +
                                (folder / "game").string() + "' 2>'" + logFile.string() + "'";
    const int status = std::system(command.c_str());
    log = engine::ReadFile(logFile).value_or("");
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    // std::system runs a shell, which reports its child's signal as 128 + the signal.
    return WIFEXITED(status) ? (WEXITSTATUS(status) > 128 ? -(WEXITSTATUS(status) - 128) : WEXITSTATUS(status)) : -1;
  }

  // A record may be missing only while the very first save has not been made whole.
  template <class T>
  void ExpectReadable(const char* key) {
    const fs::path file = folder / "game" / "data" / (std::string(key) + ".json");
    if (!fs::exists(file) && !everySaved) return;
    const auto text = engine::ReadFile(file);
    ASSERT_TRUE(text) << key << " is missing or unreadable";
    const auto parsed = ParseRecord<T>(*text);
    EXPECT_TRUE(parsed.record) << key << ": " << parsed.error;
  }

  // Every save point a run announced, by serial.
  void Collect(const std::string& log) {
    static const std::regex line(
        R"(Data : SaveData : save point (\d+) : mission (\d+), location (\d+), attempt (\d+), money (\d+), at the sell point (\d+))");
    for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it) {
      const auto& m = *it;
      announced[std::stoi(m[1])] = {std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]),
                                    std::stoi(m[6])};
    }
  }

  // The state a run loaded is one that an earlier run really saved: the mission counters of the
  // user record's save point, the money of the player record's and the pile of the level record's.
  void ExpectLoadedStateWasSaved(const std::string& log, int run) {
    static const std::regex line(
        R"(Data : LoadData : save point \d+ \(user (\d+), player (\d+), level (\d+)\) : mission (\d+), location (\d+), )"
        R"(attempt (\d+), money (\d+), at the sell point (\d+))");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(log, m, line)) << "run " << run << " logged no load:\n" << log;
    const int user = std::stoi(m[1]), player = std::stoi(m[2]), level = std::stoi(m[3]);
    const int mission = std::stoi(m[4]), location = std::stoi(m[5]), attempt = std::stoi(m[6]);
    const int money = std::stoi(m[7]), atSellPoint = std::stoi(m[8]);
    SCOPED_TRACE("run " + std::to_string(run) + ": " + m.str());
    EXPECT_EQ(location, (mission - 1) % 5 + 1) << "mission and location out of step";
    if (user > 0) {
      ASSERT_TRUE(announced.count(user)) << "user record of a save point never announced";
      EXPECT_EQ(announced[user].mission, mission);
      EXPECT_EQ(announced[user].location, location);
      EXPECT_EQ(announced[user].attempt, attempt);
    }
    if (player > 0) {
      ASSERT_TRUE(announced.count(player));
      EXPECT_EQ(announced[player].money, money) << "money not as saved";
    }
    if (level > 0) {
      ASSERT_TRUE(announced.count(level));
      EXPECT_EQ(announced[level].atSellPoint, atSellPoint) << "money at the sell point not as saved";
    }
    // The money and the pile it is picked up from are saved together: as a pair they are never above
    // what the newer of their saves held.
    const int newer = std::max(player, level);
    if (newer > 0) {
      EXPECT_EQ(money + atSellPoint, announced[newer].money + announced[newer].atSellPoint)
          << "money duplicated or lost between the player and the level record";
    }
  }

  std::map<int, Announced> announced;
  bool everySaved = false;  // all three records have been on disk
};

// The bot plays mission 1 while each run is killed at a later write step than the one before, so the
// kills fall on every place within a save (before a temporary file is renamed, after it, after a
// copy is kept) and on saves all through the mission; each restart goes on from what was saved.
TEST_F(Crash, AKillAtAnyWriteLoadsAStateThePlayerReallyHad) {
  std::string log;
  bool completed = false;
  int run = 0;
  for (int killAt = 1; run < 60 && !completed; ++run, killAt += 1 + run / 6) {
    const int status = Run(killAt, log);
    if (run > 0) ExpectLoadedStateWasSaved(log, run);
    if (::testing::Test::HasFatalFailure()) return;
    Collect(log);
    if (status == 0) {
      // The bot ends a run with 0 once it has finished the mission it was in.
      completed = log.find("Autoplay : mission") != std::string::npos;
      continue;
    }
    ASSERT_EQ(status, -SIGKILL) << log;
    ExpectReadable<UserData>("USER_DATA");
    ExpectReadable<PlayerData>("PLAYER_DATA");
    ExpectReadable<LevelData>("LEVEL_DATA");
    everySaved = everySaved || (fs::exists(folder / "game/data/USER_DATA.json") &&
                                fs::exists(folder / "game/data/PLAYER_DATA.json") &&
                                fs::exists(folder / "game/data/LEVEL_DATA.json"));
  }
  EXPECT_TRUE(completed) << "mission 1 was not finished in " << run << " runs";
  // The last run loaded what the killed one before it left.
  ExpectLoadedStateWasSaved(log, run);
}

}  // namespace
