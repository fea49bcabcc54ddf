// The tutorial's developer switches in the real game: `skip` stores the tutorial as skipped and
// shows nothing; `step` replaces the stored step at every start, and a value that is no step
// leaves the player's stored step alone.
#include <string>

#include "engine/platform/files.h"
#include "tests/game/tutorial/tutorial_game.h"

namespace {

using tutorial_testing::TutorialGame;

struct SwitchCase {
  const char* name;
  bool skip;
  int step;
  int stored;
  int storedAfter;
  const char* quest;  // the quest shown two seconds in; none: no quest
  bool startReported;
};

void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class TutorialSwitch : public TutorialGame, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(TutorialSwitch, StoresItsStepAndStartsTheTutorialThere) {
  const SwitchCase& c = GetParam();
  Write("LEVEL_DATA", "{\"tutorial\":" + std::to_string(c.stored) + "}");
  session = StartGame(engine, {.level = 1, .skipTutorial = c.skip, .tutorialStep = c.step});
  ASSERT_NE(session, nullptr);
  for (int i = 0; i < 120 && !Loaded(); ++i) Frames(1);
  ASSERT_TRUE(Loaded());
  Seconds(2);

  EXPECT_EQ(StoredStep(), c.storedAfter);
  if (c.quest) {
    ASSERT_NE(tutorial().ActiveQuest(), nullptr);
    EXPECT_EQ(Description(), c.quest);
  } else {
    EXPECT_EQ(tutorial().ActiveQuest(), nullptr);
    EXPECT_FALSE(panel().IsQuestActive());
    EXPECT_EQ(tutorial().usedPointers(), 0u);
  }
  const std::string reports = engine::ReadFile(engine::Analytics::LogFile()).value_or("");
  EXPECT_EQ(reports.find("tutorial_step_started") != std::string::npos, c.startReported) << reports;
  EXPECT_EQ(LogLinesContaining("is not a step, the stored step"), c.step > 14 ? 1 : 0);
}

const SwitchCase kSwitches[] = {
    {"SkipStoresFourteenAndShowsNothing", true, -1, 3, 14, nullptr, false},
    {"SkipWinsOverAStep", true, 7, 3, 14, nullptr, false},
    {"StepReplacesTheStoredStep", false, 7, 2, 7, "Destroy building", true},
    {"StepZeroReplaysAFinishedTutorial", false, 0, 9, 0, "Get explosives", true},
    {"StepOutsideTheTableKeepsTheStoredStep", false, 20, 7, 7, "Destroy building", true},
    {"NoSwitchResumesTheStoredStep", false, -1, 7, 7, "Destroy building", true},
};

INSTANTIATE_TEST_SUITE_P(Switches, TutorialSwitch, ::testing::ValuesIn(kSwitches),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

}  // namespace
