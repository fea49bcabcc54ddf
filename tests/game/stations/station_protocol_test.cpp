// The station base: its trigger's placement grid and ground label, buying a locked station coin by
// coin while standing still, and the unlock.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/world/detonator_object.h"
#include "game/world/interaction_trigger.h"
#include "game/world/next_level_object.h"
#include "game/world/trigger_fill.h"
#include "game/world/upgrades_object.h"
#include "tests/game/stations/station_scene.h"

namespace stations_testing {
namespace {

// Checks how an interaction trigger spreads its grid points and shows its label, and how a locked
// station is bought. The first two tests build a bare trigger, while the others place an upgrades
// station from its blueprint and move the shared character on and off its pad. Payment goes from
// the game data's money into the station's remaining price as frames pass, so money and price are
// set before the character steps on. Results are read from the station, its trigger and the game
// data.
class StationProtocol : public StationScene {};

// Builds a trigger at (10, 0, 5) whose anchor is a child left at the same spot, so the expected
// points are offsets from there. The points don't exist until the caller runs UpdateGridPoints.
InteractionTrigger& Grid(engine::Scene& scene, int sizeX, int sizeZ) {
  engine::GameObject& object = scene.CreateObject("Grid");
  object.transform().SetPosition({10, 0, 5});
  auto& grid = object.AddComponent<InteractionTrigger>();
  grid.enableGrid = true;
  grid.gridSizeX = sizeX;
  grid.gridSizeZ = sizeZ;
  grid.gridAnchor = &scene.CreateObject("Anchor", &object.transform()).transform();
  return grid;
}

TEST_F(StationProtocol, PlacementsFillTheGridRowByRowThenLayerByLayer) {
  InteractionTrigger& grid = Grid(scene(), 2, 3);
  grid.UpdateGridPoints();
  ASSERT_EQ(grid.GridPointsCount(), 6);
  // Rows along world z, each along world x, centred on the anchor.
  EXPECT_EQ(grid.GetGridPosition(0, 0.15f, 0), glm::vec3(9.5f, 0, 4));
  // Points are one unit apart: two along x give 10 - 0.5 and 10 + 0.5, three along z give 4, 5 and
  // 6.
  EXPECT_EQ(grid.GetGridPosition(1, 0.15f, 0), glm::vec3(10.5f, 0, 4));
  EXPECT_EQ(grid.GetGridPosition(2, 0.15f, 0), glm::vec3(9.5f, 0, 5));
  // An index past the six points starts a new layer: 7 = 1 * 6 + 1, so point 1 raised once by
  // 0.15. Index 13 = 2 * 6 + 1 is the same point raised twice.
  const glm::vec3 seventh = grid.GetGridPosition(7, 0.15f, 0);
  EXPECT_EQ(seventh, grid.gridPoints[1] + glm::vec3(0, 0.15f, 0));
  EXPECT_EQ(grid.GetGridPosition(13, 0.15f, 0), grid.gridPoints[1] + glm::vec3(0, 0.3f, 0));
}

TEST_F(StationProtocol, AGridRequestWithoutPointsAnswersTheTriggerAndSaysSo) {
  engine::GameObject& object = scene().CreateObject("NoGrid");
  object.transform().SetPosition({1, 2, 3});
  auto& trigger = object.AddComponent<InteractionTrigger>();
  // The fallback is the bare position of the trigger; index and layer height add nothing to it.
  EXPECT_EQ(trigger.GetGridPosition(4, 0.15f, 0), glm::vec3(1, 2, 3));
  EXPECT_TRUE(Logged("InteractionTrigger : GetGridPosition : no grid points"));
}

TEST_F(StationProtocol, TheLabelLiesOnThePadWithItsIcon) {
  auto& station = Place<UpgradesObject>("UpgradesObject", {4, 0, 0});
  InteractionTrigger& trigger = *station.trigger;
  EXPECT_TRUE(trigger.descriptionText->gameObject().activeSelf());
  trigger.SetDescriptionText("");
  EXPECT_FALSE(trigger.descriptionText->gameObject().activeSelf());
  trigger.SetDescriptionIcon(nullptr);
  EXPECT_FALSE(trigger.descriptionIcon->gameObject().activeSelf());
  // A station without a trigger skips its label.
  station.trigger = nullptr;
  // No expectation follows: the test passes when the call returns without touching the null
  // trigger.
  station.SetTriggerDescriptionText("Upgrades");
}

TEST_F(StationProtocol, ALockedStationTakesOneCoinPerTenthOfASecondWhileTheCharacterStandsStill) {
  struct Case {
    int money;
    int price;
    bool unlocked;
    int moneyLeft;
    int priceLeft;
  };
  // Seven coins at a tenth of a second each fit into the 1.2 s wait. With 3 coins the purchase
  // stalls at 4 left, and a price of 0 unlocks without any money.
  const Case cases[] = {{100, 7, true, 93, 0}, {3, 7, false, 0, 4}, {0, 0, true, 0, 0}};
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.money << " money, price " << c.price);
    gameData->SetMoney(c.money);
    // Earlier stations stay in the scene, so each case moves six units further along x to keep the
    // pads apart.
    auto& station = Place<UpgradesObject>("UpgradesObject", {x += 6, 0, 0}, [&](UpgradesObject& s) {
      s.Unlocked = false;
      s.SetBaseUnlockPrice(c.price);
    });
    // A locked station hides its visual but must keep its trigger on, or nobody could pay.
    EXPECT_FALSE(station.visual->gameObject().activeSelf());
    EXPECT_TRUE(station.trigger->gameObject().activeSelf());
    StandOn(station);
    Seconds(1.2f);
    EXPECT_EQ(station.Unlocked, c.unlocked);
    EXPECT_EQ(gameData->Money(), c.money - (c.money - c.moneyLeft));
    EXPECT_EQ(station.UnlockPrice(), c.priceLeft);
    if (c.unlocked) {
      Seconds(0.6f);  // the grow-in
      EXPECT_TRUE(station.visual->gameObject().activeSelf());
      EXPECT_EQ(station.visual->localScale(), glm::vec3(1));
    }
    Leave();
    Frames(2);
  }
}

