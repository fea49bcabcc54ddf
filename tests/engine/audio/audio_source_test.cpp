#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "tests/engine/core/engine_fixture.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// A constant level instead of a wave: every sample is about 8192 of 32767, so a peak can be
// checked at any moment.
std::shared_ptr<AudioClip> Tone(float seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * 44100), 0.25f);
  return AudioClip::FromMonoSamples("tone", samples, 44100);
}

// The dummy driver plays in real time, so these tests wait for sounds to end, with generous
// bounds: they check what happens, not how fast.
class AudioSourceTest : public testing::EngineTest {
 protected:
  explicit AudioSourceTest(int channels = 8)
      : audio(engine.AddSystem(
            std::make_unique<AudioSystem>(AudioSettings{.useDummyDriver = true, .channels = channels}))) {}

  AudioSource& MakeSource(std::shared_ptr<AudioClip> clip, glm::vec3 position = glm::vec3(0)) {
    GameObject& object = scene().CreateObject("Speaker");
    object.transform().SetPosition(position);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.SetClip(std::move(clip));
    return source;
  }
  // Steps frames until the condition holds or the time is up; says whether it held.
  bool FramesUntil(const std::function<bool()>& condition, double seconds) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    // The condition is looked at before the clock, so one that already holds needs no frame and
    // succeeds even after the deadline.
    while (!condition()) {
      if (Clock::now() > end) return false;
      // The pause gives the mixer real time to play. The frame after it advances engine time by
      // 1/60 s, whatever the clock says.
      SDL_Delay(5);
      Frames(1);
    }
    return true;
  }

  AudioSystem& audio;
};

TEST_F(AudioSourceTest, OpensOnTheDummyDriver) {
  EXPECT_TRUE(audio.isOpen());
  EXPECT_EQ(audio.driver(), "dummy");
  EXPECT_EQ(audio.channelCount(), 8);
}

// A sound device (or, without one, the dummy driver) opens on a thread of its own.
TEST(AudioSystemOpening, TheFirstQuestionWaitsForTheMixer) {
  // No driver is asked for, so the test can only expect some name, not a certain one. The
  // questions come straight after construction, with no wait in between.
  AudioSystem audio(AudioSettings{.channels = 4});
  EXPECT_TRUE(audio.isOpen());
  EXPECT_FALSE(audio.driver().empty());
  EXPECT_EQ(audio.channelCount(), 4);
}

TEST_F(AudioSourceTest, PlaysUntilTheClipEndsAndGivesItsChannelBack) {
  AudioSource& source = MakeSource(Tone(0.05f));
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(audio.playingCount(), 1);
  EXPECT_TRUE(FramesUntil([&] { return !source.isPlaying(); }, 3.0));
  Frames(1);
  EXPECT_EQ(audio.playingCount(), 0);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilStopped) {
  AudioSource& source = MakeSource(Tone(0.03f));
  source.SetLoop(true);
  source.Play();
  // 200 ms is more than six passes of the 30 ms clip, so a sound played once would be long over.
  SDL_Delay(200);  // several passes of the clip
  Frames(1);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  // Stop gives the channel back at once, without a frame in between.
  EXPECT_EQ(audio.playingCount(), 0);
}

TEST_F(AudioSourceTest, HigherPitchPlaysShorter) {
  struct Case {
    float pitch;
    float length;
  };
  // The played length is the clip's length divided by the pitch: 1 s at pitch 0.5 lasts 2 s.
  for (const Case& c : {Case{1, 1.0f}, Case{2, 0.5f}, Case{0.5f, 2.0f}, Case{3, 1.0f / 3}}) {
    AudioSource& source = MakeSource(Tone(1.0f));
    source.SetPitch(c.pitch);
    EXPECT_NEAR(source.playedLength(), c.length, 1e-3f) << c.pitch;
  }

  AudioSource& normal = MakeSource(Tone(1.0f));
  AudioSource& octaveUp = MakeSource(Tone(1.0f));
  octaveUp.SetPitch(2);
  normal.Play();
  octaveUp.Play();
  ASSERT_TRUE(FramesUntil([&] { return !octaveUp.isPlaying(); }, 3.0));
  EXPECT_TRUE(normal.isPlaying());  // half a second still to go
  EXPECT_TRUE(FramesUntil([&] { return !normal.isPlaying(); }, 3.0));
}

