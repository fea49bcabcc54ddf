#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/stations/station_blueprints.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/data/record_json.h"
#include "game/items/collectable_item.h"
#include "game/ui/game_ui.h"
#include "game/ui/ui_cheat_panel.h"
#include "game/world/level.h"
#include "game/world/sell_object.h"
#include "tests/game/core/mission_fixture.h"

namespace {

using blastyard::testing::DesignEvents;

using blastyard::testing::SmallLevel;

class GameCoreTest : public blastyard::testing::MissionTest {
 protected:
  // Ends the run (the focus-loss save) and starts the game scene again on the same files.
  GameCore& Relaunch() {
    // The save has to come before the scene is destroyed, while the level still exists to be
    // stored. References to the old core and its objects must not be used after this function.
    engine.SetApplicationFocus(false);
    scene().Destroy(*scene().Find("GameScene"));
    Frames(1);
    return StartCore();
  }
  static bool Logged(const std::string& text) {
    for (const auto& line : engine::Log::History()) {
      if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(GameCoreTest, AFirstRunReportsTheStartWithAttemptZeroAndStoresAttemptOneARelaunchReportsNothing) {
  UseLevels({SmallLevel(1, 4)});
  GameCore& core = StartCore();
  EXPECT_TRUE(core.isLevelLoading == false);
  EXPECT_FALSE(core.isSaveDataLoaded);
  Frames(2);
  EXPECT_TRUE(core.isSaveDataLoaded);
  // The whole list is compared, so a second start event would fail as well. The event carries the
  // attempt before it is raised, the record the one after: 0 and 1.
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"level_started_1_attempt_0"});
  EXPECT_EQ(GameData::Instance()->Attempt(), 1);

  Relaunch();
  Frames(2);
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"level_started_1_attempt_0"});
  EXPECT_EQ(GameData::Instance()->Attempt(), 1);
}

TEST_F(GameCoreTest, AFocusLossWhileTheFirstLevelIsBeingBuiltSavesNothing) {
  UseLevels({SmallLevel(1, 4)});
  StartCore();
  const std::string before = Read("LEVEL_DATA");
  // No frame has run since the start, so there is no finished level to describe. Saving now would
  // replace the stored state with an empty one.
  engine.SetApplicationFocus(false);
  EXPECT_EQ(Read("LEVEL_DATA"), before);
  EXPECT_TRUE(GameData::Instance()->LevelJson().id.empty());

  Frames(2);
  engine.SetApplicationFocus(false);
  EXPECT_EQ(GameData::Instance()->LevelJson().id, "level_1");
  EXPECT_NE(Read("LEVEL_DATA"), before);
}

TEST_F(GameCoreTest, FinishingTheLastOfThreeMissionsGivesMissionFourAtLocationOne) {
  UseLevels({SmallLevel(1, 2, "one"), SmallLevel(1, 3, "two"), SmallLevel(2, 2, "three")});
  // The level is a running mission counter, while the location is a position in the list of files,
  // counted from one.
  Write("USER_DATA", R"({"level":3,"location":3})");
  GameCore& core = StartCore();
  Frames(2);
  EXPECT_EQ(core.Level->totalPiecesCount, 4);
  // Moves only the numbers: the counter goes on to 4 and the location wraps from 3 to 1. The new
  // level is built by NextLevel and the frames after it.
  core.LevelUp();
  EXPECT_EQ(GameData::Instance()->Level(), 4);
  EXPECT_EQ(GameData::Instance()->Location(), 1);
  core.NextLevel();
  Frames(2);
  ASSERT_NE(core.Level, nullptr);
  EXPECT_EQ(core.Level->gameObject().name(), "level_1.json");
  // The first file has 1 + 2 pieces, while the second and the third have 4 each, so the count also
  // shows which file was built.
  EXPECT_EQ(core.Level->totalPiecesCount, 3);
  EXPECT_EQ(GameData::Instance()->Attempt(), 1);
  EXPECT_EQ(DesignEvents().back(), "level_started_4_attempt_0");
}