// Coins are paced in whole physics steps: 30 coins take 3 s, not 30 times six steps (3.6 s).
TEST_F(StationProtocol, ThirtyCoinsTakeThreeSeconds) {
  gameData->SetMoney(100);
  auto& station = Place<UpgradesObject>("UpgradesObject", {6, 0, 0}, [](UpgradesObject& s) {
    s.Unlocked = false;
    s.SetBaseUnlockPrice(30);
  });
  StandOn(station);
  Seconds(2.9f);
  EXPECT_FALSE(station.Unlocked);
  EXPECT_GE(station.UnlockPrice(), 1);
  Seconds(0.2f);
  EXPECT_TRUE(station.Unlocked);
  EXPECT_EQ(gameData->Money(), 70);
}

TEST_F(StationProtocol, AMovingCharacterPaysNothingAndAPartPaymentIsKept) {
  gameData->SetMoney(50);
  auto& station = Place<UpgradesObject>("UpgradesObject", {6, 0, 0}, [](UpgradesObject& s) {
    s.Unlocked = false;
    s.SetBaseUnlockPrice(10);
  });
  StandOn(station);
  character->SetIsMoving(true);
  Seconds(1);
  EXPECT_EQ(gameData->Money(), 50);
  character->SetIsMoving(false);
  // This is 27 frames, about four coins; the range below allows one either way for when the first
  // coin falls.
  Seconds(0.45f);
  const int paid = 50 - gameData->Money();
  EXPECT_GE(paid, 3);
  EXPECT_LE(paid, 5);
  Leave();
  Seconds(1);
  // The second spent away from the pad must neither refund nor go on charging: with 4 paid, 6
  // remain.
  EXPECT_EQ(station.UnlockPrice(), 10 - paid);
  EXPECT_FALSE(station.Unlocked);
}

