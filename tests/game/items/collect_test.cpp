#include <gtest/gtest.h>

#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/haptics.h"
#include "game/characters/base_controller.h"
#include "game/characters/stack_controller.h"
#include "game/core/game_core.h"
#include "game/data/game_data.h"
#include "tests/game/items/item_scene.h"

namespace {

using namespace items_testing;

// A character with its carry stack, the save records and the game core that keeps the money.
class PickUp : public ItemScene {
 protected:
  PickUp() {
    data = &scene().CreateObject("GameData").AddComponent<GameData>();
    data->SetVibration(true);
    scene().CreateObject("GameCore").AddComponent<GameCore>();
    character = &Character("Character", {4, 0, 0});
    engine::Haptics::ClearRecentPatterns();
  }
  BaseController& Character(const char* name, glm::vec3 position) {
    engine::GameObject& object = scene().CreateObject(name);
    object.transform().SetPosition(position);
    auto& controller = object.AddComponent<BaseController>();
    controller.stack = &object.AddComponent<StackController>();
    controller.stack->holderParent = &scene().CreateObject("Holder", &object.transform()).transform();
    controller.stack->holderParent->SetLocalPosition({0, 1.2f, -0.3f});
    return controller;
  }
  int Wood() { return data->GetValue("Wood").Game(); }
  static int Mediums() {
    int count = 0;
    for (engine::HapticPattern pattern : engine::Haptics::RecentPatterns())
      count += pattern == engine::HapticPattern::Medium;
    return count;
  }

  GameData* data = nullptr;
  BaseController* character = nullptr;
};

TEST_F(PickUp, ACollectedPieceRunsItsCollectOnceIsCountedAtOnceAndGoesBackToThePoolOnArrival) {
  CollectableItem& item = Spawn(CollectableType::Wood, {0, 0, 0});
  item.Initialize();
  item.EnableCollider(true, false);
  // The callback below keeps a reference to this list, which records each run and the item it was
  // given.
  std::vector<ItemSystem::BaseItem*> told;
  item.OnCollect = [&told](ItemSystem::BaseItem& collected) { told.push_back(&collected); };
  const int before = Wood();

  item.Collect(*character);
  EXPECT_EQ(told, std::vector<ItemSystem::BaseItem*>{&item});
  // The callback is emptied once it has run, so a later use of the same pooled item does not call
  // it again.
  EXPECT_FALSE(item.OnCollect);
  EXPECT_EQ(Wood(), before + 1) << "counted at the start of its flight";
  // With its collider off, a piece in flight cannot be touched a second time.
  EXPECT_FALSE(item.baseCollider->enabled());
  item.Collect(*character);
  EXPECT_EQ(Wood(), before + 1) << "a piece already taken is not taken again";

  // 40 frames are two thirds of a second, longer than the flight.
  Frames(40);
  EXPECT_FALSE(item.gameObject().activeSelf()) << "arrived and back in the pool";
  EXPECT_EQ(item.transform().parent(), &pools->transform());
  EXPECT_EQ(told.size(), 1u);
  EXPECT_EQ(Mediums(), 2) << "one when taken, one on arrival";
}

TEST_F(PickUp, TheCollectorTakesAPieceStraightIntoItsNozzle) {
  CollectableItem& item = Spawn(CollectableType::Wood, {0, 0, 0});
  item.EnableCollider(true, false);
  engine::GameObject& nozzle = scene().CreateObject("Nozzle");
  nozzle.transform().SetPosition({0, 1, 3});
  item.CollectDirect(*character, nozzle.transform());
  // Stops at arrival, with 40 frames as the upper limit.
  for (int i = 0; i < 40 && item.gameObject().activeSelf(); ++i) {
    Frames(1);
    const glm::vec3 p = item.transform().position();
    if (item.gameObject().activeSelf()) {
      // The path runs from the origin to (0, 1, 3), so y is a third of z all the way. An arc would
      // break this.
      EXPECT_NEAR(p.y * 3, p.z, 1e-4f) << "on the straight line to the nozzle";
    }
  }
  EXPECT_FALSE(item.gameObject().activeSelf());
  EXPECT_EQ(Wood(), 1);
}

TEST_F(PickUp, TouchingMoneyAddsOneWhateverItsValueEvenWhenTwoCharactersTouchItAtOnce) {
  CollectableItem& money = Spawn(CollectableType::Money, {0, 0, 0});
  // With a value of 7, adding the value instead of one would show in the total.
  money.sellValue = 7;
  money.Initialize();
  money.EnableCollider(true, true);
  Frames(2);
  BaseController& other = Character("Helper", {-4, 0, 0});
  for (BaseController* walker : {character, &other}) {
    walker->gameObject().AddComponent<engine::BoxCollider>().SetSize({0.6f, 1.8f, 0.6f});
    // Both walkers are moved before the next frame runs, so they reach the money together. A
    // height of 0.9 is half of the 1.8 box, which puts its bottom at ground level.
    walker->transform().SetPosition({0, 0.9f, 0});
  }
  const int before = data->Money();
  Frames(3);
  EXPECT_EQ(data->Money(), before + 1);
  Frames(40);
  EXPECT_FALSE(money.gameObject().activeSelf());
  EXPECT_EQ(data->Money(), before + 1);
}

}  // namespace
