#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "tests/engine/core/engine_fixture.h"

namespace engine {
namespace {

// Every sample has the same value, since the tests look at channels and volumes, not at the sound.
// Tone(2.0f) holds 88200 samples at 44100 per second.
std::shared_ptr<AudioClip> Tone(float seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * 44100), 0.25f);
  return AudioClip::FromMonoSamples("tone", samples, 44100);
}

class AudioBusTest : public testing::EngineTest {
 protected:
  AudioBusTest() : audio(engine.AddSystem(std::make_unique<AudioSystem>(AudioSettings{.useDummyDriver = true}))) {}
  AudioSource& MakeSource(AudioBus bus) {
    AudioSource& source = scene().CreateObject("Speaker").AddComponent<AudioSource>();
    source.SetBus(bus);
    // Two seconds outlast the few frames a test runs, so the clip does not end by itself before
    // the checks.
    source.SetClip(Tone(2.0f));
    return source;
  }
  AudioSystem& audio;
};

TEST_F(AudioBusTest, ChannelVolumeIsSourceTimesBusTimesMasterAndMutesSilenceIt) {
  AudioSource& music = MakeSource(AudioBus::Music);
  AudioSource& effect = MakeSource(AudioBus::Effects);
  music.Play();
  effect.Play();
  audio.SetMasterVolume(0.5f);
  audio.SetBusVolume(AudioBus::Music, 0.5f);
  Frames(1);
  // A volume of -1 only queries the channel. Music gets 0.5 * 0.5 = 1/4 of the maximum of 128,
  // which is 32, and the effect gets 0.5, which is 64; the tolerance of 1 allows for rounding.
  EXPECT_NEAR(Mix_Volume(music.channel(), -1), MIX_MAX_VOLUME / 4, 1);
  EXPECT_NEAR(Mix_Volume(effect.channel(), -1), MIX_MAX_VOLUME / 2, 1);

  audio.SetBusMute(AudioBus::Effects, true);
  Frames(1);
  EXPECT_EQ(Mix_Volume(effect.channel(), -1), 0);
  EXPECT_GT(Mix_Volume(music.channel(), -1), 0);
  EXPECT_TRUE(effect.isPlaying());  // muted, not stopped: unmuting brings it back where it is

  audio.SetMasterMute(true);
  Frames(1);
  EXPECT_EQ(Mix_Volume(music.channel(), -1), 0);
  audio.SetMasterMute(false);
  audio.SetBusMute(AudioBus::Effects, false);
  Frames(1);
  EXPECT_NEAR(Mix_Volume(effect.channel(), -1), MIX_MAX_VOLUME / 2, 1);
  EXPECT_EQ(audio.busVolume(AudioBus::Music), 0.5f);
  // A volume above 1 is clamped, so 3 reads back as 1.
  audio.SetBusVolume(AudioBus::Music, 3);
  EXPECT_EQ(audio.busVolume(AudioBus::Music), 1.0f);
}

TEST_F(AudioBusTest, OneShotsOverlapBesideTheClipAndGoWithTheSource) {
  AudioSource& source = MakeSource(AudioBus::Effects);
  source.Play();
  const auto pop = Tone(1.5f);
  source.PlayOneShot(pop);
  source.PlayOneShot(pop, 0.5f);
  source.PlayOneShot(Tone(1.5f));  // a clip only the one-shot holds stays alive while it plays
  EXPECT_EQ(source.playingOneShots(), 3);
  EXPECT_EQ(audio.playingCount(), 4);
  Frames(1);
  int quieter = 0;
  for (int channel = 0; channel < audio.channelCount(); ++channel) {
    // With master and bus at full volume, the one-shot played at 0.5 sits near 64 and the others
    // near 128, so a limit of 66 picks out just that one. The clip's own channel and idle channels
    // are left out of the count.
    if (channel != source.channel() && Mix_Playing(channel) && Mix_Volume(channel, -1) < MIX_MAX_VOLUME / 2 + 2) {
      ++quieter;
    }
  }
  EXPECT_EQ(quieter, 1);

  source.Stop();  // the clip only
  EXPECT_EQ(source.playingOneShots(), 3);
  // Unlike Stop, deactivating the object ends its one-shots too.
  source.gameObject().SetActive(false);
  EXPECT_EQ(source.playingOneShots(), 0);
  EXPECT_EQ(audio.playingCount(), 0);
}

TEST_F(AudioBusTest, OneShotWithoutAClipIsLogged) {
  AudioSource& source = MakeSource(AudioBus::Effects);
  source.PlayOneShot(nullptr);
  // A null clip must not take up a channel; the log names the object so that the faulty caller can
  // be found.
  EXPECT_EQ(audio.playingCount(), 0);
  EXPECT_TRUE(Log::Contains("PlayOneShot : \"Speaker\" was given no clip"));
  Log::ClearHistory();
}

// A second system open beside the first (a test's restarted engine) shares the one mixer; closing it
// first must leave the mixer's post-mix step to the first, not to the freed second (the sanitizer
// build sees the mixer's thread read it otherwise).
TEST_F(AudioBusTest, ASecondSystemClosedFirstLeavesTheMixerToTheFirst) {
  {
    AudioSystem second(AudioSettings{.useDummyDriver = true});
    ASSERT_TRUE(second.isOpen());
    SDL_Delay(30);
  }
  SDL_Delay(100);
  EXPECT_TRUE(audio.isOpen());
  AudioSource& effect = MakeSource(AudioBus::Effects);
  effect.Play();
  EXPECT_EQ(audio.playingCount(), 1);
}

}  // namespace
}  // namespace engine
