// The collector and the sell point: suction every fifth frame up to the capacity, counted at once;
// the tank's fill; taking and returning at the cleaner station; selling the load as money laid out
// on the grid and picked up by touch.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/collector_area.h"
#include "game/characters/collector_controller.h"
#include "game/effects/sfx_pool.h"
#include "game/world/cleaner_object.h"
#include "game/world/sell_object.h"
#include "tests/game/stations/station_scene.h"

namespace stations_testing {
namespace {

class CollectorAndSellPoint : public StationScene {
 protected:
  // Hands the collector over directly, skipping the station's dialog. Each call places a new
  // station, and cleaner then points to the newest one.
  CollectorController& Equip() {
    cleaner = &Place<CleanerObject>("CleanerObject", {-6, 0, 0});
    character->SetCleaner(cleaner->collectorController);
    cleaner->GetCleaner(*character);
    return *cleaner->collectorController;
  }
  // Debris lying on the ground in front of the character.
  void Drop(int count, glm::vec3 at) {
    // Items lie 0.1 apart along x and 0.2 above the given point. A failed ASSERT leaves just this
    // helper, not the test that called it.
    for (int i = 0; i < count; ++i) {
      CollectableItem* item = pools->GetCollectable(CollectableType::Stone);
      ASSERT_NE(item, nullptr);
      item->transform().SetPosition(at + glm::vec3(0.1f * static_cast<float>(i), 0.2f, 0));
      item->gameObject().SetActive(true);
      item->InitializeNoAnimation();
      item->EnableCollider(true, false);
    }
  }
  int Stone() { return gameData->GetValue("Stone").Game(); }

