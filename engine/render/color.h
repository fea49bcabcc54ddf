#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

// Colours are RGBA in 0..1, sRGB encoded (as a colour picker shows them).
using Color = glm::vec4;

namespace Colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace Colors

// 0xRRGGBB, opaque.
constexpr Color ColorFromHex(std::uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

}  // namespace engine
