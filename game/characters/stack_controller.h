#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/items/collectable_item.h"
#include "game/items/explosive_item.h"

namespace engine {
class Transform;
}

// The column of items a character carries above an anchor on its back: general items and
// explosives, each list bottom first, every listed item a child of the anchor standing on the one
// below it. ExplosivesCount also counts explosives still flying to the stack. The explosives limit
// is the character's, not the stack's.
class StackController : public engine::Component {
 public:
  engine::Transform* holderParent = nullptr;
  std::vector<ItemSystem::BaseItem*> Items;
  std::vector<ItemSystem::ExplosiveItem*> ExplosiveItems;
  int ExplosivesCount = 0;

  void Awake() override;

  engine::Transform* Holder() const { return holderParent; }
  int Count() const { return static_cast<int>(Items.size()); }
  ItemSystem::BaseItem* LastItem() const { return Items.empty() ? nullptr : Items.back(); }

  // Puts the item on top; its index.
  int AddItem(ItemSystem::BaseItem& item);
  template <class T>
  bool ContainsItem() const {
    for (ItemSystem::BaseItem* item : Items) {
      if (dynamic_cast<T*>(item)) return true;
    }
    return false;
  }
  // The topmost item of class T, taken off the list (not re-parented: the caller moves it).
  template <class T>
  T* TryRemoveItem() {
    for (auto it = Items.rbegin(); it != Items.rend(); ++it) {
      if (T* match = dynamic_cast<T*>(*it)) {
        Items.erase(std::next(it).base());
        Sort();
        return match;
      }
    }
    return nullptr;
  }
  ItemSystem::CollectableItem* TryRemoveCollectableItem(ItemSystem::CollectableType collectableType);

  // Reserves a place for an explosive about to fly here; the count before the call.
  int TryAddExplosiveItem(ItemSystem::ExplosiveItem& item);
  // Lists an explosive that has arrived, on top.
  void AddExplosiveItem(ItemSystem::ExplosiveItem& item);
  ItemSystem::ExplosiveItem* TryRemoveExplsosiveItem(ItemSystem::ExplosiveType explosiveType);
  ItemSystem::ExplosiveItem* TryRemoveExplsosiveItem();

  void Sort();
  void SortExplosive();
  void SortByGrid() {}
  // Every general item back to its pool.
  void Clear();
  // Forgets the explosives (handing them back to their pool when returnItems) and zeroes the count.
  void ExplosivesClear(bool returnItems);

 private:
  void Attach(ItemSystem::BaseItem& item);
  ItemSystem::ExplosiveItem* TakeExplosive(std::size_t index);
};