TEST_F(StationProtocol, ALockedPadShowsTheCoinThePriceLeftAndTheSharePaid) {
  gameData->SetMoney(6);
  auto& station = Place<UpgradesObject>("UpgradesObject", {6, 0, 0}, [](UpgradesObject& s) {
    s.Unlocked = false;
    s.SetBaseUnlockPrice(10);
  });
  const InteractionTrigger& pad = *station.trigger;
  const engine::MeshRenderer& marking = *pad.gameObject().GetComponentInChildren<TriggerFill>(true)->fillRect;
  auto fill = [&marking] { return marking.GetFloat(engine::ShaderProperty::Fill); };
  EXPECT_EQ(pad.descriptionText->text(), "10");
  EXPECT_NEAR(fill(), 0, 1e-4f);
  StandOn(station);
  Seconds(1.5f);  // pays the 6 coins there are
  EXPECT_EQ(gameData->Money(), 0);
  EXPECT_EQ(pad.descriptionText->text(), "4");
  EXPECT_NEAR(fill(), 0.6f, 1e-3f);
  gameData->SetMoney(10);
  Seconds(1);
  EXPECT_TRUE(station.Unlocked);
  EXPECT_EQ(pad.descriptionText->text(), "Upgrades") << "bought, the pad names the station again";
  EXPECT_NEAR(fill(), 0, 1e-4f);
}

// Every kind of station can be locked in a level file: it takes its price coin by coin, keeps its
// pad and serves the one who bought it at once.
TEST_F(StationProtocol, EveryKindOfLockedStationIsBoughtAndThenServes) {
  ExplosiveItem& charge = Carry();  // planted, for the detonator
  character->TryRemoveExplosive();
  charge.transform().SetParent(nullptr, true);
  charge.Plant(data->stats.explosivesPower);
  character->plantedExplosives.push_back(&charge);
  struct Case {
    const char* blueprint;
    std::function<bool(InteractionObject&)> served;  // what the station does for the buyer
  };
  const Case cases[] = {
      {"CleanerObject", [&](InteractionObject&) { return character->hasCleaner(); }},
      {"ExplosivesObject", [&](InteractionObject&) { return character->Stack()->ExplosivesCount > 0; }},
      {"DetonatorObject", [](InteractionObject& s) { return static_cast<DetonatorObject&>(s).isDetonating(); }},
      {"NextLevelObject", [](InteractionObject& s) { return static_cast<NextLevelObject&>(s).canNext(); }},
      {"SellObject", [&](InteractionObject& s) { return character->interactor == &s; }},
      {"UpgradesObject", [&](InteractionObject& s) { return character->interactor == &s; }},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blueprint);
    gameData->SetMoney(10);
    auto& station = Place<InteractionObject>(c.blueprint, {x += 6, 0, 0}, [](InteractionObject& s) {
      s.Unlocked = false;
      s.SetBaseUnlockPrice(3);
    });
    station.Enable(true);  // the next-mission station waits hidden until the building is almost gone
    ASSERT_TRUE(station.trigger->gameObject().activeInHierarchy());
    StandOn(station);
    Seconds(0.5f);
    EXPECT_TRUE(station.Unlocked);
    EXPECT_EQ(gameData->Money(), 7);
    EXPECT_TRUE(station.trigger->gameObject().activeInHierarchy()) << "the pad stays";
    bool served = false;
    for (int frame = 0; frame < 120 && !served; ++frame) {
      Frames(1);
      served = c.served(station);
    }
    EXPECT_TRUE(served);
    Leave();
    Seconds(0.2f);
  }
}

TEST_F(StationProtocol, UnlockingRunsTheCallbackOnce) {
  int unlocked = 0;
  auto& station = Place<UpgradesObject>("UpgradesObject", {6, 0, 0}, [&](UpgradesObject& s) {
    s.Unlocked = false;
    s.SetBaseUnlockPrice(1);
    s.OnUnlock = [&](InteractionObject&) { ++unlocked; };
  });
  gameData->SetMoney(5);
  StandOn(station);
  // One coin is paid long before the second is over, so a repeated callback or a further charge
  // would show in the counts below.
  Seconds(1);
  EXPECT_EQ(unlocked, 1);
  EXPECT_EQ(gameData->Money(), 4);
  EXPECT_TRUE(station.Active);
  EXPECT_TRUE(station.trigger->gameObject().activeSelf());  // the upgrades station shows it again
}

}  // namespace
}  // namespace stations_testing
