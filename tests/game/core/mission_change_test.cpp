#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/stations/station_blueprints.h"
#include "engine/physics/collider.h"
#include "game/characters/base_controller.h"
#include "game/data/game_data.h"
#include "game/items/collectable_item.h"
#include "game/world/sell_object.h"
#include "tests/game/core/mission_fixture.h"

namespace {

using ItemSystem::CollectableItem;
using ItemSystem::CollectableType;

// Two missions with a sell point each.
class MissionChangeTest : public blastyard::testing::MissionTest {
 protected:
  GameCore& StartOnMissionsWithSellPoints() {
    content::stations::RegisterStationBlueprints(engine.blueprints());
    content::LevelFile level = blastyard::testing::SmallLevel(0, 3);
    level.stations.push_back({"SellObject", {4, 0, 0}, 0, true, 0});
    UseLevels({level, level});
    GameCore& core = StartCore();
    Frames(2);
    return core;
  }
};

TEST_F(MissionChangeTest, MoneyLeftAtTheSellPointComesOutOfThePoolsAsTheTemplateMadeIt) {
  GameCore& core = StartOnMissionsWithSellPoints();
  SellObject* sell = core.Level->TryGetInteractionObject<SellObject>();
  ASSERT_NE(sell, nullptr);
  PoolSystem::PoolController& pools = *PoolSystem::PoolController::Instance();
  std::vector<CollectableItem*> lying;
  for (int i = 0; i < 3; ++i) {
    CollectableItem* money = pools.GetCollectable(CollectableType::Money);
    ASSERT_NE(money, nullptr);
    money->sellValue = 5;
    sell->SetItem(*money);
    lying.push_back(money);
  }

  core.NextLevel();
  Frames(2);  // the first mission's sell point is gone
  ASSERT_NE(core.Level, nullptr);
  for (const CollectableItem* money : lying) {
    EXPECT_FALSE(money->OnCollect) << "no handler of the destroyed sell point";
    EXPECT_EQ(money->sellValue, 1);
    EXPECT_FALSE(money->baseCollider->enabled()) << "nothing can touch it before its new holder places it";
    EXPECT_FALSE(money->baseCollider->isTrigger());
    EXPECT_FALSE(money->isInitialized);
  }

  // Handed out again the way the development keys drop money, and picked up by a character.
  engine::GameObject& someone = scene().CreateObject("Someone");
  BaseController& character = someone.AddComponent<BaseController>();
  CollectableItem* again = nullptr;
  for (int taken = 0; !again && taken < pools.pooledObjects(); ++taken) {
    CollectableItem* money = pools.GetCollectable(CollectableType::Money);
    if (std::find(lying.begin(), lying.end(), money) != lying.end()) again = money;
  }
  ASSERT_NE(again, nullptr);
  again->gameObject().SetActive(true);
  again->Initialize();
  again->EnableCollider(true, false);
  const int money = GameData::Instance()->Money();
  again->Collect(character);
  EXPECT_EQ(GameData::Instance()->Money(), money + 1);
}

}  // namespace
