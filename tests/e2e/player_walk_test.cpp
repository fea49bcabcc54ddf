// The player in mission 1 as a player sees it: the figure stands at the player point, walks where
// the joystick points, and the camera keeps it in view. Window runs need a display (xvfb-run).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/render/image_file.h"
#include "engine/render/window.h"
#include "tests/picture_test_skip.h"

namespace {

namespace fs = std::filesystem;

class PlayerWalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    folder = fs::temp_directory_path() / ("blastyard_e2e_walk_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Mission 1 from a fresh save, its last frame after `frames` frames, with an optional script.
  std::optional<engine::PixelImage> Run(const std::string& name, int frames, const std::string& script = "") {
    const fs::path png = folder / (name + ".png");
    std::string arguments =
        "--fixed-frames --level 1 --frames " + std::to_string(frames) + " --screenshot '" + png.string() + "'";
    if (!script.empty()) {
      const fs::path file = folder / (name + ".txt");
      EXPECT_TRUE(engine::WriteFileAtomic(file, script));
      arguments += " --input-script '" + file.string() + "'";
    }
    const fs::path data = folder / name;
    const std::string command = std::string("'") + BLASTYARD_BINARY + "' --data-dir '" + data.string() + "' " +
                                arguments + " > '" + (folder / (name + ".log")).string() + "' 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Log(name);
    return engine::ReadImage(png);
  }
  std::string Log(const std::string& name) const { return engine::ReadFile(folder / (name + ".log")).value_or(""); }

  fs::path folder;
};

// The player's orange shirt, lit or in shade; the house, the ground and the fences are far less saturated.
bool Shirt(const std::uint8_t* p) { return p[0] > 150 && p[1] > 50 && p[1] < 150 && p[2] < 60 && p[0] > p[1] + 70; }

struct Blob {
  int count = 0;
  float x = 0;
  float y = 0;
};

// Looks only in the middle band of the picture, where a following camera keeps the player: the
// stations' orange labels and icons stand at the plot's edges.
Blob FindShirt(const engine::PixelImage& image) {
  Blob blob;
  double sumX = 0;
  double sumY = 0;
  const int band = image.size.x / 3;
  for (int y = 0; y < image.size.y; ++y) {
    for (int x = band; x < image.size.x - band; ++x) {
      if (!Shirt(&image.rgba[(static_cast<std::size_t>(y) * image.size.x + x) * 4])) continue;
      ++blob.count;
      sumX += x;
      sumY += y;
    }
  }
  if (blob.count) {
    blob.x = static_cast<float>(sumX / blob.count);
    blob.y = static_cast<float>(sumY / blob.count);
  }
  return blob;
}

// Pixels that differ clearly between two frames of the same size.
int Changed(const engine::PixelImage& a, const engine::PixelImage& b) {
  int changed = 0;
  for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
    const int d = std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                  std::abs(a.rgba[i + 2] - b.rgba[i + 2]);
    if (d > 60) ++changed;
  }
  return changed;
}

TEST_F(PlayerWalkTest, TheFigureWalksAndTheCameraFollows) {
  if (!engine::Window::Open({.hidden = true}))
    SKIP_PICTURE_TEST_WITHOUT_DISPLAY("no display with OpenGL 3.3 (run under xvfb-run)");
  const std::optional<engine::PixelImage> still = Run("still", 150);
  const std::optional<engine::PixelImage> walked = Run("walked", 150, "at 0.5 joystick 1 0\n");
  ASSERT_TRUE(still && walked);
  EXPECT_NE(Log("still").find("PlayerController : Initialize : "), std::string::npos) << Log("still");

  const Blob standing = FindShirt(*still);
  const Blob walking = FindShirt(*walked);
  ASSERT_GT(standing.count, 150) << "the player at its point";
  ASSERT_GT(walking.count, 150) << "the player after walking";
  const float middle = static_cast<float>(still->size.x) / 2;
  EXPECT_NEAR(standing.x, middle, 60) << "framed by the camera";
  EXPECT_NEAR(walking.x, middle, 80) << "still framed after walking: the camera followed";
  EXPECT_GT(Changed(*still, *walked), still->size.x * still->size.y / 20) << "the world moved past";
}

// The buy buttons' green, lit; the grass around the plot is darker and bluer.
bool BuyGreen(const std::uint8_t* p) { return p[1] > 160 && p[0] < 120 && p[2] < 140 && p[1] > p[0] + 60; }
// A buy button the money does not cover is steel grey.
bool BuyGrey(const std::uint8_t* p) {
  return std::abs(p[0] - 154) < 24 && std::abs(p[1] - 167) < 24 && std::abs(p[2] - 184) < 24;
}

int CountIn(const engine::PixelImage& image, glm::ivec2 min, glm::ivec2 max, bool (*match)(const std::uint8_t*)) {
  int count = 0;
  for (int y = min.y; y < max.y; ++y) {
    for (int x = min.x; x < max.x; ++x)
      count += match(&image.rgba[(static_cast<std::size_t>(y) * image.size.x + x) * 4]) ? 1 : 0;
  }
  return count;
}

TEST_F(PlayerWalkTest, TheUpgradesStationOpensTheSheetAtItsFirstRows) {
  if (!engine::Window::Open({.hidden = true}))
    SKIP_PICTURE_TEST_WITHOUT_DISPLAY("no display with OpenGL 3.3 (run under xvfb-run)");
  // From the player point down and left onto the upgrades pad, then stand.
  const std::optional<engine::PixelImage> sheet =
      Run("upgrades", 240, "at 0.3 joystick -0.37 -0.93\nat 1.25 joystick 0 0\n");
  ASSERT_TRUE(sheet);
  ASSERT_EQ(sheet->size, glm::ivec2(540, 960));
  // The buy buttons of the second and third rows (pixels from the top), greyed: a new player has no money.
  EXPECT_GT(CountIn(*sheet, {430, 278}, {490, 300}, BuyGrey), 800) << "second row";
  EXPECT_GT(CountIn(*sheet, {430, 334}, {490, 356}, BuyGrey), 800) << "third row";
  EXPECT_EQ(CountIn(*sheet, {390, 270}, {490, 360}, BuyGreen), 0) << "nothing is affordable";
}

}  // namespace
