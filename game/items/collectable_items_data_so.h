#pragma once

#include "game/items/item_system.h"
#include "game/pools/pool_controller_of.h"

namespace ItemSystem {

// The collectable templates, one pool per type (the first template of a type wins).
using CollectableItemsDataSO = PoolSystem::PoolTemplatesOf<CollectableType>;

}  // namespace ItemSystem
