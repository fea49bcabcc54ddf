#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// RGBA8 pixels with the first row at the top, as image files store them.
struct PixelImage {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> rgba;
};

// Writes a PNG whole and atomically; logs and returns false when it cannot, or when something
// other than a regular file (a device, a FIFO, a folder) is at `file`: that is never replaced.
bool WritePng(const std::filesystem::path& file, glm::ivec2 size, std::span<const std::uint8_t> rgbaTopDown);
// Image files are read whole into memory and decoded there, within these bounds.
inline constexpr std::size_t kImageFileLimit = std::size_t{32} << 20;
inline constexpr int kLargestImageSide = 8192;

// Reads a PNG (or any image stb_image knows) from a regular file as RGBA; none, with `problem`
// saying why, when it is missing, not a regular file, too large or broken.
std::optional<PixelImage> ReadImage(const std::filesystem::path& file, std::string& problem);
std::optional<PixelImage> ReadImage(const std::filesystem::path& file);

}  // namespace engine
