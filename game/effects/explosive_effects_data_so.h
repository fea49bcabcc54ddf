#pragma once

#include "game/pools/pool_controller_of.h"

// The explosion effect templates with their power levels, one pool per level (first one wins).
using ExplosiveEffectsDataSO = PoolSystem::PoolTemplatesOf<int>;
