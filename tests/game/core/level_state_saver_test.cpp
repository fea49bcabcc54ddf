#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "content/stations/station_blueprints.h"
#include "engine/core/log.h"
#include "game/data/record_json.h"
#include "game/world/interaction_object.h"
#include "game/world/level.h"
#include "tests/game/core/mission_fixture.h"

namespace {

using blastyard::testing::SmallLevel;

class LevelStateSaverTest : public blastyard::testing::MissionTest {
 protected:
  // Ends the run (the focus-loss save) and starts the game scene again on the same files.
  GameCore& Relaunch() {
    engine.SetApplicationFocus(false);
    scene().Destroy(*scene().Find("GameScene"));
    Frames(1);
    GameCore& core = StartCore();
    Frames(2);
    return core;
  }
  static InteractionObject* Station(const Level& level, std::size_t index) {
    return index < level.InteractionObjects().size() ? level.InteractionObjects()[index] : nullptr;
  }
  template <class T>
  T Saved(const char* key) {
    return ParseRecord<T>(Read(key)).record.value_or(T{});
  }
};

TEST_F(LevelStateSaverTest, StationsBoughtOrPartlyPaidStayThatWayAfterARelaunch) {
  content::stations::RegisterStationBlueprints(engine.blueprints());
  content::LevelFile level = SmallLevel(0, 3);
  level.stations.push_back({"UpgradesObject", {4, 0, 0}, 0, false, 100});
  level.stations.push_back({"SellObject", {-4, 0, 0}, 0, false, 30});
  UseLevels({level});
  GameCore& core = StartCore();
  Frames(2);
  InteractionObject* upgrades = Station(*core.Level, 1);
  InteractionObject* sell = Station(*core.Level, 2);
  ASSERT_TRUE(upgrades && sell);
  upgrades->SetUnlockPrice(40);  // 60 of 100 coins paid
  sell->Unlock();

  GameCore& relaunched = Relaunch();
  EXPECT_FALSE(Station(*relaunched.Level, 1)->Unlocked);
  EXPECT_EQ(Station(*relaunched.Level, 1)->UnlockPrice(), 40);
  EXPECT_TRUE(Station(*relaunched.Level, 2)->Unlocked);
}

TEST_F(LevelStateSaverTest, ASavedStateOutOfRangeIsLoggedOnceAndBroughtIntoRange) {
  UseLevels({SmallLevel(0, 3)});
  Write("USER_DATA", R"({"level":1,"location":1})");
  Write("LEVEL_DATA", R"({"level":{"id":"level_1","intro":1,"partial":[{"pieceStates":[40,0,-3]}],)"
                      R"("items":[{"type":99,"x":1},{"type":3,"x":2,"y":0.3}],)"
                      R"("sellObject":{"items":[{"type":1,"value":-5}]}}})");
  GameCore& core = StartCore();
  Frames(2);
  EXPECT_EQ(core.Level->removedPiecesCount, 1) << "a saved [40, 0, -3] is one piece gone";
  EXPECT_EQ(core.Level->collectableItems.size(), 1u) << "the item of an unknown type is left out";
  EXPECT_EQ(engine::Log::Count("brought into range"), 1u);
}

TEST_F(LevelStateSaverTest, MoneyAndTheMissionCountStopAtTheLargestInt) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  UseLevels({SmallLevel(0, 2), SmallLevel(0, 2)});
  GameCore& core = StartCore();
  Frames(2);
  GameData::Instance()->SetMoney(kLargest - 10);
  core.ModifyMoney(100);
  EXPECT_EQ(GameData::Instance()->Money(), kLargest);
  GameData::Instance()->SetLevel(kLargest);
  core.LevelUp();
  EXPECT_EQ(GameData::Instance()->Level(), kLargest);
}

// A pick-up reaches the files within about a second, with the level in the same save; a mission
// change writes the user record once, in a save with the money and the level as they stood.
TEST_F(LevelStateSaverTest, APickUpIsSavedSoonAndAMissionChangeIsOneSave) {
  UseLevels({SmallLevel(0, 2), SmallLevel(0, 2)});
  GameCore& core = StartCore();
  Frames(2);
  core.ModifyMoney(7);
  Frames(70);
  const PlayerData player = Saved<PlayerData>("PLAYER_DATA");
  EXPECT_EQ(player.money, 7);
  EXPECT_EQ(Saved<LevelData>("LEVEL_DATA").savePoint.serial, player.savePoint.serial);

  const std::size_t before = engine::Log::Count("Data : SaveData : save point");
  core.LevelUp();
  Frames(1);
  EXPECT_EQ(engine::Log::Count("Data : SaveData : save point"), before + 1);
  const UserData user = Saved<UserData>("USER_DATA");
  EXPECT_EQ(user.level, 2);
  EXPECT_EQ(user.location, 2);
  EXPECT_EQ(user.savePoint.player, Saved<PlayerData>("PLAYER_DATA").savePoint.serial)
      << "the new mission number is saved with the money as it stands";
}

}  // namespace
