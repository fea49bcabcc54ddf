/*
 * Draws the tutorial's two pictures from signed distance functions instead of loading images.
 * HandSprite and TrackerArrowSprite pass a name, size, distance function and pivot to Made, which
 * draws the picture if the registry lacks it and otherwise returns the registered one. Paint turns
 * the distance at each pixel's centre into colour and alpha. Shapes are laid out in pixels with y
 * running down, while pivots count up from the bottom.
 */
#include "content/story/guide_sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/asset_registry.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace content {
namespace {

constexpr glm::vec3 kRim{0x1F / 255.0f, 0x24 / 255.0f, 0x30 / 255.0f};
constexpr float kRimWidth = 5;

float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
  const glm::vec2 pa = p - a, ba = b - a;
  // Picks the nearest point on the segment, clamped to its ends; a and b must differ, or this
  // divides by zero.
  const float h = glm::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - radius;
}

float RoundBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
  // Shrinks the box by the radius and grows it back, which rounds the corners but keeps the outer
  // size; the radius must not exceed either half size.
  const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(radius);
  return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A white shape with a dark rim from a signed distance in pixels (negative inside), antialiased.
std::shared_ptr<engine::Texture> Paint(glm::ivec2 size, const std::function<float(glm::vec2)>& distance) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.x) * size.y * 4);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const float d = distance({x + 0.5f, y + 0.5f});
      // The edge fades over one pixel: alpha is 1 at d = -0.5, a half at 0 and 0 at 0.5.
      const float coverage = glm::clamp(0.5f - d, 0.0f, 1.0f);
      // The same ramp 5 pixels further in: pure rim colour down to d = -4.5, pure white from -5.5.
      const float white = glm::clamp(-d - kRimWidth + 0.5f, 0.0f, 1.0f);
      const glm::vec3 colour = glm::mix(kRim, glm::vec3(1), white);
      std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * size.x + x) * 4];
      for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>(std::lround(colour[c] * 255));
      pixel[3] = static_cast<std::uint8_t>(std::lround(coverage * 255));
    }
  }
  return engine::Texture::FromRgbaTopDown(size, rgba);
}

// Rows run top down: the fingertip is near the top edge.
float HandDistance(glm::vec2 p) {
  float d = Capsule(p, {52, 22}, {52, 92}, 15);            // index finger
  d = std::min(d, RoundBox(p, {70, 118}, {38, 34}, 18));   // palm
  d = std::min(d, Capsule(p, {78, 84}, {78, 92}, 13));     // middle finger's knuckle
  d = std::min(d, Capsule(p, {98, 90}, {98, 96}, 12));     // ring finger's knuckle
  d = std::min(d, Capsule(p, {114, 98}, {114, 104}, 10));  // little finger's knuckle
  d = std::min(d, Capsule(p, {38, 118}, {20, 92}, 12));    // thumb
  return d;
}

float ArrowDistance(glm::vec2 p) {
  // A triangle pointing down (rows top down), rounded by growing it.
  const glm::vec2 a{12, 18}, b{84, 18}, c{48, 80};
  // Positive outside as long as a, b, c keep this order; reversing it flips the signs. From a to b
  // the normal is (0, -1), so a point on row 8 is 10 pixels out.
  auto edge = [&](glm::vec2 from, glm::vec2 to) {
    const glm::vec2 e = to - from;
    const glm::vec2 n = glm::normalize(glm::vec2(e.y, -e.x));
    return glm::dot(p - from, n);
  };
  const float inside = std::max({edge(a, b), edge(b, c), edge(c, a)});
  return inside - 6;
}

const engine::Sprite& Made(engine::AssetRegistry& assets, const char* name, glm::ivec2 size,
                           float (*distance)(glm::vec2), glm::vec2 pivot) {
  // The name alone is the key: size, distance and pivot have no effect once it is registered.
  if (assets.HasSprite(name)) return assets.GetSprite(name);
  engine::Sprite sprite;
  sprite.texture = Paint(size, distance);
  sprite.rect = {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
  sprite.pivot = pivot;
  return assets.AddSprite(name, std::move(sprite));
}

}  // namespace

const engine::Sprite& HandSprite(engine::AssetRegistry& assets) {
  // The index finger's round end tops out at row 22 - 15 = 7; a pivot of 0.94 on 160 rows lands at
  // row 9.6, just inside the tip.
  return Made(assets, "tutorial_hand", {128, 160}, HandDistance, {kHandTipPivotX, kHandTipPivotY});
}

const engine::Sprite& TrackerArrowSprite(engine::AssetRegistry& assets) {
  return Made(assets, "tracker_arrow", {96, 96}, ArrowDistance, {0.5f, 0.5f});
}

}  // namespace content
