// The sound of mission 1 played by the bot, captured headless from the master bus (--audio-capture
// mixes by game time) and read back: the blast, the settings' sound switch, the music under it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/wav_file.h"
#include "engine/platform/files.h"
#include "tests/e2e/scratch_folder_test.h"

namespace {
namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;

// A capture as windows of 10 ms: the loudest sample of each.
struct Loudness {
  static constexpr double kWindow = 0.01;
  std::vector<int> peaks;

  explicit Loudness(const engine::WavSound& sound) {
    const std::size_t frames = static_cast<std::size_t>(kWindow * sound.sampleRate);
    for (std::size_t start = 0; start + frames <= sound.frameCount(); start += frames) {
      int peak = 0;
      for (std::size_t i = 2 * start; i < 2 * (start + frames); ++i)
        peak = std::max(peak, std::abs(sound.samples[i] + 0));
      peaks.push_back(peak);
    }
  }
  // The loudest window between two moments.
  int Peak(double from, double to) const {
    const auto first = static_cast<std::size_t>(std::max(0.0, from) / kWindow);
    const auto last = std::min(peaks.size(), static_cast<std::size_t>(to / kWindow));
    return first < last
               ? *std::max_element(peaks.begin() + static_cast<long>(first), peaks.begin() + static_cast<long>(last))
               : 0;
  }
  double LoudestMoment() const {
    return static_cast<double>(std::max_element(peaks.begin(), peaks.end()) - peaks.begin()) * kWindow;
  }
};

class CapturedMission : public blastyard::testing::ScratchFolderTest {
 protected:
  CapturedMission() : ScratchFolderTest("sound") {}

  // Plays mission 1 with the bot and captures it; the moments (in the capture) of the charges going off.
  std::vector<double> Play(const std::string& name) {
    const fs::path wav = folder / (name + ".wav");
    const std::string command = "'" BLASTYARD_BINARY "' --headless --seed 1 --level 1 --autoplay 1 --data-dir '" +
                                (folder / name).string() + "' --audio-capture '" + wav.string() + "' > '" +
                                (folder / "log.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << engine::ReadFile(folder / "log.txt").value_or("");
    std::vector<double> blasts;
    std::istringstream events(engine::ReadFile(wav.string() + ".events").value_or(""));
    for (std::string line; std::getline(events, line);) {
      if (line.ends_with("\tExplosiveItem : Explode")) blasts.push_back(std::stod(line));
    }
    std::string error;
    auto sound = engine::ReadWav(wav, &error);
    EXPECT_TRUE(sound) << error;
    captured = sound.value_or(engine::WavSound{});
    return blasts;
  }

  engine::WavSound captured;
};

TEST_F(CapturedMission, TheBlastIsHeardAtOnceAndIsTheLoudestEventOfTheMission) {
  const std::vector<double> blasts = Play("mission");
  ASSERT_FALSE(blasts.empty()) << "the bot set off its charges";
  const Loudness loudness(captured);
  const double first = blasts.front();
  const int before = loudness.Peak(first - 0.5, first);
  EXPECT_GT(loudness.Peak(first, first + 3 * kFrame), 2 * std::max(before, 1000))
      << "within three frames of the first charge going off";
  const double loudest = loudness.LoudestMoment();
  EXPECT_GE(loudest, first - Loudness::kWindow);
  EXPECT_LE(loudest, blasts.back() + 1.0) << "nothing else in the mission is as loud";
}

TEST_F(CapturedMission, MutingTheSoundSilencesTheEffectsNotTheMusic) {
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "muted/data/USER_DATA.json", R"({"sound":false})"));
  const std::vector<double> blasts = Play("muted");
  ASSERT_FALSE(blasts.empty());
  const Loudness muted(captured);
  const double first = blasts.front();
  // The music plays on through the blast, no louder there than anywhere else.
  EXPECT_GT(muted.Peak(first - 2, first), 1000) << "the music";
  EXPECT_GT(muted.Peak(first, first + 1), 1000) << "the music";
  const int elsewhere = std::max(muted.Peak(0, first - 0.1), muted.Peak(blasts.back() + 2, 1e9));
  EXPECT_LE(muted.Peak(first, blasts.back() + 1), elsewhere) << "no blast in it";
}

}  // namespace
