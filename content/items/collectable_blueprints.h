#pragma once

#include "game/items/collectable_items_data_so.h"

namespace engine {
class BlueprintLibrary;
}

namespace content::items {

// The debris of each resource kind (stone chunks, wood planks, metal scraps, a few shapes each)
// and the banknote bundle of money, registered as "CollectableStone", "CollectableWood",
// "CollectableMetal" and "CollectableMoney"; the list of them for the pools.
ItemSystem::CollectableItemsDataSO RegisterCollectableBlueprints(engine::BlueprintLibrary& library);

}  // namespace content::items