TEST_F(AudioSourceTest, PlacedSoundGetsQuieterWithDistanceAndPansToItsSide) {
  GameObject& ears = scene().CreateObject("Ears");
  ears.AddComponent<AudioListener>();
  struct Case {
    glm::vec3 position;
    int channelVolume;  // of 128
  };
  // The volume is 128 * (1 - distance / 10), rounded: at 1 it is 115.2, so 115, and at 9 it is
  // 12.8, so 13. Past the maximum distance it stays at 0.
  const Case cases[] = {{{0, 0, 1}, 115}, {{0, 0, 5}, 64}, {{0, 0, 9}, 13}, {{0, 0, 20}, 0}};
  for (const Case& c : cases) {
    AudioSource& source = MakeSource(Tone(2.0f), c.position);
    source.SetSpatialBlend(1);
    source.SetMaxDistance(10);
    source.Play();
    Frames(1);
    // SDL_mixer takes channel -1 to mean all channels, so a source without a channel must not
    // reach the next check.
    ASSERT_GE(source.channel(), 0);
    // A volume of -1 asks for the current value without changing it.
    EXPECT_EQ(Mix_Volume(source.channel(), -1), c.channelVolume) << c.position.z;
    source.Stop();
  }

  AudioSource& right = MakeSource(Tone(2.0f), {3, 0, 0});
  right.SetSpatialBlend(1);
  right.SetMaxDistance(10);
  right.Play();
  Frames(1);
  EXPECT_FLOAT_EQ(right.currentMix().left, 0);
  EXPECT_FLOAT_EQ(right.currentMix().right, 1);
  // The source follows its object while it plays.
  right.transform().SetPosition({0, 0, 5});
  // Now straight ahead at half the maximum distance: the gain halves and the left side returns to
  // full.
  Frames(1);
  EXPECT_NEAR(right.currentMix().gain, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(right.currentMix().left, 1);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingASourceStopsIt) {
  AudioSource& disabled = MakeSource(Tone(2.0f));
  AudioSource& destroyed = MakeSource(Tone(2.0f));
  disabled.Play();
  destroyed.Play();
  ASSERT_EQ(audio.playingCount(), 2);
  disabled.SetEnabled(false);
  EXPECT_FALSE(disabled.isPlaying());
  scene().Destroy(destroyed.gameObject());
  // Disabling worked at once above, but a destroyed object goes only when a frame is stepped.
  Frames(1);
  EXPECT_EQ(audio.playingCount(), 0);
}

TEST_F(AudioSourceTest, APitchedLoopSoundsOnAndFollowsItsVolumeAndBus) {
  // The loudest sample the mixer has put out since the peak was last cleared.
  static std::atomic<int> peak{0};
  // SDL_mixer takes a plain function pointer, so the lambda can capture nothing and reaches the
  // peak as a static. It is atomic because the mixer calls the lambda on its audio thread.
  Mix_SetPostMix(
      [](void*, Uint8* stream, int bytes) {
        const auto* samples = reinterpret_cast<const Sint16*>(stream);
        for (int i = 0; i < bytes / 2; ++i) peak.store(std::max(peak.load(), std::abs(int{samples[i]})));
      },
      nullptr);
  // At pitch 1.5 a pass of the clip lasts 20 ms, so the wait below covers about ten, and a loop
  // that ended early would be noticed.
  AudioSource& hum = MakeSource(Tone(0.03f));
  hum.SetBus(AudioBus::Music);
  hum.SetLoop(true);
  hum.SetPitch(1.5f);
  hum.Play();
  peak = 0;
  SDL_Delay(200);  // many passes of the clip
  Frames(1);
  EXPECT_TRUE(hum.isPlaying());
  EXPECT_GT(peak.load(), 4000);  // the tone is 0.25 of full scale

  hum.SetVolume(0.5f);
  Frames(1);
  // 128 * 0.5 = 64; the bus then halves that again to 32, so both volumes multiply.
  EXPECT_EQ(Mix_Volume(hum.channel(), -1), 64);
  audio.SetBusVolume(AudioBus::Music, 0.5f);
  Frames(1);
  EXPECT_EQ(Mix_Volume(hum.channel(), -1), 32);
  hum.Stop();
  EXPECT_FALSE(hum.isPlaying());
  // The hook belongs to the whole mixer and not to this source, so it is taken out before the test
  // ends.
  Mix_SetPostMix(nullptr, nullptr);
}

TEST_F(AudioSourceTest, PlayWithoutAClipIsLoggedAndDoesNothing) {
  Log::ClearHistory();
  AudioSource& source = MakeSource(nullptr);
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(Log::Contains("AudioSource : Play : \"Speaker\" has no clip"));
}

class SmallChannelPoolTest : public AudioSourceTest {
 protected:
  SmallChannelPoolTest() : AudioSourceTest(2) {}
};

TEST_F(SmallChannelPoolTest, SoundsBeyondThePoolAreDroppedWithOneWarning) {
  Log::ClearHistory();
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 4; ++i) sources.push_back(&MakeSource(Tone(2.0f)));
  for (AudioSource* source : sources) source->Play();
  EXPECT_TRUE(sources[0]->isPlaying());
  EXPECT_TRUE(sources[1]->isPlaying());
  EXPECT_FALSE(sources[2]->isPlaying());
  EXPECT_FALSE(sources[3]->isPlaying());
  // Two sources were turned away, yet the message must appear once.
  EXPECT_EQ(Log::Count("all 2 channels are playing"), 1u);
  // A stopped source frees its channel at once, so one that was turned away can play without a
  // frame in between.
  sources[0]->Stop();
  sources[2]->Play();
  EXPECT_TRUE(sources[2]->isPlaying());
}

}  // namespace
}  // namespace engine
