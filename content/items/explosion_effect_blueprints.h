#pragma once

#include "game/effects/explosive_effects_data_so.h"

namespace engine {
class BlueprintLibrary;
}

namespace content::items {

// The blast of each power level 1 to 4 ("ExplosionEffect1" ...): flash, shock wave, glow, fire
// and smoke, fuller with the level; the list of them for the pools.
ExplosiveEffectsDataSO RegisterExplosionEffectBlueprints(engine::BlueprintLibrary& library);

}  // namespace content::items
