#pragma once

#include <glm/glm.hpp>

#include <cmath>

// Scalar and vector interpolation helpers with the usual game-engine meanings.
namespace engine {

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }

// Works for floats and GLM vectors alike.
template <class T>
T LerpUnclamped(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}
template <class T>
T Lerp(const T& a, const T& b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}

// Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
inline float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }

// t wrapped into [0, length); negative t wraps too.
inline float Repeat(float t, float length) { return glm::clamp(t - std::floor(t / length) * length, 0.0f, length); }
// t bouncing between 0 and length.
inline float PingPong(float t, float length) { return length - std::abs(Repeat(t, length * 2) - length); }

inline float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return from + (to - from) * t;
}

// From current towards target by at most maxDelta, never past target.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

// Shortest signed difference between two angles in degrees, in [-180, 180].
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

}  // namespace engine
