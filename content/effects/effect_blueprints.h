#pragma once

#include "game/effects/vfx_data.h"

namespace engine {
class BlueprintLibrary;
class Transform;
}  // namespace engine

namespace content::effects {

// Registers a template for every short-effect kind (once per engine) and lists them in the kinds'
// order. Every effect ends itself: its particles hide the object when they are done.
VFXData RegisterEffectBlueprints(engine::BlueprintLibrary& library);

// The scene's effect and sound services and its music, under `parent`, built and ready.
void AddEffectServices(engine::Transform& parent);

}  // namespace content::effects
