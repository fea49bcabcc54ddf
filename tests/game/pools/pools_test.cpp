#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/log.h"
#include "game/pools/object_pool.h"
#include "game/pools/pool_controller_of.h"
#include "tests/engine/core/engine_fixture.h"
#include "tests/game/pools/stand_in_kinds.h"

namespace {
using namespace pool_stand_ins;

class PoolsTest : public engine::testing::EngineTest {
 protected:
  // The blueprint keeps its own copy of setup, because it may build objects long after this call
  // has returned. The engine's registry holds the blueprint; callers just borrow the pointer.
  template <class T, class Setup>
  const engine::Blueprint* Template(const char* name, Setup setup) {
    return &engine.blueprints().Register(name, [setup](engine::GameObject& root) { setup(root.AddComponent<T>()); });
  }
  template <class T>
  const engine::Blueprint* Template(const char* name) {
    return Template<T>(name, [](T&) {});
  }
  const engine::Blueprint* Collectable(const char* name, CollectableType type) {
    return Template<CollectableItem>(name, [type](CollectableItem& item) { item.type = type; });
  }

  // A controller with every template in place and Wood listed twice.
  PoolController& Controller() {
    PoolController& pools = scene().CreateObject("Pools").AddComponent<PoolController>();
    pools.popupPrefab = Template<UIWorldPopup>("Popup");
    pools.dialogPrefab = Template<UIInteractionDialog>("Dialog");
    pools.characterDialogPrefab = Template<UIDialogue>("Bubble");
    pools.collectableItemItemsData.Items = {{Collectable("Wood", CollectableType::Wood), 3},
                                            {Collectable("Stone", CollectableType::Stone), 2},
                                            {Collectable("Wood2", CollectableType::Wood), 3}};
    pools.explosiveItemsData.Items = {
        {Template<ExplosiveItem>("Bomb2", [](ExplosiveItem& item) { item.type = ExplosiveType::Level2; }), 2}};
    pools.explosiveEffectsData.Items = {
        {Template<ExplosionEffect>("Boom1", [](ExplosionEffect& effect) { effect.powerLevel = 1; }), 1}};
    // Must come after the assignments above, since the pools are built from those templates.
    pools.Initialize();
    return pools;
  }

