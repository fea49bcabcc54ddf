#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

// A small, fast, seedable generator (PCG32); the same seed gives the same run.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint32_t NextUint();
  float Value();                      // [0, 1]
  float Range(float min, float max);  // both ends included
  int Range(int min, int max);        // max excluded; min when the range is empty
  glm::vec2 InsideUnitCircle();
  glm::vec3 InsideUnitSphere();
  glm::vec3 OnUnitSphere();

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

// The current engine's generator, seeded by that engine from its settings (--seed); without an
// engine, a stream of its own.
class Random {
 public:
  static void InitState(std::uint64_t seed) { Source().Seed(seed); }
  static float value() { return Source().Value(); }
  static float Range(float min, float max) { return Source().Range(min, max); }
  static int Range(int min, int max) { return Source().Range(min, max); }
  static glm::vec2 insideUnitCircle() { return Source().InsideUnitCircle(); }
  static glm::vec3 insideUnitSphere() { return Source().InsideUnitSphere(); }
  static glm::vec3 onUnitSphere() { return Source().OnUnitSphere(); }
  static RandomSource& Source();
};

}  // namespace engine
