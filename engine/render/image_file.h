#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// RGBA8 pixels with the first row at the top, as image files store them.
struct PixelImage {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> rgba;
};

// Writes a PNG whole and atomically; logs and returns false when it cannot.
bool WritePng(const std::filesystem::path& file, glm::ivec2 size, std::span<const std::uint8_t> rgbaTopDown);
// Reads a PNG (or any image stb_image knows) as RGBA; none when it is missing or broken.
std::optional<PixelImage> ReadImage(const std::filesystem::path& file);

}  // namespace engine