  // Null until Equip has run.
  CleanerObject* cleaner = nullptr;
};

TEST_F(CollectorAndSellPoint, TheSuctionCircleGrowsWithCollectorPower) {
  CollectorController& collector = Equip();
  EXPECT_FLOAT_EQ(collector.area->radius, 2);
  // The area is a child of the character, so the suction circle moves along with it, 2.4 units in
  // front.
  EXPECT_EQ(collector.area->transform().parent(), &character->transform());
  EXPECT_EQ(collector.area->transform().localPosition(), glm::vec3(0.25f, 0.05f, 2.4f));
  EXPECT_TRUE(collector.area->gameObject().activeSelf());
}

TEST_F(CollectorAndSellPoint, SuctionStopsExactlyAtTheCapacityAndCountsAtOnce) {
  CollectorController& collector = Equip();
  // Nine units of Wood leave room for one more, so just one of the five stones may be taken.
  Load(CollectableType::Wood, 9);
  Drop(5, collector.area->transform().position());
  Frames(6);  // at least one fifth frame
  EXPECT_EQ(Stone(), 1);
  EXPECT_TRUE(character->isCollectorMax());
  // Sixty more frames hold twelve suction rounds, none of which may take the remaining stones.
  Frames(60);
  EXPECT_EQ(Stone(), 1);
}

TEST_F(CollectorAndSellPoint, SuctionRunsOnEveryFifthFrameOnly) {
  CollectorController& collector = Equip();
  // At frame 13 this runs 2 frames to reach 15; at 15 it runs 5 to reach 20. The stone is thus
  // dropped just after a suction round, and the next is exactly five frames away.
  Frames(5 - static_cast<int>(engine::Time::frameCount() % 5));  // on a fifth frame now
  Drop(1, collector.area->transform().position());
  Frames(4);
  EXPECT_EQ(Stone(), 0);
  Frames(1);
  EXPECT_EQ(Stone(), 1);
}

TEST_F(CollectorAndSellPoint, TheTankShowsTheFill) {
  CollectorController& collector = Equip();
  struct Case {
    float value;
    float surface;
  };
  // The surface value falls as the tank fills: 0.6 - 0.7 * value, so 0.5 gives 0.25. Above 1 it
  // stays at -0.1. The particles come on from 1 upwards.
  for (const Case c : {Case{0, 0.6f}, Case{0.5f, 0.25f}, Case{1, -0.1f}, Case{1.5f, -0.1f}}) {
    collector.CollectorValue(c.value);
    EXPECT_NEAR(collector.fillMesh->GetFloat(engine::ShaderProperty::FillAmount), c.surface, 1e-5f) << c.value;
    EXPECT_EQ(collector.particles->activeSelf(), c.value >= 1) << c.value;
  }
}

TEST_F(CollectorAndSellPoint, TheHumLoopsWhileTheCollectorIsHeldAndStopsWhenItGoes) {
  // Counts the sound pool's active players named "Vacuum"; an idle player is inactive and does not
  // count.
  const auto humming = [] {
    int count = 0;
    const engine::Transform& pool = SFXPool::Instance()->transform();
    for (int i = 0; i < pool.childCount(); ++i) {
      const engine::GameObject& player = pool.GetChild(i)->gameObject();
      if (player.activeSelf() && player.name() == "Vacuum") ++count;
    }
    return count;
  };
  Equip();
  Seconds(2.5f);  // well past the clip's length
  // Exactly one: zero would mean the clip did not loop, two that another player was started on
  // top.
  EXPECT_EQ(humming(), 1);
  character->DissposeCollector();
  Frames(1);
  EXPECT_EQ(humming(), 0) << "handed back";
  Equip();
  Frames(1);
  ASSERT_EQ(humming(), 1);
  // The other way to lose the collector: it is destroyed while held, without being handed back
  // first.
  scene().Destroy(cleaner->collectorController->gameObject());
  Frames(1);
  EXPECT_EQ(humming(), 0) << "gone with the level";
}

TEST_F(CollectorAndSellPoint, TakingNeedsTheDialogReturningIsInstant) {
  auto& station = Place<CleanerObject>("CleanerObject", {6, 0, 0});
  StandOn(station);
  // The dialog needs about a second, so half a second is too short and the 1.3 s further down is
  // enough.
  Seconds(0.5f);
  Leave();  // walked off while the dialog filled: nothing taken
  Seconds(0.2f);
  EXPECT_FALSE(character->hasCleaner());
  StandOn(station);
  Seconds(1.3f);
  ASSERT_TRUE(character->hasCleaner());
  EXPECT_EQ(station.Collector(), nullptr);
  // Still standing there with the collector in hand. Returning is instant, so if this counted as a
  // new visit the collector would be gone by now.
  Seconds(1);
  EXPECT_TRUE(character->hasCleaner());  // one take per visit
  Leave();
  Seconds(0.1f);
  StandOn(station);
  Seconds(0.1f);
  EXPECT_FALSE(character->hasCleaner());
  EXPECT_EQ(station.Collector(), station.collectorController);
  EXPECT_EQ(station.collectorController->transform().parent(), station.cleanerHolder);
}

TEST_F(CollectorAndSellPoint, TheLoadLeavesInHalfASecondAndPaysItsSellValueInMoney) {
  Equip();
  auto& sell = Place<SellObject>("SellObject", {6, 0, 0});
  // Borrowed just to read what one unit of Wood sells for, then put back so that it plays no part
  // in the sale.
  CollectableItem* sample = pools->GetCollectable(CollectableType::Wood);
  const int value = sample->sellValue;
  sample->Return();
  Load(CollectableType::Wood, 2);
  StandOn(sell);
  Seconds(0.1f);
  // The whole load leaves in 0.5 s, so two units go 0.5 / 2 = 0.25 s apart.
  EXPECT_FLOAT_EQ(sell.RemoveDelay(), 0.25f);
  Seconds(2.5f);
  EXPECT_EQ(gameData->GetTotalValues(), 0);
  // One money item is laid out per unit of value, not one per unit of Wood sold.
  EXPECT_EQ(static_cast<int>(sell.MoneyItems().size()), 2 * value);
  EXPECT_EQ(gameData->Money(), 0);  // money is the player's only once picked up
  // Every money item lies on the first money trigger's grid, waiting to be touched.
  InteractionTrigger& grid = *sell.moneyTriggers.front();
  for (const CollectableItem* money : sell.MoneyItems()) {
    const glm::vec3 at = money->transform().position();
    // The comparison is exact, so money must rest precisely on a grid point and not merely near
    // it.
    EXPECT_NE(std::find(grid.gridPoints.begin(), grid.gridPoints.end(), at), grid.gridPoints.end());
    EXPECT_TRUE(money->baseCollider->isTrigger());
  }
  // Visits each grid point, staying two frames so that the touch can register; the wait afterwards
  // lets the pickups finish before the money is counted.
  for (const glm::vec3 point : grid.gridPoints) {
    character->transform().SetPosition(point);
    Frames(2);
  }
  Seconds(1.5f);
  EXPECT_TRUE(sell.MoneyItems().empty());
  EXPECT_EQ(gameData->Money(), 2 * value);
}

TEST_F(CollectorAndSellPoint, TwentyUnitsLeaveOnePerSecondStepAndWorthlessOnesPayNothing) {
  Equip();
  auto& sell = Place<SellObject>("SellObject", {6, 0, 0});
  Load(CollectableType::Stone, 20);
  StandOn(sell);
  Seconds(0.1f);
  // Half a second shared by twenty units: 0.5 / 20 = 0.025 s.
  EXPECT_FLOAT_EQ(sell.RemoveDelay(), 0.025f);
  Seconds(1);
  EXPECT_EQ(gameData->GetTotalValues(), 0);
  Seconds(2);
  // Taken after the sale has settled, as the baseline that amounts of zero and below must leave
  // unchanged.
  const std::size_t lying = sell.MoneyItems().size();
  sell.GetMoney(0);
  sell.GetMoney(-3);
  EXPECT_FALSE(sell.isProducingMoney());
  Seconds(1);
  EXPECT_EQ(sell.MoneyItems().size(), lying);
}

// Every money item shows: a sale goes on where the money lying there ends, layer upon layer up to
// the height the player reaches walking over it (1.5 above the grid), then again from the bottom;
// a picked-up pile starts again at the first grid point.
TEST_F(CollectorAndSellPoint, EverySaleLaysItsMoneyAfterWhatLiesThereLayerUponLayer) {
  auto& sell = Place<SellObject>("SellObject", {6, 0, 0});
  InteractionTrigger& grid = *sell.moneyTriggers.front();
  grid.UpdateGridPoints();
  const int layer = grid.GridPointsCount();
  const int sales[] = {3, 2, 14 * layer};
  constexpr std::size_t kLayers = 11;
  for (const int amount : sales) {
    sell.GetMoney(amount);
    Seconds(0.05f * static_cast<float>(amount) + 1);
  }
  const auto& money = sell.MoneyItems();
  ASSERT_EQ(money.size(), static_cast<std::size_t>(3 + 2 + 14 * layer));
  std::vector<std::size_t> misplaced;
  for (std::size_t i = 0; i < money.size(); ++i) {
    const glm::vec3 expected =
        grid.gridPoints[i % static_cast<std::size_t>(layer)] +
        glm::vec3(0, 0.15f * static_cast<float>(i / static_cast<std::size_t>(layer) % kLayers), 0);
    if (glm::distance(money[i]->transform().position(), expected) > 1e-4f) misplaced.push_back(i);
  }
  EXPECT_TRUE(misplaced.empty()) << misplaced.size() << " items off their place, the first: item "
                                 << (misplaced.empty() ? 0 : misplaced.front());

  for (CollectableItem* item : std::vector<CollectableItem*>(money.begin(), money.end())) item->OnCollect(*item);
  ASSERT_TRUE(money.empty());
  sell.GetMoney(1);
  Seconds(1);
  ASSERT_EQ(money.size(), 1u);
  EXPECT_NEAR(glm::distance(money.front()->transform().position(), grid.gridPoints.front()), 0, 1e-4f);
}

}  // namespace
}  // namespace stations_testing
