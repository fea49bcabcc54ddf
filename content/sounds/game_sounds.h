#pragma once

#include <memory>

#include "game/effects/sfx_data.h"

namespace engine {
class AudioClip;
class Engine;
}  // namespace engine

namespace content::sounds {

// Starts synthesising every sound kind and the music on a worker thread (see SoundBank), so that
// they are ready by the time the game scene asks for them.
void StartSynthesisingGameSounds(engine::Engine& engine);

// Every sound kind of the game, synthesised once per engine into its asset registry (by the kind's
// name), with its volume and the pitch step of overlapping plays.
SFXData GameSounds(engine::Engine& engine);
// The music loop, likewise kept in the registry as "music".
const std::shared_ptr<const engine::AudioClip>& GameMusic(engine::Engine& engine);

}  // namespace content::sounds
