// The tutorial through the real binary, headless, on temporary data folders. A first session: on a
// fresh folder the bot plays the intro, follows the nine quests and finishes mission 1; the
// analytics log holds the nine step completions in order and one mission completion, and the level
// record keeps the finished tutorial. A relaunch mid-tutorial starts the stored step again from its
// beginning. The developer switches store their step before the tutorial starts.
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
#include "tests/e2e/scratch_folder_test.h"

namespace {
namespace fs = std::filesystem;

class TutorialSession : public blastyard::testing::ScratchFolderTest {
 protected:
  TutorialSession() : ScratchFolderTest("tutorial") {}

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

  // The tutorial's analytics reports, in order: "started N" and "completed" (no step number).
  std::vector<std::string> TutorialReports() const {
    std::vector<std::string> reports;
    std::istringstream in(Read(fs::path("data") / "analytics.jsonl"));
    const std::regex started(R"re(\{"kind":"tutorial_step_started","step":(\d+)\})re");
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
      if (std::regex_search(line, match, started)) reports.push_back("started " + match[1].str());
      if (line.find(R"("kind":"tutorial_step_completed")") != std::string::npos) reports.push_back("completed");
    }
    return reports;
  }
  // The step numbers of the design events "tutorial_N_completed_S", in order.
  std::vector<int> CompletedSteps() const {
    std::vector<int> completed;
    const std::regex tutorial(R"(tutorial_(\d+)_completed_\d+)");
    std::smatch match;
    for (const std::string& name : DesignEvents()) {
      if (std::regex_match(name, match, tutorial)) completed.push_back(std::stoi(match[1]));
    }
    return completed;
  }
  int StoredStep() const {
    const auto level = ParseRecord<LevelData>(Read(fs::path("data") / "data" / "LEVEL_DATA.json"));
    EXPECT_TRUE(level.record) << level.error;
    return level.record ? level.record->tutorial : -1;
  }
};

using FirstSession = TutorialSession;

TEST_F(FirstSession, TheBotPlaysTheIntroTheNineQuestsAndMissionOne) {
  // The frame limit only guards against a run that never finishes.
  ASSERT_EQ(Run("--headless --autoplay 1 --seed 1 --frames 60000"), 0) << Read("log.txt");
  const std::string log = Read("log.txt");
  EXPECT_NE(log.find("Autoplay : mission 1 completed"), std::string::npos) << log;
  for (const char* step : {"GetExplosives", "PlaceExplosives", "UseDetonator", "UseCollector", "CollectGarbage",
                           "SellGarbage", "RemoveCollector", "Upgrade", "DestroyBuilding", "NextLevel"}) {
    EXPECT_NE(log.find(std::string("\n") + step + "\n"), std::string::npos) << step;
  }

  int missions = 0;
  for (const std::string& name : DesignEvents()) missions += name.rfind("level_completed_", 0) == 0 ? 1 : 0;
  EXPECT_EQ(CompletedSteps(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(missions, 1);
  EXPECT_EQ(StoredStep(), 9);
}

// The routine of each stored step, as it logs its name when it starts.
const char* const kStepRoutines[] = {"GetExplosives", "PlaceExplosives", "UseDetonator",
                                     "UseCollector",  "CollectGarbage",  "SellGarbage",
                                     "Upgrade",       "DestroyBuilding", "NextLevel"};

// The first step routine a run's log names.
std::string FirstStepLogged(const std::string& log) {
  std::size_t first = std::string::npos;
  std::string name;
  for (const char* routine : kStepRoutines) {
    const std::size_t at = log.find(std::string("\n") + routine + "\n");
    if (at < first) {
      first = at;
      name = routine;
    }
  }
  return name;
}

TEST_F(TutorialSession, ARelaunchMidTutorialStartsTheStoredStepAgainAndTheTutorialEndsOnce) {
  // Half a minute in, the intro is over and the bot is among the quests.
  ASSERT_EQ(Run("--headless --autoplay 1 --seed 1 --frames 1800"), 0) << Read("log.txt");
  const int stored = StoredStep();
  ASSERT_GT(stored, 0) << Read("log.txt");
  ASSERT_LT(stored, 9) << Read("log.txt");
  const std::vector<std::string> before = TutorialReports();
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(before.back(), "started " + std::to_string(stored)) << "the step left was started, not completed";

  ASSERT_EQ(Run("--headless --autoplay 1 --seed 1 --frames 60000"), 0) << Read("log.txt");
  const std::string log = Read("log.txt");
  std::smatch firstDecision;
  ASSERT_TRUE(std::regex_search(log, firstDecision, std::regex(R"(Autoplay : \w+ : [^\n]* \(at (\d+\.\d) s\))")))
      << log;
  EXPECT_LT(std::stod(firstDecision[1]), 3.0) << "the intro is not played again: the player has control at once";
  EXPECT_EQ(FirstStepLogged(log), kStepRoutines[stored]) << log;
  const std::vector<std::string> all = TutorialReports();
  ASSERT_GT(all.size(), before.size());
  EXPECT_EQ(all[before.size()], "started " + std::to_string(stored))
      << "the relaunch reports only the stored step's start";
  EXPECT_EQ(CompletedSteps(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "each step is completed once";
  EXPECT_EQ(StoredStep(), 9);
  EXPECT_NE(log.find("Autoplay : mission 1 completed"), std::string::npos) << log;
}

struct SwitchCase {
  const char* arguments;
  int stored;
  const char* firstStep;  // the step routine the run starts with; empty: none
  const char* reported;   // the tutorial report the run adds; empty: none
};

TEST_F(TutorialSession, TheCommandLineSwitchesStoreTheirStepAndTheTutorialStartsThere) {
  const SwitchCase cases[] = {
      {"--tutorial-step 7", 7, "DestroyBuilding", "started 7"},
      {"", 7, "DestroyBuilding", "started 7"},  // a plain relaunch resumes the stored step
      {"--tutorial-step 0", 0, "GetExplosives", "started 0"},
      {"--skip-tutorial", 14, "", ""},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.arguments);
    const std::size_t reportsBefore = TutorialReports().size();
    ASSERT_EQ(Run(std::string("--headless --level 1 --frames 120 ") + c.arguments), 0) << Read("log.txt");
    EXPECT_EQ(StoredStep(), c.stored);
    EXPECT_EQ(FirstStepLogged(Read("log.txt")), c.firstStep);
    const std::vector<std::string> reports = TutorialReports();
    const std::vector<std::string> added(reports.begin() + static_cast<std::ptrdiff_t>(reportsBefore), reports.end());
    EXPECT_EQ(added, *c.reported ? std::vector<std::string>{c.reported} : std::vector<std::string>{});
  }
  ASSERT_EQ(Run("--headless --level 1 --frames 120"), 0) << Read("log.txt");
  EXPECT_EQ(StoredStep(), 14) << "skipped for good";
  EXPECT_EQ(FirstStepLogged(Read("log.txt")), "");

  // A step outside the table is refused before anything is loaded.
  const std::string records = Read(fs::path("data") / "data" / "LEVEL_DATA.json");
  EXPECT_NE(Run("--headless --level 1 --frames 120 --tutorial-step 20"), 0);
  EXPECT_NE(Read("log.txt").find("--tutorial-step"), std::string::npos) << Read("log.txt");
  EXPECT_EQ(Read(fs::path("data") / "data" / "LEVEL_DATA.json"), records);
}

}  // namespace
