#include "engine/anim/two_bone_ik.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/rotation.h"

namespace engine {
namespace {

float AngleBetween(glm::vec3 a, glm::vec3 b) {
  const float la = glm::length(a);
  const float lb = glm::length(b);
  if (la <= 0 || lb <= 0) return 0;
  return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f));
}

// The interior angle facing side `opposite` of a triangle with the other sides `left` and `right`.
float LawOfCosines(float left, float right, float opposite) {
  return std::acos(std::clamp((left * left + right * right - opposite * opposite) / (2 * left * right), -1.0f, 1.0f));
}

glm::vec3 BendAxis(glm::vec3 upperBone, glm::vec3 lowerBone, glm::vec3 bendHint) {
  glm::vec3 axis = glm::cross(upperBone, lowerBone);
  if (glm::dot(axis, axis) < 1e-10f) axis = glm::cross(bendHint, upperBone);  // the elbow goes towards the hint
  if (glm::dot(axis, axis) < 1e-10f) axis = glm::cross(upperBone, glm::vec3(0, 0, 1));
  if (glm::dot(axis, axis) < 1e-10f) axis = glm::cross(upperBone, glm::vec3(1, 0, 0));
  return glm::normalize(axis);
}

}  // namespace

void SolveTwoBoneIK(Transform& upper, Transform& middle, const Transform& end, glm::vec3 target, glm::vec3 bendHint,
                    float weight) {
  weight = std::clamp(weight, 0.0f, 1.0f);
  if (weight <= 0) return;
  const glm::vec3 a = upper.position();
  const glm::vec3 b = middle.position();
  const glm::vec3 c = end.position();
  const glm::vec3 t = glm::mix(c, target, weight);
  const float upperLength = glm::length(b - a);
  const float lowerLength = glm::length(c - b);
  if (upperLength <= 1e-6f || lowerLength <= 1e-6f) return;

  const float slack = 1e-4f * (upperLength + lowerLength);
  const float reach =
      std::clamp(glm::length(t - a), std::abs(upperLength - lowerLength) + slack, upperLength + lowerLength - slack);
  const glm::vec3 axis = BendAxis(b - a, c - b, bendHint);

  // Elbow first: its interior angle becomes the one of a triangle whose third side is the reach.
  const float elbowNow = AngleBetween(a - b, c - b);
  const float elbowWanted = LawOfCosines(upperLength, lowerLength, reach);
  const glm::quat bend = glm::angleAxis(elbowNow - elbowWanted, axis);
  // Then the shoulder, so the end lies on the old shoulder-to-end line at the reach.
  const float shoulderNow = AngleBetween(b - a, c - a);
  const float shoulderWanted = LawOfCosines(upperLength, reach, lowerLength);
  const glm::quat open = glm::angleAxis(shoulderNow - shoulderWanted, axis);
  const glm::vec3 endAfter = open * ((b - a) + bend * (c - b));
  // And last the swing of the whole limb onto the target.
  const glm::quat swing = FromToRotation(endAfter, t - a);

  middle.SetRotation(bend * middle.rotation());
  upper.SetRotation(swing * open * upper.rotation());
}

void RotateTowardsTarget(Transform& joint, glm::vec3 target, float weight, float maxDegrees) {
  weight = std::clamp(weight, 0.0f, 1.0f);
  const glm::vec3 toTarget = target - joint.position();
  if (weight <= 0 || glm::dot(toTarget, toTarget) < 1e-8f) return;
  glm::quat turn = FromToRotation(joint.forward(), toTarget);
  const float degrees = Angle(glm::quat(1, 0, 0, 0), turn);
  if (degrees > maxDegrees && degrees > 0) turn = Slerp(glm::quat(1, 0, 0, 0), turn, maxDegrees / degrees);
  joint.SetRotation(Slerp(glm::quat(1, 0, 0, 0), turn, weight) * joint.rotation());
}

}  // namespace engine
