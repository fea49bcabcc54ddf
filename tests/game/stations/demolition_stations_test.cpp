// The explosives station and the detonator: explosives flow onto the stack only after the dialog
// and only while there is room; the detonator walks the character to its spot, presses, and the
// planted charges go off while carried ones go back to their pool.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/characters/collector_controller.h"
#include "game/world/cleaner_object.h"
#include "game/world/detonator_object.h"
#include "game/world/explosives_object.h"
#include "tests/game/stations/station_scene.h"

namespace stations_testing {
namespace {

class DemolitionStations : public StationScene {
 protected:
  ExplosiveItem& Planted() {
    ExplosiveItem& charge = Carry();
    character->TryRemoveExplosive();
    charge.transform().SetParent(nullptr, true);
    charge.Plant(data->stats.explosivesPower);
    character->plantedExplosives.push_back(&charge);
    return charge;
  }
};

TEST_F(DemolitionStations, ExplosivesFlowAfterTheDialogUntilTheCapacityCountsThePlantedOnes) {
  Planted();
  auto& station = Place<ExplosivesObject>("ExplosivesObject", {5, 0, 0});
  StandOn(station);
  Seconds(0.5f);
  EXPECT_EQ(character->Stack()->ExplosivesCount, 0);  // the dialog is still filling
  Seconds(2.5f);
  EXPECT_EQ(character->Stack()->ExplosivesCount, 2);  // capacity 3, one planted
  EXPECT_EQ(character->Stack()->ExplosiveItems.size(), 2u);
  EXPECT_TRUE(character->isExplosivesMax());
}

TEST_F(DemolitionStations, AFullCharacterGetsNoDialogUntilItComesBack) {
  for (int i = 0; i < 3; ++i) Carry();
  auto& station = Place<ExplosivesObject>("ExplosivesObject", {5, 0, 0});
  StandOn(station);
  Seconds(0.2f);
  EXPECT_FALSE(station.CanInteract());
  character->TryRemoveExplosive()->Return();
  Seconds(2);
  EXPECT_EQ(character->Stack()->ExplosivesCount, 2);  // silent for the rest of the visit
  Leave();
  Seconds(0.1f);
  StandOn(station);
  Seconds(2);
  EXPECT_EQ(character->Stack()->ExplosivesCount, 3);
}

TEST_F(DemolitionStations, TakingExplosivesPutsTheCollectorBackOnItsHolder) {
  auto& cleaner = Place<CleanerObject>("CleanerObject", {-6, 0, 0});
  character->SetCleaner(cleaner.collectorController);
  cleaner.GetCleaner(*character);  // what the cleaner's dialog does
  ASSERT_TRUE(character->hasCleaner());
  auto& station = Place<ExplosivesObject>("ExplosivesObject", {5, 0, 0});
  StandOn(station);
  Seconds(1.5f);
  EXPECT_FALSE(character->hasCleaner());
  EXPECT_EQ(cleaner.Collector(), cleaner.collectorController);
  EXPECT_EQ(cleaner.collectorController->transform().parent(), cleaner.cleanerHolder);
  EXPECT_GT(character->Stack()->ExplosivesCount, 0);
}

TEST_F(DemolitionStations, NothingPlantedMeansNoDetonation) {
  auto& detonator = Place<DetonatorObject>("DetonatorObject", {5, 0, 0});
  StandOn(detonator);
  Seconds(2);
  EXPECT_FALSE(detonator.CanDetonate());
  EXPECT_FALSE(detonator.isDetonating());
}

TEST_F(DemolitionStations, TheDetonatorWalksPressesAndSetsOffOnlyThePlantedCharges) {
  ExplosiveItem& first = Planted();
  ExplosiveItem& second = Planted();
  ExplosiveItem& carried = Carry();
  auto& detonator = Place<DetonatorObject>("DetonatorObject", {5, 0, 0});
  const glm::vec3 rest = detonator.handle->localPosition();
  StandOn(detonator);
  Seconds(1.1f);  // the dialog fills
  EXPECT_TRUE(detonator.isDetonating());
  EXPECT_FALSE(carried.gameObject().activeSelf());  // dropped back to its pool
  // The walk, the press and the charges going off in planting order, 0.3 s apart.
  float lowest = rest.y;
  bool reachedPoint = false;
  int firstGone = -1;
  int secondGone = -1;
  for (int frame = 0; frame < 330; ++frame) {
    Frames(1);
    lowest = std::min(lowest, detonator.handle->localPosition().y);
    reachedPoint |= glm::distance(character->Position(), detonator.point->position()) < 1e-3f;
    if (firstGone < 0 && !first.gameObject().activeSelf()) firstGone = frame;
    if (secondGone < 0 && !second.gameObject().activeSelf()) secondGone = frame;
  }
  EXPECT_TRUE(reachedPoint);
  EXPECT_NEAR(lowest, rest.y - 0.25f, 0.03f);
  ASSERT_GE(firstGone, 0);
  ASSERT_GE(secondGone, 0);
  EXPECT_NEAR((secondGone - firstGone) / 60.0f, 0.3f, 0.04f);
  EXPECT_FALSE(detonator.isDetonating());
  EXPECT_EQ(detonator.handle->localPosition(), rest);
  EXPECT_FALSE(first.gameObject().activeSelf());
  EXPECT_FALSE(second.gameObject().activeSelf());
  EXPECT_FALSE(character->hasPlantedExplosives());
  EXPECT_FALSE(detonator.CanDetonate());
}

}  // namespace
}  // namespace stations_testing
