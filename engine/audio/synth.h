#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine::synth {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds; sustain is the level held between decay and release.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.05f;
};

// One layer of a sound: a wave whose pitch may sweep, shaped by an envelope and two one-pole
// filters whose cut-offs may sweep too. Frequencies sweep exponentially (evenly in pitch).
struct Voice {
  Wave wave = Wave::Sine;
  float frequency = 440;   // Hz at the voice's start
  float endFrequency = 0;  // Hz at its end; 0 keeps the start frequency
  float start = 0;         // seconds into the sound
  float duration = 0.2f;   // seconds, release included
  float volume = 0.5f;
  float dutyCycle = 0.5f;  // square waves: the part of each period spent high
  Envelope envelope{};
  float lowPass = 0;     // cut-off Hz at the start, 0 = open
  float endLowPass = 0;  // cut-off Hz at the end, 0 = as at the start
  float highPass = 0;    // cut-off Hz, 0 = none
};

// Mixes the voices into a clip as long as the last voice ends, softly limited so loud layers do
// not clip harshly. The same voices and seed make the same samples.
std::shared_ptr<AudioClip> Render(std::string name, std::span<const Voice> voices, std::uint32_t seed = 1);

// The game's stock sounds, built from voices.
std::shared_ptr<AudioClip> Pop();        // a short falling blip, 0.08 s
std::shared_ptr<AudioClip> Whoosh();     // filtered noise swelling and fading, 0.45 s
std::shared_ptr<AudioClip> CoinBlip();   // two rising square-wave notes, 0.25 s
std::shared_ptr<AudioClip> Explosion();  // a low thump under a noise burst, 1 s

}  // namespace engine::synth
