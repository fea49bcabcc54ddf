#include "engine/tween/tween_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::detail {
namespace {

// A reproducible number in [-1, 1] for (seed, key, axis), so a shake can be evaluated at any time.
float HashSigned(std::uint32_t seed, int key, int axis) {
  std::uint64_t z =
      (std::uint64_t{seed} << 32) ^ (static_cast<std::uint64_t>(key) * 3 + static_cast<std::uint64_t>(axis));
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) / static_cast<float>(1 << 23) - 1.0f;
}

glm::vec3 ShakeKey(int key, int keyCount, glm::vec3 strength, float randomness, std::uint32_t seed) {
  if (key <= 0 || key > keyCount) return glm::vec3(0);
  // With 3 keys the fades are 0.75, 0.5 and 0.25; keys 0 and 4 are the zero ends.
  const float fade = 1.0f - static_cast<float>(key) / static_cast<float>(keyCount + 1);
  const float side = key % 2 == 1 ? 1.0f : -1.0f;
  glm::vec3 offset;
  for (int axis = 0; axis < 3; ++axis) {
    offset[axis] = strength[axis] * fade * (side + (HashSigned(seed, key, axis) - side) * randomness);
  }
  return offset;
}

}  // namespace

float PunchWave(float p, int vibrato, float elasticity) {
  if (p <= 0 || p >= 1) return 0;
  const float wave = std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(std::max(1, vibrato)) * p);
  // With vibrato 1 and elasticity 0.5, p = 0.25 gives 0.75 and p = 0.75 gives -0.125.
  return (1 - p) * (wave >= 0 ? wave : wave * std::clamp(elasticity, 0.0f, 1.0f));
}

glm::vec3 ShakeOffset(float p, glm::vec3 strength, int vibrato, float randomness, std::uint32_t seed) {
  if (p <= 0 || p >= 1) return glm::vec3(0);
  const int keyCount = std::max(1, vibrato);
  randomness = std::clamp(randomness, 0.0f, 1.0f);
  // Three keys make four equal spans, so p = 0.375 lands at 1.5, halfway between keys 1 and 2.
  const float position = p * static_cast<float>(keyCount + 1);
  const int key = static_cast<int>(position);
  const float between = position - static_cast<float>(key);
  return glm::mix(ShakeKey(key, keyCount, strength, randomness, seed),
                  ShakeKey(key + 1, keyCount, strength, randomness, seed), between);
}

}  // namespace engine::detail
