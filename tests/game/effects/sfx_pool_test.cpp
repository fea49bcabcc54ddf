// The sound pool: pitch steps of overlapping plays, six at once per kind, throttled plays,
// players going back when their sound ends, and a sound list with a bad name.
#include "game/effects/sfx_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/effects/audio_object.h"
#include "tests/engine/core/engine_fixture.h"

namespace {

// A constant level is enough, since these tests look at how long a sound lasts and never at how it
// sounds.
std::shared_ptr<const engine::AudioClip> Tone(float seconds) {
  const std::vector<float> samples(static_cast<std::size_t>(seconds * 22050), 0.2f);
  return engine::AudioClip::FromMonoSamples("tone", samples, 22050);
}

class SoundPool : public engine::testing::EngineTest {
 protected:
  SoundPool() {
    engine.AddSystem(
        std::make_unique<engine::AudioSystem>(engine::AudioSettings{.useDummyDriver = true, .channels = 32}));
  }

  // The object is inactive while the sound list and pool size are filled in, because the pool
  // reads them when it becomes active.
  SFXPool& Build(std::vector<SFXData::SFXDBEntry> entries) {
    engine::GameObject& object = scene().CreateObject("SFXPool");
    object.SetActive(false);
    SFXPool& pool = object.AddComponent<SFXPool>();
    pool.SFXData.Entries = std::move(entries);
    pool.poolSize = 8;
    object.SetActive(true);
    return pool;
  }

  std::vector<float> PitchesOf(int plays, float step) {
    Build({{"Pop", Tone(1), 1, step}});
    std::vector<float> pitches;
    // No frame runs between the plays, so each one overlaps all those before it. The result is
    // used without a null check, so the kind must be registered.
    for (int i = 0; i < plays; ++i) pitches.push_back(SFXPool::PlaySFX(SFXType::Pop)->GetPitch());
    return pitches;
  }
};

TEST_F(SoundPool, OverlappingPlaysRiseByTheStepUpToThree) {
  struct Case {
    float step;
    std::vector<float> pitches;
  };
  // With a step of 1 the fourth play would reach 4 and is held at 3; with a step of 0 the pitch
  // never moves.
  for (const Case& c : {Case{0.1f, {1, 1.1f, 1.2f, 1.3f}}, Case{1, {1, 2, 3, 3}}, Case{0, {1, 1, 1, 1}}}) {
    SCOPED_TRACE(c.step);
    const std::vector<float> pitches = PitchesOf(4, c.step);
    ASSERT_EQ(pitches.size(), c.pitches.size());
    for (std::size_t i = 0; i < pitches.size(); ++i) EXPECT_NEAR(pitches[i], c.pitches[i], 1e-5f) << i;
    // Plays go through the one Instance, so the old pool is destroyed and a frame run before the
    // next case builds its own.
    scene().Destroy(SFXPool::Instance()->gameObject());
    Frames(1);
  }
}

TEST_F(SoundPool, PitchStartsOverOnceEverySoundOfTheKindHasEnded) {
  SFXPool& pool = Build({{"Coin", Tone(0.1f), 1, 0.5f}});
  SFXPool::PlaySFX(SFXType::Coin);
  // The first sound is still playing, so this one gets 1 + 0.5. Had the count not started over
  // after both ended, the last play below would not be back at 1.0.
  EXPECT_FLOAT_EQ(SFXPool::PlaySFX(SFXType::Coin)->GetPitch(), 1.5f);
  Frames(30);  // both 0.1 s sounds are over
  EXPECT_EQ(pool.playingCount(SFXType::Coin), 0);
  EXPECT_FALSE(pool.currentPitch(SFXType::Coin).has_value());
  EXPECT_FLOAT_EQ(SFXPool::PlaySFX(SFXType::Coin)->GetPitch(), 1.0f);
}

TEST_F(SoundPool, ASeventhPlayOfAKindStopsTheOldest) {
  SFXPool& pool = Build({{"Pop", Tone(2), 1, 0}});
  AudioObject* first = SFXPool::PlaySFX(SFXType::Pop);
  // Together with the first play this makes seven, one more than a kind may have at once.
  for (int i = 0; i < 6; ++i) SFXPool::PlaySFX(SFXType::Pop);
  EXPECT_EQ(pool.playingCount(SFXType::Pop), 6);
  EXPECT_EQ(first->gameObject().name(), "Free SFX");  // stopped and given back
  EXPECT_FALSE(first->gameObject().activeSelf());
  // Every player is either free or playing. The sum works with one kind because nothing but Pop is
  // played here.
  EXPECT_EQ(pool.freeCount() + pool.playingCount(SFXType::Pop), pool.playerCount());
}

TEST_F(SoundPool, AThrottledKindPlaysAtMostOncePerInterval) {
  Build({{"Whoosh", Tone(0.05f), 1, 0}});
  Frames(1);  // a play recorded at time 0 holds nothing back
  int plays = 0;
  for (int frame = 0; frame < 60; ++frame) {  // one second
    plays += SFXPool::PlaySFXDelayed(SFXType::Whoosh, 0.5f) ? 1 : 0;
    Frames(1);
  }
  // One play goes out at the start and one about half a second later. The tone lasts only 0.05 s,
  // so it is the interval that holds plays back, not a sound still running; a throttled call
  // returns null.
  EXPECT_EQ(plays, 2);
}

TEST_F(SoundPool, FinishedSoundsGoBackLoopingOnesStay) {
  SFXPool& pool = Build({{"Pop", Tone(0.1f), 1, 0}, {"Vacuum", Tone(0.1f), 1, 0}});
  const int free = pool.freeCount();
  SFXPool::PlaySFX(SFXType::Pop);
  AudioObject* hum = SFXPool::PlaySFX(SFXType::Vacuum, true);
  Frames(60);
  // After a second both clips have run out many times over, yet only the looping one still holds
  // its player.
  EXPECT_EQ(pool.freeCount(), free - 1);
  EXPECT_EQ(pool.playingCount(SFXType::Vacuum), 1);
  // Stop gives the player back at once, without waiting for a frame.
  hum->Stop();
  EXPECT_EQ(pool.freeCount(), free);
  EXPECT_EQ(hum->gameObject().name(), "Free SFX");
}

TEST_F(SoundPool, BadNamesAndUnknownKindsAreLoggedAndPlayNothing) {
  // The order matters: Pop comes before the bad name and stays usable although the pool reports
  // itself as not initialised, while Coin comes after it and is never registered.
  SFXPool& pool = Build({{"Pop", Tone(0.1f), 1, 0}, {"Boom", Tone(0.1f), 1, 0}, {"Coin", Tone(0.1f), 1, 0}});
  EXPECT_FALSE(pool.initialized());
  EXPECT_NE(pool.GetSFX(SFXType::Pop), nullptr);
  EXPECT_EQ(pool.GetSFX(SFXType::Coin), nullptr);  // registration stopped at the bad name
  EXPECT_EQ(SFXPool::PlaySFX(SFXType::Coin), nullptr);
  EXPECT_EQ(SFXPool::PlaySFX(static_cast<SFXType>(99)), nullptr);
  std::vector<std::string> errors;
  for (const engine::LogLine& line : engine::Log::History()) {
    if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
  }
  // Whole lines are compared, so any change to the wording of these log messages has to be made
  // here too.
  EXPECT_NE(std::find(errors.begin(), errors.end(), "Error! Failed to parse Boomas SFXType !"), errors.end());
  EXPECT_NE(std::find(errors.begin(), errors.end(), "AudioPlayer : PlaySound : Failed : Coin"), errors.end());
}

}  // namespace
