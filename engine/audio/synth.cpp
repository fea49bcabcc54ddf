#include "engine/audio/synth.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/audio/audio_format.h"

namespace engine::synth {
namespace {

constexpr float kRate = static_cast<float>(audio_format::kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// White noise from a fixed seed, so every run makes the same clips.
class Noise {
 public:
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  std::uint32_t state_ = 0x2545F491u;
};

std::vector<float> Silence(float seconds) { return std::vector<float>(static_cast<std::size_t>(seconds * kRate)); }

std::shared_ptr<AudioClip> Finish(const char* name, const std::vector<float>& samples) {
  return AudioClip::FromMonoSamples(name, samples, audio_format::kSampleRate);
}

}  // namespace

std::shared_ptr<AudioClip> Pop() {
  std::vector<float> samples = Silence(0.08f);
  float phase = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float frequency = 900.0f - 7000.0f * t;  // 900 Hz falling to 340 Hz
    phase += kTwoPi * frequency / kRate;
    samples[i] = 0.8f * std::sin(phase) * std::exp(-t * 45.0f);
  }
  return Finish("pop", samples);
}

std::shared_ptr<AudioClip> Whoosh() {
  std::vector<float> samples = Silence(0.45f);
  Noise noise;
  float low = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float progress = static_cast<float>(i) / static_cast<float>(samples.size());
    // A one-pole low-pass whose cutoff sweeps up and back gives the rushing-air colour.
    const float cutoff = 0.02f + 0.25f * std::sin(std::numbers::pi_v<float> * progress);
    low += cutoff * (noise.Next() - low);
    samples[i] = 1.6f * low * std::sin(std::numbers::pi_v<float> * progress);
  }
  return Finish("whoosh", samples);
}

std::shared_ptr<AudioClip> CoinBlip() {
  std::vector<float> samples = Silence(0.25f);
  const std::size_t firstNote = static_cast<std::size_t>(0.06f * kRate);
  float phase = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const bool second = i >= firstNote;
    const float frequency = second ? 1318.5f : 987.8f;  // B5 then E6
    const float t = static_cast<float>(second ? i - firstNote : i) / kRate;
    phase += frequency / kRate;
    const float square = std::fmod(phase, 1.0f) < 0.5f ? 1.0f : -1.0f;
    samples[i] = 0.35f * square * (second ? std::exp(-t * 14.0f) : 1.0f);
  }
  return Finish("coin", samples);
}

std::shared_ptr<AudioClip> Explosion() {
  std::vector<float> samples = Silence(1.0f);
  Noise noise;
  float low = 0;
  float phase = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float cutoff = 0.03f + 0.4f * std::exp(-t * 6.0f);  // bright crack, then rumble
    low += cutoff * (noise.Next() - low);
    phase += kTwoPi * (70.0f - 30.0f * t) / kRate;
    const float thump = std::sin(phase) * std::exp(-t * 5.0f);
    samples[i] = (1.4f * low + 0.6f * thump) * std::exp(-t * 3.5f) * std::min(1.0f, t * 400.0f);
  }
  return Finish("explosion", samples);
}

}  // namespace engine::synth
