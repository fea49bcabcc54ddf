#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

// The game's own sounds, made from scratch: the same samples every run.
namespace content::sounds {

std::shared_ptr<engine::AudioClip> Boom();              // a thump and a long low rumble under a noise burst
std::shared_ptr<engine::AudioClip> Vacuum();            // the collector's hum, seamless when looped
std::shared_ptr<engine::AudioClip> Click();             // the plunger's snap
std::shared_ptr<engine::AudioClip> Fanfare();           // four rising notes and a chord
std::shared_ptr<engine::AudioClip> Spawn(int variant);  // a bubbly blip, higher with each variant

}  // namespace content::sounds
