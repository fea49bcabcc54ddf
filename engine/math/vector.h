#pragma once

#include <glm/glm.hpp>

// Vector helpers. Angles are in degrees.
namespace engine {

// From current towards target by at most maxDistance, never past target.
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance);

// The vector shortened to maxLength if it is longer.
glm::vec3 ClampMagnitude(glm::vec3 vector, float maxLength);

// The part of the vector lying in the plane with the given normal (any length).
glm::vec3 ProjectOnPlane(glm::vec3 vector, glm::vec3 planeNormal);

// Unsigned angle between two directions, 0 to 180; 0 when either is zero.
float Angle(glm::vec3 from, glm::vec3 to);

// Turns a towards b by the fraction t (clamped) of the angle between them and blends the lengths.
glm::vec3 Slerp(glm::vec3 a, glm::vec3 b, float t);

}  // namespace engine
