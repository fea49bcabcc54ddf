#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/analytics.h"
#include "game/data/game_data.h"
#include "game/data/unix_clock.h"
#include "game/data/zolvane.h"
#include "tests/game/data/data_folder_fixture.h"
#include "tests/game/data/design_events.h"

namespace {

using blastyard::testing::DesignEvents;

constexpr float kSdkDelay = 0.1f;
// Kept outside the fixture so that the clock's lambda can read it without a capture. It outlives
// each test, hence the reset in the constructor.
std::int64_t now = 1766470000;

class ZolvaneTest : public blastyard::testing::DataFolderTest {
 protected:
  ZolvaneTest() : sdk(engine.AddSystem(std::make_unique<engine::Analytics>(kSdkDelay))) {
    UnixClock::SetSource([] { return now; });
    now = 1766470000;
    data = &scene().CreateObject("Data").AddComponent<GameData>();
  }
  // The clock source is global, so it is taken out again before the next test runs.
  ~ZolvaneTest() override { UnixClock::SetSource(nullptr); }

  // One frame as long as the SDK's delay is enough to finish its start-up. A failed ASSERT_TRUE
  // leaves only this helper, and the calling test goes on.
  void InitialiseSdk() {
    Frames(1, kSdkDelay);
    ASSERT_TRUE(sdk.isInitialized());
  }
  bool Reported(const std::string& line) const {
    // The added line break makes the match reach the end of a log line, so a report with further
    // members after the expected text does not pass. A log file that can't be read counts as
    // empty.
    return engine::ReadFile(engine::Analytics::LogFile()).value_or("").find(line + "\n") != std::string::npos;
  }

  engine::Analytics& sdk;
  GameData* data = nullptr;
};

TEST_F(ZolvaneTest, BeforeTheSdkIsReadyTheStampIsWrittenAndOnlyTheStandardReportGoesOut) {
  Zolvane::LevelStarted(1, 0);
  EXPECT_EQ(data->LevelStartTime(), "1766470000");
  Frames(1);
  EXPECT_NE(Read("USER_DATA").find(R"("levelStartTime":"1766470000")"), std::string::npos);
  EXPECT_TRUE(DesignEvents().empty());
  EXPECT_TRUE(Reported(R"({"kind":"level_started","level":1})"));
}

TEST_F(ZolvaneTest, LevelStartKeepsAnEarlierStampAndCompletionReportsTheWholeDuration) {
  InitialiseSdk();
  Zolvane::LevelStarted(1, 0);
  now += 40;
  Zolvane::LevelStarted(1, 1);  // a restart of the same mission
  now += 55;
  // The restart kept the first stamp, so the duration is 40 + 55 = 95 seconds. Completion then
  // empties the stamp, which lets the next start write a new one at 1766470000 + 100.
  Zolvane::LevelCompleted();
  EXPECT_EQ(data->LevelStartTime(), "");
  now += 5;
  Zolvane::LevelStarted(2, 0);
  EXPECT_EQ(data->LevelStartTime(), "1766470100");
  EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"level_started_1_attempt_0", "level_started_1_attempt_1",
                                                      "level_completed_95", "level_started_2_attempt_0"}));
  EXPECT_TRUE(Reported(R"({"kind":"level_completed"})"));
}

TEST_F(ZolvaneTest, CompletionWithoutAStampCountsFromZero) {
  InitialiseSdk();
  Zolvane::LevelCompleted();
  // A missing stamp is taken as 0, so the reported duration is the whole clock value.
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"level_completed_1766470000"});
}

TEST_F(ZolvaneTest, TutorialStepsFailuresAndUpgrades) {
  InitialiseSdk();
  Zolvane::TutorialStepStarted(0);
  now += 12;
  // The step that began at 1766470000 ends 12 seconds later, and the event carries the number
  // passed here. Starting step 1 then overwrites the stamp with 1766470012; tutorial starts add no
  // design event.
  Zolvane::TutorialStepCompleted(1);
  Zolvane::TutorialStepStarted(1);
  Zolvane::LevelFailed();
  Zolvane::PlayerUpgrade("speed", 1);
  Zolvane::PlayerUpgrade("explosionpower", 6);
  EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"tutorial_1_completed_12", "level_failed", "upgrade_speed_1",
                                                      "upgrade_explosionpower_6"}));
  EXPECT_EQ(data->TutorialStartTime(), "1766470012");
  EXPECT_TRUE(Reported(R"({"kind":"tutorial_step_started","step":0})"));
  EXPECT_TRUE(Reported(R"({"kind":"tutorial_step_completed"})"));
  EXPECT_TRUE(Reported(R"({"kind":"level_failed"})"));
}

TEST_F(ZolvaneTest, AStampThatIsNotANumberCountsAsNone) {
  InitialiseSdk();
  data->SetLevelStartTime("soon");
  Zolvane::LevelCompleted();
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"level_completed_1766470000"});
}

TEST_F(ZolvaneTest, InitHooksTheSdkNotificationAndTheSceneInstanceUnhooksOnDisable) {
  Zolvane::Init();  // GameData::Init does this at start
  Frames(1, kSdkDelay);
  EXPECT_EQ(engine::Log::Count("Zolvane : OnNimbrelInitialized"), 1u);

  // A second engine lets the unhooked case run apart from the first. In this test, engine before
  // :: is the namespace, while engine as an argument is the fixture's member.
  engine::Engine fresh;
  engine::Analytics& freshSdk = fresh.AddSystem(std::make_unique<engine::Analytics>(kSdkDelay));
  engine::GameObject& holder = fresh.scene().CreateObject("Zolvane");
  holder.AddComponent<Zolvane>();
  Zolvane::Init();
  // This has to come after Init and before the step that initialises the SDK, or there would be
  // nothing to unhook or the notification would already be out.
  holder.SetActive(false);
  fresh.Step(kSdkDelay);
  EXPECT_TRUE(freshSdk.isInitialized());
  EXPECT_EQ(engine::Log::Count(fresh, "Zolvane : OnNimbrelInitialized"), 0u) << "the unhooked instance heard nothing";
  EXPECT_EQ(engine::Log::Count(engine, "Zolvane : OnNimbrelInitialized"), 1u);
}

TEST_F(ZolvaneTest, PreferencesRoundTripThroughTheStore) {
  Zolvane::SavePrefData("skin", 3);
  SettingsUtils::SaveToPref("name", "Dex");
  EXPECT_EQ(Zolvane::GetPrefIntData("skin"), 3);
  EXPECT_EQ(Zolvane::GetPrefStringData("name"), "Dex");
  EXPECT_EQ(Zolvane::GetPrefIntData("missing"), 0);
  // Reading an entry as the wrong type gives the same empty result as a missing one; the stored 3
  // is not turned into text.
  EXPECT_EQ(Zolvane::GetPrefStringData("skin"), "");
  EXPECT_NE(engine::ReadFile(folder / "prefs.json").value_or("").find(R"("skin":3)"), std::string::npos);
}

}  // namespace
