/*
 * Covers the background tune in two halves: the component that starts it and the generated clip
 * itself. The first test counts how often the component asks for music and checks that the source
 * loops on the music bus; the second reads the samples directly and needs no engine.
 */
#include "game/effects/background_music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "content/sounds/music.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "tests/engine/core/engine_fixture.h"

namespace {

class BackgroundMusicTest : public engine::testing::EngineTest {
 protected:
  BackgroundMusicTest() {
    // The dummy driver lets the audio system run on machines without a sound device.
    audio = &engine.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioSettings{.useDummyDriver = true}));
  }
  engine::AudioSystem* audio;
};

TEST_F(BackgroundMusicTest, LoopsOnTheMusicBusFromItsSecondFrame) {
  const std::vector<float> samples(4410, 0.2f);
  engine::GameObject& object = scene().CreateObject("Music");
  // The object stays inactive until makeMusic is set, so the component can't start with another
  // tune.
  object.SetActive(false);
  auto& source = object.AddComponent<engine::AudioSource>();
  int made = 0;
  object.AddComponent<BackgroundMusic>().makeMusic = [&] {
    ++made;
    return engine::AudioClip::FromMonoSamples("tune", samples, 44100);
  };
  object.SetActive(true);
  EXPECT_EQ(made, 0) << "not before the first picture";
  Frames(30);  // three times the clip's length
  // Still one call after several passes: the source repeats the same clip and does not ask for a
  // new one.
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_TRUE(source.loop());
  EXPECT_EQ(source.bus(), engine::AudioBus::Music);
  audio->SetBusMute(engine::AudioBus::Music, true);
  EXPECT_EQ(audio->BusGain(engine::AudioBus::Music), 0) << "the settings' switch silences it";
  EXPECT_GT(audio->BusGain(engine::AudioBus::Effects), 0) << "and nothing else";
}

TEST(MusicLoop, FillsItsBarsAudiblyAndMeetsItselfQuietlyAtTheSeam) {
  const auto clip = content::sounds::MusicLoop();
  EXPECT_NEAR(clip->length(), 8.0f, 0.01f);
  const auto samples = clip->samples();
  int peak = 0;
  for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  // Samples are 16-bit, so a peak of 32767 would mean full scale; 8000 is about a quarter of it.
  EXPECT_GT(peak, 8000) << "loud enough to hear";
  EXPECT_LT(peak, 32767) << "and not clipping";
  // The last notes have faded out before the loop starts over.
  for (std::size_t i = samples.size() - 64; i < samples.size(); ++i) EXPECT_LT(std::abs(samples[i]), 600) << i;
}

}  // namespace