// One start with a location outside the list. When debugLevel is set it takes the place of the
// saved location; otherwise the record decides.
struct LocationCase {
  const char* name;
  std::string userRecord;
  std::optional<int> debugLevel;
  const char* builtLevel;
};

class LocationRange : public GameCoreTest, public ::testing::WithParamInterface<LocationCase> {};

TEST_P(LocationRange, ALevelNumberOutsideTheListIsBroughtIntoRangeAndLogged) {
  const LocationCase& c = GetParam();
  UseLevels({SmallLevel(1, 1), SmallLevel(1, 2), SmallLevel(1, 3)});
  Write("USER_DATA", c.userRecord);
  GameCore& core = StartCore(c.debugLevel);
  Frames(2);
  ASSERT_NE(core.Level, nullptr);
  EXPECT_EQ(core.Level->gameObject().name(), c.builtLevel);
  EXPECT_TRUE(Logged("is not among the 3 levels"));
  // Cuts the braces off the record and looks for the bare member, since the stored file may hold
  // more members around it. Location 7 must still read 7 although level 3 was built.
  EXPECT_NE(Read("USER_DATA").find(c.userRecord.substr(1, c.userRecord.size() - 2)), std::string::npos)
      << "the saved location is left as it was";
}

INSTANTIATE_TEST_SUITE_P(Cases, LocationRange,
                         ::testing::Values(LocationCase{"SavedTooHigh", R"({"location":7})", std::nullopt,
                                                        "level_3.json"},
                                           LocationCase{"SavedZero", R"({"location":0})", std::nullopt, "level_1.json"},
                                           LocationCase{"DebugTooHigh", R"({"location":2})", 9, "level_3.json"},
                                           LocationCase{"DebugNegative", R"({"location":2})", -1, "level_1.json"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(GameCoreTest, TheHudNamesTheMissionBeingPlayed) {
  struct Case {
    std::optional<int> debugLevel;
    const char* caption;
  };
  // The sixth mission of the run stands on the first level file again.
  for (const Case& c : {Case{std::nullopt, "Mission 6"}, Case{3, "Mission 3"}, Case{9, "Mission 3"}}) {
    SCOPED_TRACE(c.caption);
    withInterface = true;
    UseLevels({SmallLevel(1, 1), SmallLevel(1, 2), SmallLevel(1, 3)});
    Write("USER_DATA", R"({"level":6,"location":1})");
    StartCore(c.debugLevel);
    Frames(2);
    ASSERT_NE(GameUI::Instance(), nullptr);
    EXPECT_EQ(GameUI::Instance()->LevelBar->text(), c.caption);
    // Clears the game scene so that the next case starts its own interface instead of finding this
    // one.
    scene().Destroy(*scene().Find("GameScene"));
    Frames(1);
  }
}

TEST_F(GameCoreTest, MoneyLyingAtTheSellPointComesBackWithItsValuesAfterARelaunch) {
  content::stations::RegisterStationBlueprints(engine.blueprints());
  content::LevelFile level = SmallLevel(0, 3);
  level.stations.push_back({"SellObject", {4, 0, 0}, 0, true, 0});
  UseLevels({level});
  GameCore& core = StartCore();
  Frames(2);
  SellObject* sell = core.Level->TryGetInteractionObject<SellObject>();
  ASSERT_NE(sell, nullptr);
  for (const int value : {5, 1, 3}) {
    ItemSystem::CollectableItem* money =
        PoolSystem::PoolController::Instance()->GetCollectable(ItemSystem::CollectableType::Money);
    ASSERT_NE(money, nullptr);
    money->sellValue = value;
    sell->SetItem(*money);
  }

  GameCore& relaunched = Relaunch();
  Frames(2);
  ASSERT_NE(relaunched.Level, nullptr);
  const SellObject* restored = relaunched.Level->TryGetInteractionObject<SellObject>();
  ASSERT_NE(restored, nullptr);
  std::vector<int> values;
  for (const ItemSystem::CollectableItem* money : restored->MoneyItems()) values.push_back(money->sellValue);
  EXPECT_EQ(values, (std::vector<int>{5, 1, 3}));
  EXPECT_EQ(GameData::Instance()->LevelJson().sellObject.id, restored->gameObject().name());
}

TEST_F(GameCoreTest, MoneyNeverGoesBelowZeroAndTheCheatsStayInTheirRanges) {
  UseLevels({SmallLevel(1, 1)});
  GameCore& core = StartCore();
  GameData::Instance()->SetMoney(30);
  core.ModifyMoney(-50);
  EXPECT_EQ(GameData::Instance()->Money(), 0);
  UICheatPanel& cheats = scene().CreateObject("Cheats").AddComponent<UICheatPanel>();
  EXPECT_EQ(cheats.CheatNextGamma(), 2);
  EXPECT_EQ(cheats.CheatNextGamma(), 3);
  EXPECT_EQ(cheats.CheatNextGamma(), 3);
  EXPECT_EQ(cheats.CheatPreviousGamma(), 2);
  EXPECT_EQ(cheats.CheatPreviousGamma(), 1);
  EXPECT_EQ(cheats.CheatPreviousGamma(), 1);
  Frames(2);
  cheats.CheatPreviousLevel();
  EXPECT_EQ(GameData::Instance()->Level(), 1);
  EXPECT_EQ(GameData::Instance()->Location(), 1);
}

}  // namespace

namespace {

using blastyard::testing::SmallLevel;

class StaleState : public blastyard::testing::MissionTest {};

TEST_F(StaleState, AStateLeftFromTheMissionBeforeIsNotCarriedIntoTheNextOne) {
  UseLevels({SmallLevel(1, 3), SmallLevel(1, 3)});
  // Mission 1 was saved half demolished, then mission 2 was reached and the run ended without a save.
  Write("USER_DATA", R"({"level":2,"location":2})");
  // The state names level_1 while the user record stands at mission 2. Both levels have the same
  // shape and a wall with the same id, so a state applied by mistake would fit and show up as two
  // missing pieces.
  Write("LEVEL_DATA", R"({"level":{"id":"level_1","partial":[{"id":"Wall","pieceStates":[1,1,0]}]}})");
  GameCore& core = StartCore();
  Frames(2);
  EXPECT_EQ(core.Level->removedPiecesCount, 0);
  EXPECT_EQ(HiddenPieces(*core.Level->partialDestructible[0]), 0);
  // The leftover state must not pass for a mission in progress either, so the start is reported
  // with attempt 0.
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"level_started_2_attempt_0"}) << "a fresh start of mission 2";
}

TEST_F(StaleState, ARunEndingBetweenTheMissionChangeAndTheNextBuildSavesTheStateUnderTheMissionItBelongsTo) {
  UseLevels({SmallLevel(1, 3), SmallLevel(1, 3)});
  Write("USER_DATA", R"({"level":1,"location":1,"attempt":1})");
  Write("LEVEL_DATA", R"({"level":{"id":"level_1","intro":1,"partial":[{"id":"Wall","pieceStates":[1,1,0]}]}})");
  GameCore& core = StartCore();
  Frames(2);
  // Makes sure the saved wreckage was restored, two of three pieces gone, so that there is
  // something that could leak into mission 2.
  ASSERT_EQ(core.Level->removedPiecesCount, 2);
  core.LevelUp();
  // The counters already say mission 2, but the level in the scene is still that of mission 1. The
  // save has to take its id from the built level, not from the counters.
  engine.SetApplicationFocus(false);
  EXPECT_EQ(GameData::Instance()->LevelJson().id, "level_1") << "mission 1's wreckage is not stored as mission 2's";

  scene().Destroy(*scene().Find("GameScene"));
  Frames(1);
  // The new run reads mission 2 from the user record and a state marked level_1, the same mismatch
  // as in the test above, this time produced by the game's own save.
  GameCore& relaunched = StartCore();
  Frames(2);
  EXPECT_EQ(GameData::Instance()->Level(), 2);
  EXPECT_EQ(relaunched.Level->removedPiecesCount, 0);
  EXPECT_EQ(HiddenPieces(*relaunched.Level->partialDestructible[0]), 0);
  EXPECT_EQ(DesignEvents().back(), "level_started_2_attempt_0") << "mission 2's first start";
}

}  // namespace
