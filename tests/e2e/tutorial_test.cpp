// A first session through the real binary: on a fresh data folder the bot plays the intro, follows
// the nine quests of the tutorial and finishes mission 1; the analytics log holds the nine step
// completions in order and one mission completion, and the level record keeps the finished tutorial.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "game/data/level_data.h"
#include "game/data/record_json.h"

namespace {
namespace fs = std::filesystem;

class FirstSession : public ::testing::Test {
 protected:
  FirstSession() : folder(fs::temp_directory_path() / ("blastyard-first-session-" + std::to_string(::getpid()))) {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~FirstSession() override { fs::remove_all(folder); }

  int Run(const std::string& arguments) const {
    const std::string command = "'" BLASTYARD_BINARY "' --data-dir '" + (folder / "data").string() + "' " + arguments +
                                " > '" + (folder / "log.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Read(const fs::path& file) const { return engine::ReadFile(folder / file).value_or(""); }

  // The design events of the analytics log, in order.
  std::vector<std::string> DesignEvents() const {
    std::vector<std::string> names;
    std::istringstream in(Read(fs::path("data") / "analytics.jsonl"));
    const std::regex design(R"re(\{"kind":"design","name":"([^"]*)")re");
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
      if (std::regex_search(line, match, design)) names.push_back(match[1]);
    }
    return names;
  }

  const fs::path folder;
};

TEST_F(FirstSession, TheBotPlaysTheIntroTheNineQuestsAndMissionOne) {
  // The frame limit only guards against a run that never finishes.
  ASSERT_EQ(Run("--headless --autoplay 1 --seed 1 --frames 60000"), 0) << Read("log.txt");
  const std::string log = Read("log.txt");
  EXPECT_NE(log.find("Autoplay : mission 1 completed"), std::string::npos) << log;
  for (const char* step : {"GetExplosives", "PlaceExplosives", "UseDetonator", "UseCollector", "CollectGarbage",
                           "SellGarbage", "RemoveCollector", "Upgrade", "DestroyBuilding", "NextLevel"}) {
    EXPECT_NE(log.find(std::string("\n") + step + "\n"), std::string::npos) << step;
  }

  std::vector<int> completed;
  int missions = 0;
  const std::regex tutorial(R"(tutorial_(\d+)_completed_\d+)");
  std::smatch match;
  for (const std::string& name : DesignEvents()) {
    if (std::regex_match(name, match, tutorial)) completed.push_back(std::stoi(match[1]));
    if (name.rfind("level_completed_", 0) == 0) ++missions;
  }
  EXPECT_EQ(completed, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(missions, 1);

  const auto level = ParseRecord<LevelData>(Read(fs::path("data") / "data" / "LEVEL_DATA.json"));
  ASSERT_TRUE(level.record) << level.error;
  EXPECT_EQ(level.record->tutorial, 9);
}

}  // namespace
