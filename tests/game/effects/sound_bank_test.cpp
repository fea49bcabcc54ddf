#include "content/sounds/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "content/sounds/game_sounds.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"

namespace {

using content::sounds::SoundBank;

std::shared_ptr<engine::AudioClip> Tone(const char* name, float level) {
  // 441 samples at 44100 Hz make 10 ms of constant level.
  const std::vector<float> samples(441, level);
  return engine::AudioClip::FromMonoSamples(name, samples, 44100);
}

TEST(SoundBank, HandsOverWhatTheWorkerMadeOnceAndMakesTheRestOnTheSpot) {
  engine::Engine engine;
  SoundBank& bank = SoundBank::Of(engine);
  std::atomic<std::thread::id> madeOn;
  // The maker writes madeOn through a reference before it returns its clip, so the write is done
  // once Take has handed that clip over.
  bank.Start({{"hum", [&] {
                 madeOn = std::this_thread::get_id();
                 return Tone("hum", 0.5f);
               }}});
  int madeHere = 0;
  const auto here = [&] {
    ++madeHere;
    return Tone("here", 0.25f);
  };
  // Nothing waits for the worker before this call, so Take has to deliver its clip even when it is
  // not finished yet.
  const auto hum = bank.Take("hum", here);
  ASSERT_TRUE(hum);
  EXPECT_EQ(hum->name(), "hum");
  EXPECT_NE(madeOn.load(), std::this_thread::get_id()) << "made on the worker";
  EXPECT_EQ(madeHere, 0);
  EXPECT_EQ(bank.Take("hum", here)->name(), "here") << "handed over once: the registry keeps it";
  EXPECT_EQ(bank.Take("other", here)->name(), "here");
  // Two calls: the second request for hum and the one for other.
  EXPECT_EQ(madeHere, 2);
}

TEST(SoundBank, WithoutAStartEverySoundIsMadeWhenAskedFor) {
  engine::Engine engine;
  const auto clip = SoundBank::Of(engine).Take("hum", [] { return Tone("hum", 0.5f); });
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->frameCount(), 441u);
}

TEST(SoundBank, TheGameSoundsComeOutTheSameFromTheWorker) {
  engine::Engine early;
  content::sounds::StartSynthesisingGameSounds(early);
  engine::Engine late;
  const SFXData fromWorker = content::sounds::GameSounds(early);
  const SFXData madeHere = content::sounds::GameSounds(late);
  ASSERT_EQ(fromWorker.Entries.size(), madeHere.Entries.size());
  for (std::size_t i = 0; i < madeHere.Entries.size(); ++i) {
    SCOPED_TRACE(madeHere.Entries[i].Name);
    ASSERT_TRUE(fromWorker.Entries[i].AudioClip);
    EXPECT_EQ(fromWorker.Entries[i].Name, madeHere.Entries[i].Name);
    EXPECT_TRUE(
        std::ranges::equal(fromWorker.Entries[i].AudioClip->samples(), madeHere.Entries[i].AudioClip->samples()));
  }
  EXPECT_TRUE(
      std::ranges::equal(content::sounds::GameMusic(early)->samples(), content::sounds::GameMusic(late)->samples()));
}

}  // namespace
