// The game binary's --screenshot: a PNG of the demo scene's last frame, and nothing headless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/render/image_file.h"
#include "engine/render/window.h"
#include "tests/picture_test_skip.h"

namespace {

namespace fs = std::filesystem;

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name depends on the process alone, so tests run in one process use the same path in
    // turn; removal in TearDown keeps one test's files from the next.
    folder = fs::temp_directory_path() / ("blastyard_e2e_" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  int Run(const std::string& arguments) const {
    const std::string command = std::string("'") + BLASTYARD_BINARY + "' --data-dir '" + folder.string() + "' " +
                                arguments + " > '" + (folder / "out.log").string() + "' 2>&1";
    // This is the raw wait status, so compare it with 0 only; other values are not plain exit
    // codes.
    return std::system(command.c_str());
  }
  static glm::vec3 Pixel(const engine::PixelImage& image, int x, int yFromTop) {
    // Pixels are 4 bytes each, in rows from the top. In a 540 wide image (270, 480) starts at byte
    // (480 * 540 + 270) * 4 = 1037880. Nothing checks the range, so x and yFromTop must lie inside
    // the image.
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(yFromTop) * image.size.x + x) * 4];
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
  }

  fs::path folder;
};

TEST_F(ScreenshotTest, DemoRunWritesAPortraitPictureOfTheScene) {
  engine::Log::SetEcho(false);
  if (!engine::Window::Open({.hidden = true}))
    SKIP_PICTURE_TEST_WITHOUT_DISPLAY("no display with OpenGL 3.3 (run under xvfb-run)");
  const fs::path png = folder / "demo.png";
  ASSERT_EQ(Run("--demo --frames 30 --screenshot '" + png.string() + "'"), 0);

  const std::optional<engine::PixelImage> image = engine::ReadImage(png);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->size, glm::ivec2(540, 960));
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i < image->rgba.size(); i += 4) {
    colours.insert(image->rgba[i] << 16 | image->rgba[i + 1] << 8 | image->rgba[i + 2]);
  }
  EXPECT_GT(colours.size(), 50u) << "not a blank frame";

  // The red box at the origin fills the middle of the screen; grass runs along the bottom edge.
  const glm::vec3 middle = Pixel(*image, 270, 480);
  EXPECT_GT(middle.x, middle.y + 0.3f);
  EXPECT_GT(middle.x, middle.z + 0.3f);
  const glm::vec3 bottom = Pixel(*image, 270, 940);
  EXPECT_GT(bottom.y, bottom.x);
  EXPECT_GT(bottom.y, bottom.z + 0.2f);
}

TEST_F(ScreenshotTest, HeadlessRunDrawsNothingAndWritesNoPicture) {
  const fs::path png = folder / "headless.png";
  // The exit code must still be 0: asking for a picture in a headless run is not an error.
  ASSERT_EQ(Run("--headless --demo --frames 5 --screenshot '" + png.string() + "'"), 0);
  EXPECT_FALSE(fs::exists(png));
}

}  // namespace
