#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

namespace content::sounds {

// The game's tune: eight seconds at 120 beats a minute (C, G, A minor, F) with a kick, a clap,
// hi-hats, a walking bass, plucked chords and a whistled lead; it loops without a seam.
std::shared_ptr<engine::AudioClip> MusicLoop();

}  // namespace content::sounds
