/*
 * Checks that each haptic call plays its own pattern, and that the vibration setting in GameData
 * decides whether it plays at all. The engine's list of recent patterns serves as the record of
 * what was played.
 */
#include "game/effects/haptic_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/haptics.h"
#include "game/data/game_data.h"
#include "tests/game/data/data_folder_fixture.h"

namespace {

using engine::HapticPattern;

class HapticManagerTest : public blastyard::testing::DataFolderTest {
 protected:
  HapticManagerTest() {
    data = &scene().CreateObject("Data").AddComponent<GameData>();
    // The list is reached through static calls and may still hold patterns from an earlier test.
    engine::Haptics::ClearRecentPatterns();
  }
  static void PlayAll() {
    HapticManager::HapticSuperLight();
    HapticManager::HapticLight();
    HapticManager::HapticMedium();
    HapticManager::HapticHeavy();
    HapticManager::HapticLevelPassed();
    HapticManager::HapticGameOver();
  }
  GameData* data = nullptr;
};

TEST_F(HapticManagerTest, EachOperationPlaysItsPattern) {
  data->SetVibration(true);
  PlayAll();
  // The order here is the call order in PlayAll, so both have to change together.
  EXPECT_EQ(engine::Haptics::RecentPatterns(),
            (std::vector{HapticPattern::Selection, HapticPattern::Light, HapticPattern::Medium, HapticPattern::Heavy,
                         HapticPattern::Success, HapticPattern::Failure}));
}

TEST_F(HapticManagerTest, SilentWhileVibrationIsOffAndBackWithTheNextCallOnceOn) {
  data->SetVibration(false);
  PlayAll();
  EXPECT_TRUE(engine::Haptics::RecentPatterns().empty());
  data->SetVibration(true);
  HapticManager::HapticMedium();
  // Only the new call shows up: the six made while vibration was off were dropped, not queued.
  EXPECT_EQ(engine::Haptics::RecentPatterns(), std::vector{HapticPattern::Medium});
}

}  // namespace