  // Looks at direct children only, so an object that was taken and moved to another parent is not
  // counted.
  int ChildrenNamed(const engine::Component& owner, std::string_view name) const {
    int count = 0;
    for (int i = 0; i < owner.transform().childCount(); ++i) {
      count += owner.transform().GetChild(i)->gameObject().name() == name;
    }
    return count;
  }
};

TEST_F(PoolsTest, APoolStartsWithItsAmountGrowsByOneWhenEmptyAndReusesWhatIsReturned) {
  engine::GameObject& owner = scene().CreateObject("Owner");
  // The owner can be any component; what matters is its transform, under which the pool keeps its
  // objects.
  PoolSystem::ObjectPool<UIWorldPopup> pool(owner.AddComponent<UIWorldPopup>(), Template<UIWorldPopup>("Popup"), 10);
  EXPECT_EQ(pool.list.size(), 10u);
  EXPECT_EQ(ChildrenNamed(*owner.GetComponent<UIWorldPopup>(), "Pool Item"), 10);

  std::vector<UIWorldPopup*> taken;
  // Ten takes empty the queue; the eleventh makes the pool create one more object.
  for (int i = 0; i < 11; ++i) taken.push_back(pool.Get());
  EXPECT_EQ(pool.list.size(), 11u);
  EXPECT_EQ(taken.front()->gameObject().name(), "Item");
  EXPECT_FALSE(taken.front()->gameObject().activeSelf());  // the caller activates it

  for (UIWorldPopup* popup : taken) {
    popup->gameObject().SetActive(true);
    popup->transform().SetParent(nullptr);
    // An altered scale, so that the check for 1 below proves that Return resets it.
    popup->transform().SetLocalScale(glm::vec3(3));
    pool.Return(*popup);
  }
  // Were it queued twice, two later callers would be given the same object.
  pool.Return(*taken[0]);  // a second return does not queue it twice
  EXPECT_EQ(pool.queue.size(), 11u);
  EXPECT_EQ(taken[0]->gameObject().name(), "Free pool_stand_ins.UISystem.UIWorldPopup");
  EXPECT_EQ(taken[0]->transform().parent(), &owner.transform());
  EXPECT_EQ(taken[0]->transform().localScale(), glm::vec3(1));
  EXPECT_FALSE(taken[0]->gameObject().activeSelf());

  // The queue is first in, first out, and taken[0] was the first one returned. The list stays at
  // 11 because nothing new is made.
  EXPECT_EQ(pool.Get(), taken[0]);  // oldest returned first
  EXPECT_EQ(pool.list.size(), 11u);
}

TEST_F(PoolsTest, AnAmountBelowOneStillMakesOneAndAMissingTemplateMakesNone) {
  engine::Component& owner = scene().CreateObject("Owner").AddComponent<UIDialogue>();
  PoolSystem::ObjectPool<UIDialogue> one(owner, Template<UIDialogue>("Bubble"), 0);
  EXPECT_EQ(one.list.size(), 1u);
  PoolSystem::ObjectPool<UIDialogue> none(owner, nullptr, 4);
  EXPECT_TRUE(none.list.empty());
  EXPECT_EQ(none.Get(), nullptr);
}

TEST_F(PoolsTest, AReserveGrowsAPoolToItsSizeOnlyAndTakingThatManyMakesNoMore) {
  PoolController& pools = Controller();
  // The number is a total, not an addition: the Stone pool goes from 5 objects to 30, not to 35.
  pools.ReserveCollectables(CollectableType::Stone, 30);
  pools.ReserveCollectables(CollectableType::Stone, 12);  // smaller than it holds: nothing
  pools.ReserveCollectables(CollectableType::Money, 30);  // no pool of that type: nothing, no error
  pools.ReserveExplosives(ExplosiveType::Level2, 7);
  const int made = pools.pooledObjects();
  // The three widget pools hold 10, 10 and 4, Wood holds 5, Stone 30, the explosives 7 and the
  // effects 10.
  EXPECT_EQ(made, 10 + 10 + 4 + 5 + 30 + 7 + 10);
  for (int i = 0; i < 30; ++i) ASSERT_NE(pools.GetCollectable(CollectableType::Stone), nullptr);
  EXPECT_EQ(pools.pooledObjects(), made);
  // Reserving for Money, which has no pool, stays silent, whereas getting from a missing pool logs
  // an error.
  EXPECT_FALSE(engine::Log::Contains("Error!"));

  engine::Component& owner = scene().CreateObject("Owner").AddComponent<UIDialogue>();
  PoolSystem::ObjectPool<UIDialogue> none(owner, nullptr, 4);
  none.Reserve(5);
  EXPECT_TRUE(none.list.empty()) << "a missing template reserves nothing";
}

TEST_F(PoolsTest, ATemplateWithoutTheComponentIsRefusedAndLeavesNothingBehind) {
  engine::Component& owner = scene().CreateObject("Owner").AddComponent<UIDialogue>();
  PoolSystem::ObjectPool<UIWorldPopup> pool(owner, Template<UIDialogue>("Bubble"), 2);
  EXPECT_TRUE(pool.list.empty());
  EXPECT_TRUE(
      engine::Log::Contains("ObjectPool : Initialize : template Bubble has no pool_stand_ins.UISystem.UIWorldPopup"));
  Frames(1);
  EXPECT_EQ(owner.transform().childCount(), 0);
}

TEST_F(PoolsTest, ControllerBuildsOnePoolPerKeyTheFirstTemplateOfATypeWins) {
  PoolController& pools = Controller();
  // Small amounts are raised: 3 Wood, 2 Stone and 2 Level2 each become 5, and the single effect
  // becomes 10. A separate pool for the second Wood template would add to this sum.
  EXPECT_EQ(ChildrenNamed(pools, "Pool Item"), 10 + 10 + 4 + 5 + 5 + 5 + 10);
  CollectableItem* wood = pools.GetCollectable(CollectableType::Wood);
  ASSERT_NE(wood, nullptr);
  EXPECT_EQ(wood->gameObject().name(), "CollectableWood");
  EXPECT_EQ(wood->awakeCount, 1);
  EXPECT_EQ(pools.GetExplosive(ExplosiveType::Level2)->gameObject().name(), "ExplosiveLevel2");
  // Power level 1 and EffectType::Small have the same number and so reach the same pool; the form
  // of the key decides the name the object gets.
  EXPECT_EQ(pools.GetExplosiveEffect(1)->gameObject().name(), "ExplosionEffect_1");
  EXPECT_EQ(pools.GetExplosiveEffect(EffectType::Small)->gameObject().name(), "ExplosionEffectSmall");
  EXPECT_EQ(pools.GetPopup()->gameObject().name(), "Popup");
  EXPECT_EQ(pools.GetInteractionDialog()->gameObject().name(), "FillDialog");
  EXPECT_EQ(pools.GetCharacterDialog()->gameObject().name(), "CharacterDialog");
  EXPECT_EQ(PoolController::Instance(), &pools);
}

TEST_F(PoolsTest, AKeyWithoutAPoolLogsAndGivesNothing) {
  PoolController& pools = Controller();
  EXPECT_EQ(pools.GetCollectable(CollectableType::Metal), nullptr);
  // The index is the key's numeric value and the count is the number of pools in that group: Wood
  // and Stone make 2. An integer key has no name, so further down 7 serves as its own id.
  EXPECT_TRUE(engine::Log::Contains("Error! id: Metal, index: 4, count: 2"));
  EXPECT_EQ(pools.GetExplosiveEffect(7), nullptr);
  EXPECT_TRUE(engine::Log::Contains("Error! id: 7, index: 7, count: 1"));
  EXPECT_EQ(pools.GetExplosive(ExplosiveType::Level4), nullptr);
  EXPECT_TRUE(engine::Log::Contains("Error! id: Level4, index: 4, count: 1"));
}

// Tracking follows Get and Return, not the active flag: neither item is activated here, yet both
// are listed in the order they were taken. When the last one goes back the result is empty again,
// not a vector of size zero.
TEST_F(PoolsTest, ActiveCollectablesAreTrackedPerTypeAndNullWhenNone) {
  PoolController& pools = Controller();
  EXPECT_FALSE(pools.GetActiveResources(CollectableType::Wood).has_value());
  CollectableItem* first = pools.GetCollectable(CollectableType::Wood);
  CollectableItem* second = pools.GetCollectable(CollectableType::Wood);
  EXPECT_EQ(pools.GetActiveResources(CollectableType::Wood).value(), (std::vector<CollectableItem*>{first, second}));
  pools.ReturnCollectable(*first);
  EXPECT_EQ(pools.GetActiveResources(CollectableType::Wood).value(), std::vector<CollectableItem*>{second});
  pools.ReturnCollectable(*second);
  EXPECT_FALSE(pools.GetActiveResources(CollectableType::Wood).has_value());
  EXPECT_EQ(first->gameObject().name(), "Free pool_stand_ins.ItemSystem.CollectableItem");
}

TEST_F(PoolsTest, ResetPoolsTakesEverythingBackAndForgetsActiveCollectables) {
  PoolController& pools = Controller();
  engine::GameObject& level = scene().CreateObject("Level");
  std::vector<CollectableItem*> spawned;
  for (int i = 0; i < 7; ++i) {  // more than the pool held: it grows
    CollectableItem* item = pools.GetCollectable(i % 2 ? CollectableType::Stone : CollectableType::Wood);
    // Moved away from the pools, so the reset has to find the items through its own records and
    // not among its children.
    item->transform().SetParent(&level.transform());
    item->gameObject().SetActive(true);
    spawned.push_back(item);
  }
  pools.GetPopup()->gameObject().SetActive(true);
  pools.ResetPools();
  for (CollectableItem* item : spawned) {
    EXPECT_FALSE(item->gameObject().activeSelf());
    EXPECT_EQ(item->transform().parent(), &pools.transform());
  }
  EXPECT_EQ(level.transform().childCount(), 0);
  EXPECT_FALSE(pools.GetActiveResources(CollectableType::Wood).has_value());
  EXPECT_FALSE(pools.GetActiveResources(CollectableType::Stone).has_value());
  // Four Wood and three Stone were out of pools of five, so both are whole again. Objects that
  // were never taken carry the "Free" name after a reset too.
  EXPECT_EQ(ChildrenNamed(pools, "Free pool_stand_ins.ItemSystem.CollectableItem"), 5 + 5);
  EXPECT_EQ(ChildrenNamed(pools, "Free pool_stand_ins.UISystem.UIWorldPopup"), 10);
}

TEST_F(PoolsTest, EveryKindIsResetWhenItGoesBackWhoeverGivesItBack) {
  PoolController& pools = Controller();
  CollectableItem* returned = pools.GetCollectable(CollectableType::Wood);
  pools.ReturnCollectable(*returned);
  pools.ReturnCollectable(*returned);
  EXPECT_EQ(returned->resets, 2) << "a second give-back resets again but queues it once";

  const std::vector<Resettable*> held = {pools.GetCollectable(CollectableType::Stone),
                                         pools.GetExplosive(ExplosiveType::Level2),
                                         pools.GetExplosiveEffect(1),
                                         pools.GetPopup(),
                                         pools.GetInteractionDialog(),
                                         pools.GetCharacterDialog()};
  pools.ResetPools();
  for (const Resettable* item : held) {
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->resets, 1) << item->gameObject().name();
  }
}

}  // namespace
