#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/analytics.h"
#include "engine/platform/files.h"
#include "tests/engine/test_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

int initializedCalls = 0;
void CountInitialized() { ++initializedCalls; }

class AnalyticsTest : public ::testing::Test {
 protected:
  AnalyticsTest()
      : folder(testing::TestFolderPath("analytics")), sdk(engine.AddSystem(std::make_unique<Analytics>(0.1f))) {
    Log::SetEcho(false);
    fs::remove_all(folder);
    SetPersistentDataPath(folder);
    initializedCalls = 0;
  }
  ~AnalyticsTest() override { fs::remove_all(folder); }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(folder / "analytics.jsonl").value_or(""));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path folder;
  Engine engine;
  Analytics& sdk;
};

TEST_F(AnalyticsTest, BecomesInitialisedAfterItsDelayAndTellsEachListenerOnce) {
  sdk.AddInitializedListener(&CountInitialized);
  sdk.AddInitializedListener(&CountInitialized);
  EXPECT_EQ(Analytics::Current(), &sdk);
  engine.Step(0.05f);
  EXPECT_FALSE(sdk.isInitialized());
  engine.Step(0.05f);
  // By now 0.15 s have passed, beyond the 0.1 s delay whatever the rounding; the step after it
  // shows that listeners aren't called again.
  engine.Step(0.05f);
  EXPECT_TRUE(sdk.isInitialized());
  engine.Step(0.05f);
  EXPECT_EQ(initializedCalls, 1);
}

TEST_F(AnalyticsTest, ARemovedListenerIsNotTold) {
  sdk.AddInitializedListener(&CountInitialized);
  sdk.RemoveInitializedListener(&CountInitialized);
  engine.Step(0.2f);
  EXPECT_EQ(initializedCalls, 0);
}

TEST_F(AnalyticsTest, DesignEventsBeforeInitialisationAreDroppedAndStandardReportsAlwaysKept) {
  sdk.SendDesignEvent("early", 0);
  sdk.ReportLevelStarted(1);
  engine.Step(0.2f);
  sdk.SendDesignEvent("level_failed", 0);
  sdk.ReportLevelFailed();
  sdk.ReportLevelCompleted();
  sdk.ReportTutorialStepStarted(2);
  sdk.ReportTutorialStepFailed();
  sdk.ReportTutorialStepCompleted();
  // Lines come in call order. The early design event is absent, while level_started, sent before
  // initialisation too, is there.
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         R"({"kind":"level_started","level":1})",
                         R"({"kind":"design","name":"level_failed","value":0.0})",
                         R"({"kind":"level_failed"})",
                         R"({"kind":"level_completed"})",
                         R"({"kind":"tutorial_step_started","step":2})",
                         R"({"kind":"tutorial_step_failed"})",
                         R"({"kind":"tutorial_step_completed"})",
                     }));
}

TEST(AnalyticsWithoutEngine, CurrentIsNullWhenTheEngineHasNoStandIn) {
  Engine bare;
  // Earlier tests in the same process may have had an Analytics, so Current must not hold on to
  // one whose engine is gone.
  EXPECT_EQ(Analytics::Current(), nullptr);
}

}  // namespace
}  // namespace engine
