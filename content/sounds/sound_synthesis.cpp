#include "content/sounds/sound_synthesis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_format.h"

namespace content::sounds {
namespace {

constexpr float kRate = static_cast<float>(engine::audio_format::kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    // Dropping the low eight bits leaves 24, which a float holds exactly, so the result stays in
    // [-1, 1): a state of 0x80000000 gives 2^23 / 2^23 - 1 = 0.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  std::uint32_t state_;
};

std::vector<float> Silence(float seconds) { return std::vector<float>(static_cast<std::size_t>(seconds * kRate)); }

float TimeOf(std::size_t i) { return static_cast<float>(i) / kRate; }

// Keeps a peak of 0.9 so loud layers never clip.
void Normalise(std::vector<float>& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  // An all-zero buffer would divide by zero below. Quiet buffers are raised too: a peak of 0.3
  // gets a gain of 3.
  if (peak <= 0) return;
  for (float& sample : samples) sample *= 0.9f / peak;
}

std::shared_ptr<engine::AudioClip> Finish(std::string name, std::vector<float> samples) {
  Normalise(samples);
  return engine::AudioClip::FromMonoSamples(std::move(name), samples, engine::audio_format::kSampleRate);
}

}  // namespace

std::shared_ptr<engine::AudioClip> Boom() {
  std::vector<float> samples = Silence(1.6f);
  Noise noise(0x51ED2701u);
  float thumpPhase = 0;
  float rumblePhase = 0;
  float crack = 0;
  float rumbleNoise = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = TimeOf(i);
    thumpPhase += kTwoPi * (110.0f * std::exp(-t * 9.0f) + 38.0f) / kRate;
    rumblePhase += kTwoPi * (31.0f + 6.0f * std::sin(t * 7.0f)) / kRate;
    const float n = noise.Next();
    crack += (0.35f * std::exp(-t * 3.0f) + 0.04f) * (n - crack);
    rumbleNoise += 0.012f * (n - rumbleNoise);
    const float attack = std::min(1.0f, t * 400.0f);
    samples[i] = attack * (1.0f * std::sin(thumpPhase) * std::exp(-t * 5.0f) +
                           0.55f * std::sin(rumblePhase) * std::exp(-t * 1.8f) + 0.9f * crack * std::exp(-t * 4.0f) +
                           4.0f * rumbleNoise * std::exp(-t * 1.5f));
  }
  // Driven into a soft clip: a fuller, louder body than its peak alone allows, so the blast stays
  // the loudest sound of the game after its distance has quietened it.
  Normalise(samples);
  for (float& sample : samples) sample = std::tanh(3.0f * sample);
  return Finish("boom", std::move(samples));
}

std::shared_ptr<engine::AudioClip> Vacuum() {
  // One second holds whole cycles of every part, so the loop has no seam.
  std::vector<float> samples = Silence(1.0f);
  Noise noise(0x0DDBA11u);
  float air = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = TimeOf(i);
    const float motor =
        std::sin(kTwoPi * 120.0f * t) + 0.5f * std::sin(kTwoPi * 240.0f * t) + 0.25f * std::sin(kTwoPi * 360.0f * t);
    air += 0.08f * (noise.Next() - air);
    const float wobble = 0.85f + 0.15f * std::sin(kTwoPi * 4.0f * t);
    samples[i] = wobble * (0.25f * motor + 1.8f * air);
  }
  // Smooth out the noise's ends so they meet.
  constexpr std::size_t kBlend = 480;
  for (std::size_t i = 0; i < kBlend; ++i) {
    const float w = static_cast<float>(i) / kBlend;
    const std::size_t end = samples.size() - kBlend + i;
    samples[end] = samples[end] * (1 - w) + samples[i] * w;
  }
  return Finish("vacuum", std::move(samples));
}

std::shared_ptr<engine::AudioClip> Click() {
  std::vector<float> samples = Silence(0.12f);
  Noise noise(0xC11C4u);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = TimeOf(i);
    // Three layers die at different speeds: the noise falls to 1/e in about 3 ms, the 1800 Hz ring
    // in 17 ms and the 160 Hz knock in 33 ms.
    samples[i] = noise.Next() * std::exp(-t * 300.0f) + 0.6f * std::sin(kTwoPi * 1800.0f * t) * std::exp(-t * 60.0f) +
                 0.5f * std::sin(kTwoPi * 160.0f * t) * std::exp(-t * 30.0f);
  }
  return Finish("click", std::move(samples));
}

std::shared_ptr<engine::AudioClip> Fanfare() {
  constexpr float kNotes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
  constexpr float kStep = 0.09f;
  std::vector<float> samples = Silence(0.9f);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = TimeOf(i);
    float value = 0;
    for (int n = 0; n < 4; ++n) {
      // Notes start at 0, 0.09, 0.18 and 0.27 s, and earlier ones ring on under later ones.
      const float start = kStep * static_cast<float>(n);
      if (t < start) continue;
      const float local = t - start;
      // A bright square-ish tone: the first odd harmonics.
      const float f = kNotes[n];
      const float tone = std::sin(kTwoPi * f * local) + 0.3f * std::sin(3 * kTwoPi * f * local) +
                         0.15f * std::sin(5 * kTwoPi * f * local);
      // The last note fades slowly and carries the ending; the others are nearly gone after a few
      // steps.
      const float hold = n == 3 ? std::exp(-local * 3.0f) : std::exp(-local * 14.0f);
      value += tone * hold * std::min(1.0f, local * 200.0f);
    }
    samples[i] = value;
  }
  return Finish("fanfare", std::move(samples));
}

std::shared_ptr<engine::AudioClip> Spawn(int variant) {
  std::vector<float> samples = Silence(0.14f);
  // Three variants make about an octave, as 1.26 cubed is roughly 2: variant 0 starts at 420 Hz,
  // variant 1 at about 529 Hz.
  const float base = 420.0f * std::pow(1.26f, static_cast<float>(variant));
  float phase = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = TimeOf(i);
    // The pitch glides up to 1.35 times the base by the end of the 0.14 s.
    phase += kTwoPi * base * (1.0f + 2.5f * t) / kRate;
    samples[i] = std::sin(phase) * std::exp(-t * 28.0f) * std::min(1.0f, t * 600.0f);
  }
  // Variants count from 0 but clip names from 1, so variant 0 is "spawn_1".
  return Finish("spawn_" + std::to_string(variant + 1), std::move(samples));
}

}  // namespace content::sounds
