/*
 * Turns a 64-bit state into 32-bit draws, and those into floats, integers and points. The other
 * draws all come down to NextUint, so changing how many a method takes shifts every later result
 * for the same seed.
 */
#include "engine/core/random.h"

#include "engine/core/engine.h"

#include <cmath>
#include <numbers>

namespace engine {

void RandomSource::Seed(std::uint64_t seed) {
  state_ = 0;
  // The increment must be odd for the state to run through its full period.
  increment_ = (seed << 1u) | 1u;
  NextUint();
  state_ += 0x853c49e6748fea9bULL + seed;
  NextUint();
}

std::uint32_t RandomSource::NextUint() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  // The mask turns a shift by 32, undefined when rotation is 0, into a shift by 0.
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float RandomSource::Value() {
  // 24 random bits over 2^24 - 1, so both 0 and 1 can come out.
  return static_cast<float>(NextUint() >> 8u) / 16777215.0f;
}

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Subtracting in 64 bits keeps the widest int ranges from overflowing.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // For 10 to 13 the span is 3; a draw of 2^31 gives 3 * 2^31 >> 32 = 1, so 11.
  return static_cast<int>(min + static_cast<std::int64_t>((std::uint64_t{NextUint()} * span) >> 32u));
}

glm::vec2 RandomSource::InsideUnitCircle() {
  // Area grows with the radius squared, so the root spreads points evenly: a value of 0.25 gives
  // radius 0.5.
  const float radius = std::sqrt(Value());
  const float angle = Value() * 2.0f * std::numbers::pi_v<float>;
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

glm::vec3 RandomSource::OnUnitSphere() {
  const float z = Range(-1.0f, 1.0f);
  const float angle = Value() * 2.0f * std::numbers::pi_v<float>;
  // Guards the root against a tiny negative from rounding.
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

glm::vec3 RandomSource::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

RandomSource& Random::Source() {
  if (Engine* engine = Engine::CurrentOrNull()) return engine->random();
  static RandomSource withoutEngine;
  return withoutEngine;
}

}  // namespace engine
