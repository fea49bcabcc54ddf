// The game's own sounds through the real mixer, mixed by game time and captured from the master
// bus: what a player would hear, read back from the WAV file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/sounds/game_sounds.h"
#include "content/sounds/music.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wav_file.h"
#include "engine/core/game_object.h"
#include "game/effects/sfx_data.h"
#include "tests/engine/core/engine_fixture.h"

namespace {
namespace fs = std::filesystem;

class CapturedSound : public engine::testing::EngineTest {
 protected:
  CapturedSound()
      : audio(engine.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioSettings{.mixByGameTime = true}))),
        file(fs::temp_directory_path() / ("blastyard-sound-" + std::to_string(::getpid()) + ".wav")) {
    EXPECT_EQ(audio.driver(), "game time");
    EXPECT_TRUE(audio.StartCapture(file));
  }
  ~CapturedSound() override { fs::remove(file); }

  engine::AudioSource& Source(engine::AudioBus bus) {
    auto& source = scene().CreateObject("Sound").AddComponent<engine::AudioSource>();
    source.SetBus(bus);
    return source;
  }
  // What the master bus played, after stepping the frames.
  engine::WavSound Captured() {
    audio.StopCapture();
    std::string error;
    auto sound = engine::ReadWav(file, &error);
    EXPECT_TRUE(sound) << error;
    return sound.value_or(engine::WavSound{});
  }

  engine::AudioSystem& audio;
  const fs::path file;
};

int Jump(const engine::WavSound& sound, std::size_t frame) {
  int largest = 0;
  for (std::size_t side = 0; side < 2; ++side) {
    largest = std::max(largest, std::abs(sound.samples[2 * frame + side] - sound.samples[2 * (frame - 1) + side]));
  }
  return largest;
}

TEST_F(CapturedSound, TheMusicLoopsWithoutAClickAtItsSeam) {
  const std::shared_ptr<const engine::AudioClip> music = content::sounds::MusicLoop();
  auto& source = Source(engine::AudioBus::Music);
  source.SetClip(music);
  source.SetLoop(true);
  source.Play();
  Frames(static_cast<int>(music->length() * 60) + 60);
  const engine::WavSound sound = Captured();
  const std::size_t seam = music->frameCount();
  ASSERT_GT(sound.frameCount(), seam + 4410);
  EXPECT_EQ(sound.sampleRate, 44100);

  // It does loop: the second pass begins as the first did.
  for (std::size_t i = 0; i < 2000; ++i) ASSERT_NEAR(sound.samples[2 * seam + i], sound.samples[i], 2) << i;
  // The step across the seam is no larger than the tune's own steps around it (10 ms each side).
  int around = 0;
  for (std::size_t frame = seam - 441; frame < seam + 441; ++frame) {
    if (frame != seam) around = std::max(around, Jump(sound, frame));
  }
  EXPECT_GT(around, 0) << "the tune plays across the seam";
  EXPECT_LE(Jump(sound, seam), around);
}

TEST_F(CapturedSound, AWholeHouseBlastWithEverySoundPlayingDoesNotClip) {
  auto& music = Source(engine::AudioBus::Music);
  music.SetClip(content::sounds::GameMusic(engine));
  music.SetLoop(true);
  music.Play();
  // Six charges at once (the most of one kind that play together) and, over them, every other
  // sound of the game, six of each, as loud as the game plays them, until no channel is left.
  auto& effects = Source(engine::AudioBus::Effects);
  const SFXData sounds = content::sounds::GameSounds(engine);
  for (const SFXData::SFXDBEntry& entry : sounds.Entries) {
    if (entry.Name == "Explosion") {
      for (int i = 0; i < 6; ++i) effects.PlayOneShot(entry.AudioClip, entry.Volume);
    }
  }
  for (int round = 0; round < 6; ++round) {
    for (const SFXData::SFXDBEntry& entry : sounds.Entries) {
      if (entry.Name != "Explosion") effects.PlayOneShot(entry.AudioClip, entry.Volume);
    }
  }
  EXPECT_EQ(audio.playingCount(), audio.channelCount()) << "every channel plays";
  Frames(120);
  const engine::WavSound sound = Captured();
  int peak = 0;
  for (const std::int16_t sample : sound.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  EXPECT_LT(peak, 32767) << "no sample at full scale";
  EXPECT_GT(peak, 32767 / 4) << "and still loud";
}

}  // namespace
