#include "game/characters/stack_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/transform.h"
#include "tests/game/items/item_scene.h"

namespace {

using namespace items_testing;

class CarryStack : public ItemScene {
 protected:
  CarryStack() {
    engine::GameObject& character = scene().CreateObject("Character");
    stack = &character.AddComponent<StackController>();
    stack->holderParent = &scene().CreateObject("Holder", &character.transform()).transform();
  }
  // Takes a Level2 explosive from the pool and gives it a height for stacking. It hides the
  // ItemScene helper of the same name, which registers a template. The item is not unparented,
  // since the stack puts it under its holder.
  ExplosiveItem& Explosive(float height) {
    ExplosiveItem* item = pools->GetExplosive(ExplosiveType::Level2);
    item->gameObject().SetActive(true);
    item->offsetY = height;
    return *item;
  }
  // Local heights, measured from the holder, from the bottom of the pile to the top.
  std::vector<float> ExplosiveHeights() const {
    std::vector<float> heights;
    for (const ExplosiveItem* item : stack->ExplosiveItems) heights.push_back(item->transform().localPosition().y);
    return heights;
  }
  StackController* stack = nullptr;
};

TEST_F(CarryStack, EachItemStandsOnTheOneBelowItUnderTheAnchor) {
  for (float height : {0.25f, 0.5f, 0.3f}) stack->AddExplosiveItem(Explosive(height));
  // Each item stands at the sum of the heights below it: 0, then 0.25, then 0.25 + 0.5 = 0.75. The
  // 0.3 of the last one would only matter to a fourth.
  EXPECT_EQ(ExplosiveHeights(), (std::vector<float>{0, 0.25f, 0.75f}));
  for (const ExplosiveItem* item : stack->ExplosiveItems) {
    EXPECT_EQ(item->transform().parent(), stack->Holder());
    EXPECT_EQ(item->transform().localRotation(), glm::quat(1, 0, 0, 0));
  }
}

TEST_F(CarryStack, TakingTheMiddleOneLetsTheTopOneDrop) {
  ExplosiveItem& bottom = Explosive(0.25f);
  ExplosiveItem& middle = Explosive(0.5f);
  ExplosiveItem& top = Explosive(0.3f);
  // All three places are reserved first, which brings the count to 3; listing the items on the
  // next line leaves it there.
  for (ExplosiveItem* item : {&bottom, &middle, &top}) stack->TryAddExplosiveItem(*item);
  for (ExplosiveItem* item : {&bottom, &middle, &top}) stack->AddExplosiveItem(*item);
  // Only Level2 has a template, so the type is changed afterwards to make the middle one findable.
  middle.type = ExplosiveType::Level3;
  EXPECT_EQ(stack->TryRemoveExplsosiveItem(ExplosiveType::Level3), &middle);
  EXPECT_EQ(stack->ExplosiveItems, (std::vector<ExplosiveItem*>{&bottom, &top}));
  // The top one comes down from 0.75 to 0.25, the height of the bottom one.
  EXPECT_EQ(ExplosiveHeights(), (std::vector<float>{0, 0.25f}));
  EXPECT_EQ(stack->ExplosivesCount, 2);
  EXPECT_EQ(stack->TryRemoveExplsosiveItem(), &top) << "last in, first out";
}

TEST_F(CarryStack, ReservingCountsAnExplosiveInFlightWithoutListingIt) {
  ExplosiveItem& item = Explosive(0.5f);
  stack->ExplosivesCount = 2;
  // Returns the count before the reservation, which is the zero-based place the item will take.
  EXPECT_EQ(stack->TryAddExplosiveItem(item), 2);
  EXPECT_EQ(stack->ExplosivesCount, 3);
  EXPECT_TRUE(stack->ExplosiveItems.empty());
}

TEST_F(CarryStack, RemovingFromAnEmptyStackOrWithoutAMatchChangesNothing) {
  EXPECT_EQ(stack->TryRemoveExplsosiveItem(), nullptr);
  stack->AddExplosiveItem(Explosive(0.5f));
  // AddExplosiveItem does not count, so the count is set by hand; a search without a match must
  // leave it alone.
  stack->ExplosivesCount = 1;
  EXPECT_EQ(stack->TryRemoveExplsosiveItem(ExplosiveType::Level4), nullptr);
  EXPECT_EQ(stack->ExplosivesCount, 1);
  EXPECT_EQ(stack->TryRemoveItem<ExplosiveItem>(), nullptr) << "explosives are not general items";
  EXPECT_EQ(stack->LastItem(), nullptr);
}

TEST_F(CarryStack, TheTopmostCollectableOfATypeGoesFirst) {
  std::vector<CollectableItem*> items;
  for (CollectableType type : {CollectableType::Wood, CollectableType::Money, CollectableType::Wood}) {
    CollectableItem& item = Spawn(type, {0, 0, 0});
    items.push_back(&item);
    // AddItem returns the zero-based place of the new item: 0, 1, 2.
    EXPECT_EQ(stack->AddItem(item), static_cast<int>(items.size()) - 1);
  }
  EXPECT_TRUE(stack->ContainsItem<CollectableItem>());
  // The search runs from the top, so the later Wood goes and items[0] stays. That leaves the Money
  // piece on top.
  EXPECT_EQ(stack->TryRemoveCollectableItem(CollectableType::Wood), items[2]);
  EXPECT_EQ(stack->TryRemoveCollectableItem(CollectableType::Stone), nullptr);
  EXPECT_EQ(stack->Count(), 2);
  EXPECT_EQ(stack->LastItem(), items[1]);
}

TEST_F(CarryStack, ClearingExplosivesReturnsThemOnlyWhenAsked) {
  ExplosiveItem& kept = Explosive(0.5f);
  stack->TryAddExplosiveItem(kept);
  stack->AddExplosiveItem(kept);
  // Without the return, the explosives are only taken off the list: they stay active under the
  // holder, and whoever cleared the stack has to deal with them.
  stack->ExplosivesClear(false);
  EXPECT_TRUE(stack->ExplosiveItems.empty());
  EXPECT_EQ(stack->ExplosivesCount, 0);
  EXPECT_EQ(kept.transform().parent(), stack->Holder());
  EXPECT_TRUE(kept.gameObject().activeSelf());

  ExplosiveItem& returned = Explosive(0.5f);
  stack->AddExplosiveItem(returned);
  stack->ExplosivesClear(true);
  EXPECT_FALSE(returned.gameObject().activeSelf());
  EXPECT_EQ(returned.transform().parent(), &pools->transform());
}

TEST_F(CarryStack, ClearReturnsEveryGeneralItemAndKeepsTheExplosivesCount) {
  CollectableItem& item = Spawn(CollectableType::Wood, {0, 0, 0});
  stack->AddItem(item);
  // No explosive is listed, so this number can only survive if Clear leaves the reservations
  // alone.
  stack->ExplosivesCount = 2;
  stack->Clear();
  EXPECT_EQ(stack->Count(), 0);
  EXPECT_FALSE(item.gameObject().activeSelf());
  EXPECT_EQ(stack->ExplosivesCount, 2);
}

}  // namespace
