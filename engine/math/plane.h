#pragma once

#include <glm/glm.hpp>

#include "engine/math/ray.h"

namespace engine {

// The points p with dot(normal, p) + distance = 0; the normal side is the positive side.
struct Plane {
  glm::vec3 normal{0, 1, 0};
  float distance = 0;

  Plane() = default;
  Plane(glm::vec3 unitNormal, float offset) : normal(unitNormal), distance(offset) {}
  Plane(glm::vec3 inNormal, glm::vec3 point) : normal(glm::normalize(inNormal)), distance(-glm::dot(normal, point)) {}

  float GetDistanceToPoint(glm::vec3 point) const { return glm::dot(normal, point) + distance; }
  bool GetSide(glm::vec3 point) const { return GetDistanceToPoint(point) > 0; }

  // Distance along the ray to the plane; false when the ray runs parallel to it or points away.
  bool Raycast(const Ray& ray, float& enter) const {
    const float facing = glm::dot(ray.direction, normal);
    enter = 0;
    if (glm::abs(facing) < 1e-6f) return false;
    enter = -GetDistanceToPoint(ray.origin) / facing;
    return enter > 0;
  }
};

}  // namespace engine
