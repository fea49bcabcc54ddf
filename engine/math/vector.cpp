/*
 * Vector geometry that tests for degenerate input before dividing, so zero vectors get a defined
 * result. Slerp combines the others: Angle gives the turn in degrees, AngleAxis applies it, and
 * lengths are blended separately from directions.
 */
#include "engine/math/vector.h"

#include <cmath>

#include "engine/math/interpolation.h"
#include "engine/math/rotation.h"

namespace engine {

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance) {
  const glm::vec3 toTarget = target - current;
  const float distance = glm::length(toTarget);
  // The zero test still matters with a negative maxDistance, where the second test fails and the
  // division below would be by zero.
  if (distance == 0.0f || distance <= maxDistance) return target;
  return current + toTarget / distance * maxDistance;
}

glm::vec3 ClampMagnitude(glm::vec3 vector, float maxLength) {
  const float lengthSquared = glm::dot(vector, vector);
  if (lengthSquared <= maxLength * maxLength) return vector;
  return vector / std::sqrt(lengthSquared) * maxLength;
}

glm::vec3 ProjectOnPlane(glm::vec3 vector, glm::vec3 planeNormal) {
  const float normalSquared = glm::dot(planeNormal, planeNormal);
  if (normalSquared < 1e-12f) return vector;
  return vector - planeNormal * (glm::dot(vector, planeNormal) / normalSquared);
}

float Angle(glm::vec3 from, glm::vec3 to) {
  const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
  return glm::degrees(std::acos(glm::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f)));
}

glm::vec3 Slerp(glm::vec3 a, glm::vec3 b, float t) {
  t = Clamp01(t);
  const float lengthA = glm::length(a);
  const float lengthB = glm::length(b);
  if (lengthA < 1e-6f || lengthB < 1e-6f) return LerpUnclamped(a, b, t);
  const glm::vec3 directionA = a / lengthA;
  const glm::vec3 directionB = b / lengthB;
  const float length = LerpUnclamped(lengthA, lengthB, t);
  glm::vec3 axis = glm::cross(directionA, directionB);
  // The cross product of unit vectors is as long as the sine of their angle, so a tiny one means
  // parallel or opposite.
  if (glm::dot(axis, axis) < 1e-12f) {
    if (glm::dot(directionA, directionB) > 0) return directionA * length;
    // Opposite: turn about the vertical where there is one, so a direction on the ground turns
    // around on the ground instead of through straight up or down.
    axis = kUp - directionA * glm::dot(kUp, directionA);
    // A vertical directionA leaves nothing of kUp, so a horizontal axis is used.
    if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(directionA, kRight);
  }
  return AngleAxis(Angle(directionA, directionB) * t, axis) * directionA * length;
}

}  // namespace engine
