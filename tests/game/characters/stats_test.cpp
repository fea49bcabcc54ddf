/*
 * Works out character stats from three sources: starting values, upgrade tables and modifiers.
 * Upgrade levels pick a table row whose bonus goes on top of the starting value, and modifiers are
 * then applied in the order in which they were added. Timed modifiers carry an id and drop out as
 * frames pass. The tests use small tables with easy numbers, so that each expected stat can be
 * recomputed by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/characters/base_controller.h"
#include "game/characters/base_data.h"
#include "game/characters/stat_upgrades.h"
#include "tests/engine/core/engine_fixture.h"

namespace {

using Stats = BaseData::Stats;
using Modifier = BaseData::StatModifier;

// The price of 10 is the same in each row, as the stats depend on the value alone.
GameConfigSO::UpgradeData Row(float value) { return {value, 10}; }

class StatsTest : public engine::testing::EngineTest {
 protected:
  StatsTest() : data(scene().CreateObject("Character").AddComponent<BaseData>()) {
    data.stats = {5, 3, 4, 10, 2};
    config.UpgradeSpeedData = {Row(0.5f), Row(1), Row(1.5f), Row(2)};
    config.UpgradeExplosivesCapacityData = {Row(1), Row(2.9f)};
    config.UpgradeCollectorCapacityData = {Row(10), Row(20)};
    // Fifteen rows make three grades of five levels. Row i - 1 holds 0.25 * i for explosives and
    // 0.2 * i for the collector.
    for (int i = 1; i <= 15; ++i) {
      config.UpgradeExplosivesPowerData.push_back(Row(0.25f * i));
      config.UpgradeCollectorPowerData.push_back(Row(0.2f * i));
    }
    data.Initialize(data.gameObject().AddComponent<BaseController>());
  }
  BaseData& data;
  GameConfigSO config;
};

TEST_F(StatsTest, TableRowIReplacesTheBonusOfLevelIPlusOne) {
  ApplyUpgradeLevels(data, config, {}, 5);
  EXPECT_FLOAT_EQ(data.stats.moveSpeed, 5) << "level 0 keeps the starting value";

  UpgradeLevels levels;
  levels.moveSpeedLevel = 3;
  levels.explosiveCapacityLevel = 2;
  levels.collectorCapacityLevel = 1;
  levels.explosiveLevel = 2;
  levels.explosiveGrade = 1;
  levels.collectorLevel = 4;
  // Level n reads row n - 1. Speed level 3 gives 5 + 1.5, and explosives capacity level 2 gives 3
  // + 2, as 2.9 loses its fraction. For the power, grade 1 times 5 levels plus level 2 is the
  // seventh level, row 6, so 4 + 1.75.
  ApplyUpgradeLevels(data, config, levels, 5);
  EXPECT_FLOAT_EQ(data.stats.moveSpeed, 6.5f);
  EXPECT_EQ(data.stats.explosivesCapacity, 5) << "a bonus of 2.9 adds 2";
  EXPECT_EQ(data.stats.collectorCapacity, 20);
  EXPECT_FLOAT_EQ(data.stats.explosivesPower, 4 + 0.25f * 7) << "level 2 of grade 1: row 6";
  EXPECT_FLOAT_EQ(data.stats.collectorPower, 2 + 0.2f * 4);

  levels.moveSpeedLevel = 1;
  // The bonus is added to the starting 5, not to the 6.5 reached before, so going back to a lower
  // level also lowers the stat.
  ApplyUpgradeLevels(data, config, levels, 5);
  EXPECT_FLOAT_EQ(data.stats.moveSpeed, 5.5f) << "bonuses replace, they do not add up";
}

TEST_F(StatsTest, LevelsOutsideTheirTableAreBroughtIntoRangeAndLogged) {
  engine::Log::ClearHistory();
  UpgradeLevels levels;
  levels.moveSpeedLevel = 9;
  levels.collectorCapacityLevel = -2;
  // Level 9 is cut to 4, the last row, giving 5 + 2. Level -2 counts as 0, which reads no row and
  // leaves the starting 10.
  ApplyUpgradeLevels(data, config, levels, 5);
  EXPECT_FLOAT_EQ(data.stats.moveSpeed, 7) << "the last row";
  EXPECT_EQ(data.stats.collectorCapacity, 10) << "as level 0";
  EXPECT_TRUE(engine::Log::Contains("Speed level 9 is beyond its table of 4, using 4"));
  EXPECT_TRUE(engine::Log::Contains("CollectorCapacity level -2 is negative, using 0"));
}

TEST_F(StatsTest, ModifiersApplyInOrderAndPercentagesFloor) {
  Modifier percent;
  percent.ModifierMode = Modifier::Mode::Percentage;
  percent.stats = {10, 50, 100, 25, 100};
  // Each share is rounded down before it is added. Half of 3 is 1.5, so the capacity becomes 4,
  // and a quarter of 10 is 2.5, so the collector holds 12. The 100 percent given for the powers
  // has no effect.
  data.AddModifier(percent);
  EXPECT_FLOAT_EQ(data.stats.moveSpeed, 5) << "10 % of 5 floors to 0";
  EXPECT_EQ(data.stats.explosivesCapacity, 4);
  EXPECT_EQ(data.stats.collectorCapacity, 12);
  EXPECT_FLOAT_EQ(data.stats.explosivesPower, 4) << "powers are never modified";

  Modifier flat;
  flat.stats = {7, 1, 0, 0, 0};
  data.AddModifier(flat);
  EXPECT_FLOAT_EQ(data.stats.moveSpeed, 12);
  // Removing and adding again moves the percentage behind the flat bonus. It now works on 5 + 7 =
  // 12 and adds 1, where the earlier order added 0.
  data.RemoveModifier(percent);
  data.AddModifier(percent);
  EXPECT_FLOAT_EQ(data.stats.moveSpeed, 13) << "10 % of 12 after the flat one";
  data.RemoveAllModifiers();
  EXPECT_FLOAT_EQ(data.stats.moveSpeed, 5);
}

TEST_F(StatsTest, TimedModifiersExpireOnTimeAndRestartById) {
  Modifier fast;
  fast.stats.moveSpeed = 2;
  Modifier faster;
  faster.stats.moveSpeed = 4;
  data.AddTimedModifier(fast, 1.0f, "boots");
  data.AddTimedModifier(fast, 0.5f, "drink");
  // A duration of 0 means no expiry. Together the three ids add 6 to the starting 5.
  data.AddTimedModifier(fast, 0, "forever");
  EXPECT_FLOAT_EQ(data.stats.moveSpeed, 11);
  // 27 frames are 0.54 seconds, just past the drink's half second, while the boots still have 0.46
  // left.
  Frames(27, 0.02f);
  EXPECT_FLOAT_EQ(data.stats.moveSpeed, 9) << "the drink ran out after half a second";
  data.AddTimedModifier(faster, 1.0f, "boots");
  EXPECT_FLOAT_EQ(data.stats.moveSpeed, 11) << "re-adding replaces the modifier";
  // Another 0.8 seconds bring the total to 1.34, beyond the first boots timer but inside the new
  // one. The last 15 frames make it 1.1 since the restart, which ends the boots and leaves 5 + 2.
  Frames(40, 0.02f);
  EXPECT_FLOAT_EQ(data.stats.moveSpeed, 11) << "and restarts its timer";
  Frames(15, 0.02f);
  EXPECT_FLOAT_EQ(data.stats.moveSpeed, 7) << "only the one without a duration stays";
  EXPECT_EQ(data.timedModifiers().size(), 1u);
}

}  // namespace
