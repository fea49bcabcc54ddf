#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/image_file.h"

namespace engine {
namespace {

TEST(TextureTest, RawPixelsFromTheTopArriveBottomRowFirst) {
  // 1x2: red on top, blue below.
  const std::uint8_t rgba[] = {255, 0, 0, 255, 0, 0, 255, 255};
  const auto texture = Texture::FromRgbaTopDown({1, 2}, rgba);
  ASSERT_EQ(texture->size(), glm::ivec2(1, 2));
  // Four bytes make a pixel, so index 2 is the blue byte of the first stored pixel and index 4 the
  // red byte of the second.
  EXPECT_EQ(texture->pixels()[2], 255) << "first row is the bottom (blue)";
  EXPECT_EQ(texture->pixels()[4], 255) << "second row is the top (red)";
}

TEST(TextureTest, MissingOrShortDataFallsBackToWhiteWithALogLine) {
  Log::SetEcho(false);
  Log::ClearHistory();
  const auto missing = Texture::Load("/nonexistent/icon.png");
  EXPECT_EQ(missing->size(), glm::ivec2(1));
  EXPECT_EQ(missing->pixels(), std::vector<std::uint8_t>(4, 255));
  EXPECT_TRUE(Log::Contains("/nonexistent/icon.png"));

  // A 4x4 image needs 64 bytes and gets 4.
  const std::uint8_t tooFew[4] = {};
  EXPECT_EQ(Texture::FromRgbaTopDown({4, 4}, tooFew)->size(), glm::ivec2(1));
}

TEST(TextureTest, PngFilesRoundTrip) {
  const std::uint8_t rgba[] = {10, 20, 30, 255, 40, 50, 60, 128, 70, 80, 90, 0, 1, 2, 3, 4};
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "blastyard_texture_test.png";
  ASSERT_TRUE(WritePng(file, {2, 2}, rgba));
  const auto texture = Texture::Load(file);
  const std::optional<PixelImage> image = ReadImage(file);
  std::filesystem::remove(file);
  ASSERT_TRUE(image);
  // The image read back keeps the top row first, as written, so only the texture starts with 70,
  // the third pixel given.
  EXPECT_EQ(image->rgba, std::vector<std::uint8_t>(std::begin(rgba), std::end(rgba)));
  EXPECT_EQ(texture->size(), glm::ivec2(2, 2));
  EXPECT_EQ(texture->pixels()[0], 70) << "bottom-left pixel first";
}

// A screenshot path that names a device, a FIFO or a folder (or a link to one) is left alone:
// renaming the picture over it would put a PNG where /dev/full or a pipe was.
TEST(TextureTest, PngIsNeverWrittenOverWhatIsNotARegularFile) {
  Log::SetEcho(false);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "blastyard_png_targets";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "folder");
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink(folder / "fifo", folder / "link");
  const std::uint8_t rgba[] = {1, 2, 3, 255};
  for (const auto& [name, type] :
       {std::pair{"fifo", std::filesystem::file_type::fifo}, std::pair{"link", std::filesystem::file_type::symlink},
        std::pair{"folder", std::filesystem::file_type::directory}}) {
    Log::ClearHistory();
    EXPECT_FALSE(WritePng(folder / name, {1, 1}, rgba)) << name;
    EXPECT_EQ(std::filesystem::symlink_status(folder / name).type(), type) << name;
    EXPECT_TRUE(Log::Contains("is not a regular file, left as it is")) << name;
  }
  EXPECT_TRUE(WritePng(folder / "picture.png", {1, 1}, rgba));
  EXPECT_TRUE(WritePng(folder / "picture.png", {1, 1}, rgba)) << "a picture replaces the last one";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
