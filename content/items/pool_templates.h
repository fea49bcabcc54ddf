#pragma once

#include "game/pools/pool_controller.h"

namespace content::items {

// Registers the item, effect and world widget templates (once per engine) and hands them to the
// pool service, ready for its Initialize.
void ConfigurePoolController(PoolSystem::PoolController& pools);

}  // namespace content::items
