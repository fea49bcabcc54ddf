#pragma once

#include "game/items/explosive_items_data_so.h"

namespace engine {
class BlueprintLibrary;
}

namespace content::items {

// The explosive of each grade, a bundle that grows with the grade, lit fuse and blast ring
// included: "ExplosiveLevel1" to "ExplosiveLevel4"; the list of them for the pools.
ItemSystem::ExplosiveItemsDataSO RegisterExplosiveBlueprints(engine::BlueprintLibrary& library);

}  // namespace content::items
