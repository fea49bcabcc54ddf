#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/resample.h"
#include "engine/audio/synth.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// A minimal PCM WAV file: 16-bit mono.
std::string MonoWav(int sampleRate, const std::vector<std::int16_t>& samples) {
  std::string bytes;
  auto put32 = [&bytes](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto put16 = [&bytes](std::uint16_t v) {
    for (int i = 0; i < 2; ++i) bytes.push_back(static_cast<char>(v >> (8 * i)));
  };
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
  bytes += "RIFF";
  put32(36 + dataSize);
  bytes += "WAVEfmt ";
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(static_cast<std::uint32_t>(sampleRate));
  put32(static_cast<std::uint32_t>(sampleRate * 2));
  put16(2);
  put16(16);
  bytes += "data";
  put32(dataSize);
  for (std::int16_t s : samples) put16(static_cast<std::uint16_t>(s));
  return bytes;
}

class AudioClipFilesTest : public ::testing::Test {
 protected:
  // The process id keeps test runs in parallel out of each other's folder. Only the path is made
  // here; the tests rely on WriteFileAtomic to create the folder.
  AudioClipFilesTest() : folder(fs::temp_directory_path() / ("blastyard-clip-" + std::to_string(::getpid()))) {
    Log::SetEcho(false);
    Log::ClearHistory();
  }
  ~AudioClipFilesTest() override { fs::remove_all(folder); }
  fs::path folder;
};

TEST_F(AudioClipFilesTest, WavIsConvertedToTheMixerFormatKeepingItsLength) {
  const fs::path file = folder / "thud.wav";
  ASSERT_TRUE(WriteFileAtomic(file, MonoWav(22050, std::vector<std::int16_t>(2205, 8000))));
  const auto clip = AudioClip::LoadWav(file);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "thud");
  EXPECT_NEAR(clip->length(), 0.1f, 0.002f);
  EXPECT_EQ(clip->samples()[0], clip->samples()[1]);  // mono spread to both sides
  EXPECT_NEAR(clip->samples()[100], 8000, 80);        // SDL's resampling filter ripples a little
}

TEST_F(AudioClipFilesTest, DamagedOrMissingWavIsLoggedAndGivesNoClip) {
  const fs::path damaged = folder / "damaged.wav";
  ASSERT_TRUE(WriteFileAtomic(damaged, "RIFF....not a wave at all"));
  EXPECT_EQ(AudioClip::LoadWav(damaged), nullptr);
  EXPECT_TRUE(Log::Contains("AudioClip : LoadWav : " + damaged.string()));
  EXPECT_EQ(AudioClip::LoadWav(folder / "absent.wav"), nullptr);
  EXPECT_TRUE(Log::Contains("absent.wav"));
}

TEST(ResampleTest, StepChangesTheFrameCountAndInterpolates) {
  const std::vector<std::int16_t> ramp = {0, 0, 100, -100, 200, -200, 300, -300, 400, -400};  // 5 frames
  std::vector<std::int16_t> out;
  ResampleStereo(ramp, 2.0, out);
  // A step of 2 reads frames 0, 2 and 4.
  EXPECT_EQ(out, (std::vector<std::int16_t>{0, 0, 200, -200, 400, -400}));
  ResampleStereo(ramp, 0.5, out);
  // A step of 0.5 reads positions 0 to 4, both ends included: 4 / 0.5 + 1 = 9 frames.
  ASSERT_EQ(out.size(), 18u);  // 9 frames
  EXPECT_EQ(out[2], 50);
  EXPECT_EQ(out[3], -50);
  // The output still holds the last result, so empty input has to clear it.
  ResampleStereo({}, 2.0, out);
  EXPECT_TRUE(out.empty());
}

TEST(ResamplingVoiceTest, StepChangesTheFrameCountAndInterpolates) {
  const std::vector<std::int16_t> ramp = {0, 0, 100, -100, 200, -200, 300, -300, 400, -400};  // 5 frames
  ResamplingVoice voice;
  std::vector<std::int16_t> out(8);  // 4 frames
  voice.Start(ramp, 2.0, false);
  voice.Read(out);
  EXPECT_EQ(out, (std::vector<std::int16_t>{0, 0, 200, -200, 400, -400, 0, 0}));  // then silence
  EXPECT_TRUE(voice.finished());

  voice.Start(ramp, 0.5, false);
  // The filler of 1 would show any sample that Read left unwritten.
  out.assign(18, 1);  // 9 frames: the whole clip, to its last frame
  voice.Read(out);
  EXPECT_EQ(out[2], 50);
  EXPECT_EQ(out[3], -50);
  EXPECT_EQ(out[16], 400);
  // Delivering the last frame exactly does not finish the voice; the next read, which finds
  // nothing left, does.
  EXPECT_FALSE(voice.finished());
  out.assign(2, 1);
  voice.Read(out);
  EXPECT_TRUE(voice.finished());

  voice.Start({}, 2.0, false);
  EXPECT_TRUE(voice.finished());
}

TEST(ResamplingVoiceTest, ALoopWrapsItsReadPositionAndNeverFinishes) {
  const std::vector<std::int16_t> ramp = {0, 0, 100, -100, 200, -200, 300, -300};  // 4 frames
  ResamplingVoice voice;
  voice.Start(ramp, 1.5, true);
  std::vector<std::int16_t> out(12);  // positions 0, 1.5, 3, 4.5 = 0.5, 6 = 2, 7.5 = 3.5
  voice.Read(out);
  // Position 7.5 wraps to 3.5, between the last frame (300) and the first (0), so the seam is
  // interpolated to 150.
  EXPECT_EQ(out, (std::vector<std::int16_t>{0, 0, 150, -150, 300, -300, 50, -50, 200, -200, 150, -150}));
  EXPECT_FALSE(voice.finished());
}

TEST(SynthTest, PlaceholderSoundsHaveTheirLengthAreAudibleAndRepeatable) {
  struct Case {
    std::shared_ptr<AudioClip> (*make)();
    float seconds;
  };
  const Case cases[] = {
      {synth::Pop, 0.08f}, {synth::Whoosh, 0.45f}, {synth::CoinBlip, 0.25f}, {synth::Explosion, 1.0f}};
  for (const Case& c : cases) {
    const auto clip = c.make();
    EXPECT_NEAR(clip->length(), c.seconds, 1e-3f) << clip->name();
    int peak = 0;
    for (std::int16_t s : clip->samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 3000) << clip->name();
    EXPECT_TRUE(std::equal(clip->samples().begin(), clip->samples().end(), c.make()->samples().begin()))
        << clip->name();
  }
}

TEST(AudioClipTest, GeneratedSamplesAtAnotherRateAreConvertedAndClamped) {
  const std::vector<float> samples = {0.0f, 2.0f, -2.0f, NAN};
  const auto clip = AudioClip::FromMonoSamples("odd", samples, 11025);
  EXPECT_EQ(clip->frameCount(), 13u);  // 4 frames at a quarter of the rate: (4 - 1) * 4 + 1
  // Source sample n lands on frame 4 * n. Out-of-range values stop at 32767 either way, and NaN
  // becomes silence.
  EXPECT_EQ(clip->samples()[4 * 2], 32767);
  EXPECT_EQ(clip->samples()[8 * 2], -32767);
  EXPECT_EQ(clip->samples()[12 * 2], 0);
}

}  // namespace
}  // namespace engine
