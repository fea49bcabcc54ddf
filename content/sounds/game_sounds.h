#pragma once

#include "game/effects/sfx_data.h"

namespace engine {
class Engine;
}

namespace content::sounds {

// Every sound kind of the game, synthesised once per engine into its asset registry (by the kind's
// name), with its volume and the pitch step of overlapping plays.
SFXData GameSounds(engine::Engine& engine);

}  // namespace content::sounds
