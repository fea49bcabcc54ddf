#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/audio_format.h"

namespace engine::synth {
namespace {

constexpr float kRate = static_cast<float>(audio_format::kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// White noise from a seed, so every run makes the same clips.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 0x2545F491u) {}
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    // The upper 24 bits divided by 2^23 span 0 up to 2, so the result lies in -1 up to but not
    // including 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// Moves by equal ratios, so 900 to 340 passes about 553 halfway. A zero end means no sweep, and
// the guard also keeps the division and the power defined.
float Sweep(float from, float to, float progress) {
  if (to <= 0 || from <= 0) return from;
  return from * std::pow(to / from, progress);
}

// Attack, decay and sustain up to the release; the release fades from where the curve stood.
float Level(const Envelope& envelope, float t, float duration) {
  // Returning here also means a zero release never reaches the division below, since t cannot then
  // pass releaseAt. Zero attack or decay likewise fails its strict comparison and is skipped.
  if (t >= duration) return 0;
  const float release = std::clamp(envelope.release, 0.0f, duration);
  const float releaseAt = duration - release;
  const float held = std::min(t, releaseAt);
  float level = envelope.sustain;
  if (held < envelope.attack) {
    level = held / envelope.attack;
  } else if (held - envelope.attack < envelope.decay) {
    level = 1 + (envelope.sustain - 1) * (held - envelope.attack) / envelope.decay;
  }
  // With duration 0.08, release 0.045 and sustain 0.3, the fade starts at 0.035 and has come down
  // to 0.15 at 0.0575.
  return t > releaseAt ? level * (duration - t) / release : level;
}

float Oscillator(Wave wave, float phase, float dutyCycle, Noise& noise) {
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Square: return phase < dutyCycle ? 1.0f : -1.0f;
    case Wave::Triangle: return 4.0f * std::abs(phase - 0.5f) - 1.0f;
    case Wave::Saw: return 2.0f * phase - 1.0f;
    case Wave::Noise: return noise.Next();
  }
  return 0;
}

// The share of the way a one-pole filter moves towards its input per sample, for a cut-off.
float OnePole(float cutoff) { return 1.0f - std::exp(-kTwoPi * cutoff / kRate); }

void AddVoice(const Voice& voice, std::uint32_t seed, std::vector<float>& mix) {
  Noise noise(seed);
  const auto first = static_cast<std::size_t>(std::max(0.0f, voice.start) * kRate);
  const auto count = static_cast<std::size_t>(std::max(0.0f, voice.duration) * kRate);
  const float highPassShare = voice.highPass > 0 ? OnePole(voice.highPass) : 0;
  float phase = 0, low = 0, slow = 0;
  for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float progress = static_cast<float>(i) / static_cast<float>(std::max<std::size_t>(1, count));
    // Phase is accumulated step by step rather than computed from t, so a changing frequency bends
    // the wave without jumps.
    phase += Sweep(voice.frequency, voice.endFrequency, progress) / kRate;
    // Keeps the phase within one period, which the square, triangle and saw formulas rely on.
    phase -= std::floor(phase);
    float sample = Oscillator(voice.wave, phase, voice.dutyCycle, noise);
    if (voice.lowPass > 0) {
      low += OnePole(Sweep(voice.lowPass, voice.endLowPass, progress)) * (sample - low);
      sample = low;
    }
    if (voice.highPass > 0) {
      // The slow average follows the low frequencies; subtracting it leaves the high ones.
      slow += highPassShare * (sample - slow);
      sample -= slow;
    }
    mix[first + i] += voice.volume * Level(voice.envelope, t, voice.duration) * sample;
  }
}

}  // namespace

std::shared_ptr<AudioClip> Render(std::string name, std::span<const Voice> voices, std::uint32_t seed) {
  float end = 0;
  for (const Voice& voice : voices) end = std::max(end, voice.start + voice.duration);
  std::vector<float> mix(static_cast<std::size_t>(std::lround(end * kRate)));
  // Each voice gets its own seed, so two noise layers do not repeat the same samples.
  for (std::size_t i = 0; i < voices.size(); ++i) AddVoice(voices[i], seed + static_cast<std::uint32_t>(i), mix);
  // Soft limiting: quiet sounds pass unchanged, peaks bend smoothly towards full scale.
  for (float& sample : mix) sample = std::tanh(sample);
  return AudioClip::FromMonoSamples(std::move(name), mix, audio_format::kSampleRate);
}

std::shared_ptr<AudioClip> Pop() {
  const Voice blip{.frequency = 900,
                   .endFrequency = 340,
                   .duration = 0.08f,
                   .volume = 0.9f,
                   .envelope = {.attack = 0.002f, .decay = 0.03f, .sustain = 0.3f, .release = 0.045f}};
  return Render("pop", {&blip, 1});
}

std::shared_ptr<AudioClip> Whoosh() {
  const Voice air{.wave = Wave::Noise,
                  .duration = 0.45f,
                  .volume = 1.0f,
                  .envelope = {.attack = 0.2f, .decay = 0.05f, .sustain = 0.9f, .release = 0.2f},
                  .lowPass = 500,
                  .endLowPass = 3000,
                  .highPass = 150};
  return Render("whoosh", {&air, 1});
}

std::shared_ptr<AudioClip> CoinBlip() {
  const Voice notes[] = {
      {.wave = Wave::Square,
       .frequency = 987.8f,
       .duration = 0.06f,
       .volume = 0.35f,  // B5
       .envelope = {.attack = 0.002f, .decay = 0.0f, .sustain = 1.0f, .release = 0.005f}},
      {.wave = Wave::Square,
       .frequency = 1318.5f,
       .start = 0.06f,
       .duration = 0.19f,
       .volume = 0.35f,  // E6
       .envelope = {.attack = 0.002f, .decay = 0.12f, .sustain = 0.2f, .release = 0.07f}},
  };
  return Render("coin", notes);
}

std::shared_ptr<AudioClip> Explosion() {
  const Voice layers[] = {
      {.wave = Wave::Noise,
       .duration = 1.0f,
       .volume = 1.4f,  // a bright crack settling into rumble
       .envelope = {.attack = 0.003f, .decay = 0.35f, .sustain = 0.25f, .release = 0.6f},
       .lowPass = 4000,
       .endLowPass = 200},
      {.frequency = 70,
       .endFrequency = 40,
       .duration = 0.9f,
       .volume = 0.8f,  // the thump under it
       .envelope = {.attack = 0.003f, .decay = 0.4f, .sustain = 0.2f, .release = 0.45f}},
  };
  return Render("explosion", layers);
}

}  // namespace engine::synth
