#pragma once

#include "game/items/item_system.h"
#include "game/pools/pool_controller_of.h"

namespace ItemSystem {

// The explosive templates, one pool per grade (the first template of a grade wins).
using ExplosiveItemsDataSO = PoolSystem::PoolTemplatesOf<ExplosiveType>;

}  // namespace ItemSystem
