#include "engine/math/rotation.h"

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
    // up is parallel to forward: pick any perpendicular right axis.
    r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kRight, f);
  }
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  return glm::quat_cast(glm::mat3(r, u, f));
}

}  // namespace engine
