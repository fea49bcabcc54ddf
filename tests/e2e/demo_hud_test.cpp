// The demo as a player sees it: the HUD over the 3D scene, and the figure walking where the
// joystick is pushed. Window runs need a display (xvfb-run); they skip without one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/render/image_file.h"
#include "engine/render/window.h"
#include "tests/picture_test_skip.h"

namespace {

namespace fs = std::filesystem;

constexpr glm::ivec2 kPhone{540, 960};

class DemoHudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    folder = fs::temp_directory_path() / ("blastyard_e2e_hud_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  int Run(const std::string& arguments) const {
    const std::string command = std::string("'") + BLASTYARD_BINARY + "' --data-dir '" + folder.string() + "' " +
                                arguments + " > '" + (folder / "out.log").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::path Script(const std::string& name, const std::string& text) const {
    const fs::path file = folder / name;
    EXPECT_TRUE(engine::WriteFileAtomic(file, text));
    return file;
  }
  std::string Log() const { return engine::ReadFile(folder / "out.log").value_or(""); }

  // The demo's last frame after 40 frames, optionally with a scripted input.
  std::optional<engine::PixelImage> Screenshot(const std::string& name, const std::string& extra = "") const {
    const fs::path png = folder / (name + ".png");
    EXPECT_EQ(Run("--fixed-frames --demo --frames 40 --screenshot '" + png.string() + "' " + extra), 0) << Log();
    return engine::ReadImage(png);
  }

  fs::path folder;
};

struct Region {
  glm::ivec2 min, max;  // pixels from the top left, max excluded
};

glm::vec3 Pixel(const engine::PixelImage& image, int x, int yFromTop) {
  const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(yFromTop) * image.size.x + x) * 4];
  return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

// How many pixels of the region pass the test, and the mean x of those that do.
std::pair<int, float> Find(const engine::PixelImage& image, Region region, const std::function<bool(glm::vec3)>& test) {
  int count = 0;
  double sumX = 0;
  for (int y = region.min.y; y < region.max.y; ++y) {
    for (int x = region.min.x; x < region.max.x; ++x) {
      if (!test(Pixel(image, x, y))) continue;
      ++count;
      sumX += x;
    }
  }
  return {count, count ? static_cast<float>(sumX / count) : 0.0f};
}

bool Near(glm::vec3 colour, unsigned hex) {
  const glm::vec3 wanted(static_cast<float>((hex >> 16) & 0xFF) / 255.0f,
                         static_cast<float>((hex >> 8) & 0xFF) / 255.0f, static_cast<float>(hex & 0xFF) / 255.0f);
  return glm::all(glm::lessThan(glm::abs(colour - wanted), glm::vec3(0.05f)));
}

// The figure's blue overalls; the sky-tinted distance and the purple button are far less blue.
bool FigureBlue(glm::vec3 c) { return c.z > 0.5f && c.z > c.x + 0.45f && c.z > c.y + 0.2f; }

TEST_F(DemoHudTest, TheHudIsDrawnOverTheSceneAndTheJoystickWalksTheFigure) {
  if (!engine::Window::Open({.hidden = true}))
    SKIP_PICTURE_TEST_WITHOUT_DISPLAY("no display with OpenGL 3.3 (run under xvfb-run)");
  const std::optional<engine::PixelImage> still = Screenshot("still");
  const fs::path right = Script("right.txt", "# push the stick fully right from the first frame\nat 0 joystick 1 0\n");
  const std::optional<engine::PixelImage> walked = Screenshot("walked", "--input-script '" + right.string() + "'");
  ASSERT_TRUE(still && walked);
  ASSERT_EQ(still->size, kPhone);
  ASSERT_EQ(walked->size, kPhone);

  // The mission caption's dark panel at the top, the purple action button at the lower right.
  const auto dark = [](glm::vec3 c) { return c.x < 0.3f && c.y < 0.3f && c.z < 0.3f; };
  EXPECT_GT(Find(*still, {{140, 20}, {400, 110}}, dark).first, 3000) << "mission caption";
  const auto button = [](glm::vec3 c) { return Near(c, 0x8E44EC); };
  EXPECT_GT(Find(*still, {{380, 780}, {540, 960}}, button).first, 3000) << "action button";

  // Between the HUD's top and bottom rows: the figure, clearly further right after walking.
  const Region scene{{0, 150}, {540, 720}};
  const auto [stillCount, stillX] = Find(*still, scene, FigureBlue);
  const auto [walkedCount, walkedX] = Find(*walked, scene, FigureBlue);
  ASSERT_GT(stillCount, 500) << "figure not found standing";
  ASSERT_GT(walkedCount, 200) << "figure not found after walking (the middle box may hide part of it)";
  EXPECT_GT(walkedX, stillX + 60);
}

TEST_F(DemoHudTest, HeadlessRunsPlayAScriptAndIgnoreABrokenOne) {
  struct Case {
    const char* name;
    const char* script;  // nullptr: the path below instead of a file
    const char* logged;  // nullptr: nothing to report
    const char* path = nullptr;
  };
  const Case cases[] = {
      {"walks", "at 0 joystick 1 0\nframe 20 key down W\nframe 30 key up W\n", nullptr},
      {"broken", "at 0 joystick 1 0\nat soon jump\n", "the script is ignored"},
      {"missing", nullptr, "cannot read the file (no such file); the script is ignored", "missing.txt"},
      {"device", nullptr, "cannot read the file (not a regular file); the script is ignored", "/dev/zero"},
      {"folder", nullptr, "cannot read the file (a folder, not a file); the script is ignored", "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = c.script ? Script(std::string(c.name) + ".txt", c.script) : folder / c.path;
    EXPECT_EQ(Run("--headless --demo --frames 40 --input-script '" + file.string() + "'"), 0);
    if (c.logged)
      EXPECT_NE(Log().find(c.logged), std::string::npos) << Log();
    else
      EXPECT_NE(Log().find("playing 3 events"), std::string::npos) << Log();
  }
}

}  // namespace
