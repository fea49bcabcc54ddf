#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine::synth {

// Placeholder sounds made from scratch, the same every run.
std::shared_ptr<AudioClip> Pop();        // a short falling blip, 0.08 s
std::shared_ptr<AudioClip> Whoosh();     // filtered noise swelling and fading, 0.45 s
std::shared_ptr<AudioClip> CoinBlip();   // two rising square-wave notes, 0.25 s
std::shared_ptr<AudioClip> Explosion();  // a low thump under a noise burst, 1 s

}  // namespace engine::synth
