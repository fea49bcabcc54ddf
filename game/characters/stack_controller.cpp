#include "game/characters/stack_controller.h"

#include <span>

#include "engine/core/transform.h"

namespace {

constexpr std::size_t kUsualLoad = 16;

// Each item stands on the one below it: its height in the column is the sum of the heights below.
template <class Item>
void LayOut(std::span<Item* const> column) {
  float h = 0;
  for (Item* item : column) {
    item->transform().SetLocalPosition({0, h, 0});
    h += item->offsetY;
  }
}

}  // namespace

void StackController::Awake() {
  Items.reserve(kUsualLoad);
  ExplosiveItems.reserve(kUsualLoad);
}

// The item keeps its own scale under the anchor: a figure that scales its anchor up shows the
// whole column bigger, each item still standing on the one below.
void StackController::Attach(ItemSystem::BaseItem& item) {
  item.transform().SetParent(holderParent, false);
  item.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

int StackController::AddItem(ItemSystem::BaseItem& item) {
  Attach(item);
  Items.push_back(&item);
  const int index = Count() - 1;
  Sort();
  return index;
}

ItemSystem::CollectableItem* StackController::TryRemoveCollectableItem(ItemSystem::CollectableType collectableType) {
  for (auto it = Items.rbegin(); it != Items.rend(); ++it) {
    auto* collectable = dynamic_cast<ItemSystem::CollectableItem*>(*it);
    if (!collectable || collectable->type != collectableType) continue;
    Items.erase(std::next(it).base());
    Sort();
    return collectable;
  }
  return nullptr;
}

int StackController::TryAddExplosiveItem(ItemSystem::ExplosiveItem&) { return ExplosivesCount++; }

void StackController::AddExplosiveItem(ItemSystem::ExplosiveItem& item) {
  Attach(item);
  ExplosiveItems.push_back(&item);
  SortExplosive();
}

ItemSystem::ExplosiveItem* StackController::TryRemoveExplsosiveItem(ItemSystem::ExplosiveType explosiveType) {
  for (std::size_t i = ExplosiveItems.size(); i-- > 0;) {
    if (ExplosiveItems[i]->type == explosiveType) return TakeExplosive(i);
  }
  return nullptr;
}

ItemSystem::ExplosiveItem* StackController::TryRemoveExplsosiveItem() {
  return ExplosiveItems.empty() ? nullptr : TakeExplosive(ExplosiveItems.size() - 1);
}

ItemSystem::ExplosiveItem* StackController::TakeExplosive(std::size_t index) {
  ItemSystem::ExplosiveItem* taken = ExplosiveItems[index];
  --ExplosivesCount;
  ExplosiveItems.erase(ExplosiveItems.begin() + static_cast<std::ptrdiff_t>(index));
  SortExplosive();
  return taken;
}

void StackController::Sort() { LayOut<ItemSystem::BaseItem>(Items); }
void StackController::SortExplosive() { LayOut<ItemSystem::ExplosiveItem>(ExplosiveItems); }

void StackController::Clear() {
  for (ItemSystem::BaseItem* item : Items) item->Return();
  Items.clear();
}

void StackController::ExplosivesClear(bool returnItems) {
  if (returnItems) {
    for (ItemSystem::ExplosiveItem* item : ExplosiveItems) item->Return();
  }
  ExplosiveItems.clear();
  ExplosivesCount = 0;
}
