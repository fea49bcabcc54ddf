#include "engine/math/rotation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  if (wrapped >= 360.0f) wrapped -= 360.0f;
  return wrapped;
}

}  // namespace

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

glm::quat Euler(glm::vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

glm::vec3 ToEuler(const glm::quat& q) {
  // R = Ry * Rx * Rz: the z axis column gives yaw and pitch, the x and y columns give roll.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const glm::vec3 zAxis = m[2];
  const float sinPitch = glm::clamp(-zAxis.y, -1.0f, 1.0f);
  float x = std::asin(sinPitch);
  float y = 0;
  float z = 0;
  if (std::abs(sinPitch) < 0.99999f) {
    y = std::atan2(zAxis.x, zAxis.z);
    z = std::atan2(m[0].y, m[1].y);
  } else {
    // Gimbal lock: put all the turn into yaw.
    y = std::atan2(-m[0].z, m[0].x);
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
  const float length = glm::length(forward);
  if (length < 1e-6f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 f = forward / length;
  glm::vec3 r = glm::cross(up, f);
  if (glm::dot(r, r) < 1e-12f) {
    // up is parallel to forward: keep the world right axis as right where it can be, as a camera
    // facing forward and tilted to look straight down (or up) has it.
    r = kRight - f * glm::dot(f, kRight);
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(kUp, f);
  }
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  return glm::quat_cast(glm::mat3(r, u, f));
}

glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) {
  const float fromLength = glm::length(from);
  const float toLength = glm::length(to);
  if (fromLength < 1e-6f || toLength < 1e-6f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 a = from / fromLength;
  const glm::vec3 b = to / toLength;
  const float cosine = glm::dot(a, b);
  if (cosine < -0.999999f) {
    // Opposite directions: half a turn about any axis normal to them.
    return glm::angleAxis(glm::pi<float>(), glm::normalize(glm::cross(std::abs(a.y) < 0.9f ? kUp : kRight, a)));
  }
  const glm::vec3 axis = glm::cross(a, b);
  return glm::normalize(glm::quat(1 + cosine, axis.x, axis.y, axis.z));
}

float Angle(const glm::quat& a, const glm::quat& b) {
  // From the difference rotation through atan2: acos of the dot product loses small angles to rounding.
  const glm::quat difference = glm::inverse(a) * b;
  const float halfSine = glm::length(glm::vec3(difference.x, difference.y, difference.z));
  return glm::degrees(2.0f * std::atan2(halfSine, std::abs(difference.w)));
}

glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, glm::clamp(t, 0.0f, 1.0f)); }

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace engine
