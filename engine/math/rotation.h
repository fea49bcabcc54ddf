#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Euler angles in degrees, applied z first, then x, then y (q = qy * qx * qz).
glm::quat Euler(glm::vec3 degrees);
inline glm::quat Euler(float x, float y, float z) { return Euler(glm::vec3(x, y, z)); }

// The Euler angles (degrees, each in [0, 360)) that Euler() turns back into q.
glm::vec3 ToEuler(const glm::quat& q);

glm::quat AngleAxis(float degrees, glm::vec3 axis);

// Rotation whose +z is forward and whose +y is as close to up as possible; identity for a zero forward.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0, 1, 0));

// The shortest rotation turning direction from onto direction to; identity when either is zero.
glm::quat FromToRotation(glm::vec3 from, glm::vec3 to);

// Angle in degrees (0 to 180) of the rotation taking a to b.
float Angle(const glm::quat& a, const glm::quat& b);

// Shortest-path spherical interpolation; t is clamped to [0, 1].
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t);

// From towards to by at most maxDegrees, never past to.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);

inline constexpr glm::vec3 kForward{0, 0, 1};
inline constexpr glm::vec3 kRight{1, 0, 0};
inline constexpr glm::vec3 kUp{0, 1, 0};

}  // namespace engine
