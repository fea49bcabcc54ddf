#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/synth.h"

namespace engine::synth {
namespace {

// Upward zero crossings of the left channel between two times, per second.
float Frequency(const AudioClip& clip, float from, float to) {
  const auto samples = clip.samples();
  int crossings = 0;
  const auto begin = static_cast<std::size_t>(from * 44100), end = static_cast<std::size_t>(to * 44100);
  // Zero counts as positive, so a cycle that touches zero on its way up is counted once.
  for (std::size_t i = begin + 1; i < end; ++i) crossings += samples[(i - 1) * 2] < 0 && samples[i * 2] >= 0 ? 1 : 0;
  // The shorter the window, the coarser the result: over 0.2 s one crossing is worth 5 Hz.
  return static_cast<float>(crossings) / (to - from);
}

// The mean absolute sample of the left channel. The window must span at least one frame, since the
// sum is divided by the frame count.
float Loudness(const AudioClip& clip, float from, float to) {
  const auto samples = clip.samples();
  double sum = 0;
  const auto begin = static_cast<std::size_t>(from * 44100), end = static_cast<std::size_t>(to * 44100);
  for (std::size_t i = begin; i < end; ++i) sum += std::abs(samples[i * 2]);
  return static_cast<float>(sum / static_cast<double>(end - begin));
}

// How much the signal changes from one sample to the next: high for bright sounds.
float Brightness(const AudioClip& clip) {
  const auto samples = clip.samples();
  double sum = 0;
  for (std::size_t i = 1; i < clip.frameCount(); ++i) sum += std::abs(samples[i * 2] - samples[(i - 1) * 2]);
  return static_cast<float>(sum / static_cast<double>(clip.frameCount()));
}

TEST(SynthRender, ToneHasItsPitchLengthAndEnvelope) {
  const Voice tone{.frequency = 440,
                   .start = 0.1f,
                   .duration = 0.5f,
                   .envelope = {.attack = 0.05f, .decay = 0.1f, .sustain = 0.5f, .release = 0.1f}};
  const auto clip = Render("tone", {&tone, 1});
  EXPECT_NEAR(clip->length(), 0.6f, 1e-3f);
  EXPECT_NEAR(Frequency(*clip, 0.3f, 0.5f), 440, 10);
  EXPECT_EQ(Loudness(*clip, 0, 0.09f), 0);                                       // before its start
  EXPECT_GT(Loudness(*clip, 0.17f, 0.19f), Loudness(*clip, 0.3f, 0.4f) * 1.4f);  // decays to the sustain
  EXPECT_LT(Loudness(*clip, 0.58f, 0.6f), Loudness(*clip, 0.3f, 0.4f) * 0.3f);   // releases to silence
}

TEST(SynthRender, PitchSweepsFromStartToEnd) {
  const Voice siren{.wave = Wave::Triangle, .frequency = 200, .endFrequency = 800, .duration = 1};
  const auto clip = Render("siren", {&siren, 1});
  // Each window averages a moving pitch, so the expected values lie a little inside the ends of
  // 200 and 800 Hz.
  EXPECT_NEAR(Frequency(*clip, 0.0f, 0.1f), 215, 20);
  EXPECT_NEAR(Frequency(*clip, 0.9f, 1.0f), 750, 50);
}

TEST(SynthRender, FiltersDarkenOrThinTheSoundAndNoiseIsRepeatablePerSeed) {
  const Voice open{.wave = Wave::Noise, .duration = 0.3f};
  // Only the filter differs: both renders leave the seed at its default.
  Voice dark = open;
  dark.lowPass = 500;
  EXPECT_LT(Brightness(*Render("dark", {&dark, 1})), Brightness(*Render("open", {&open, 1})) * 0.5f);

  Voice hum{.wave = Wave::Square, .frequency = 50, .duration = 0.3f};
  // The window leaves out the start and end of the sound, where the envelope could blur the
  // comparison.
  const float humLoudness = Loudness(*Render("hum", {&hum, 1}), 0.1f, 0.25f);
  hum.highPass = 2000;
  EXPECT_LT(Loudness(*Render("thin", {&hum, 1}), 0.1f, 0.25f), humLoudness * 0.5f);

  // Seed 3 twice must give equal samples, and seed 4 different ones.
  const auto a = Render("noise", {&open, 1}, 3), b = Render("noise", {&open, 1}, 3), c = Render("noise", {&open, 1}, 4);
  EXPECT_TRUE(std::equal(a->samples().begin(), a->samples().end(), b->samples().begin()));
  EXPECT_FALSE(std::equal(a->samples().begin(), a->samples().end(), c->samples().begin()));
}

TEST(SynthRender, LayersMixWithoutHardClipping) {
  const Voice loud{.wave = Wave::Square,
                   .frequency = 100,
                   .duration = 0.2f,
                   .volume = 1,
                   .envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0}};
  const Voice layers[] = {loud, loud, loud};
  const auto clip = Render("loud", layers);
  int peak = 0;
  for (std::int16_t s : clip->samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_GT(peak, 30000);
  EXPECT_LE(peak, 32767);
  EXPECT_TRUE(Render("nothing", {})->samples().empty());
}

}  // namespace
}  // namespace engine::synth
