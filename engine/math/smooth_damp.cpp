#include "engine/math/smooth_damp.h"

#include <algorithm>

#include "engine/math/vector.h"

namespace engine {
namespace {

struct Spring {
  float omega;
  float decay;
};

Spring SpringFor(float smoothTime, float deltaTime) {
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

}  // namespace

// When the step lands past the target the spring stops on it. The velocity that follows,
// (out - target) / deltaTime, is then always zero; it is written as zero so that no division by
// a zero frame time can turn it into NaN.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  if (deltaTime <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const Spring spring = SpringFor(smoothTime, deltaTime);
  const float maxChange = maxSpeed * smoothTime;
  const float change = std::clamp(current - target, -maxChange, maxChange);
  const float to = current - change;
  const float temp = (velocity + spring.omega * change) * deltaTime;
  velocity = (velocity - spring.omega * temp) * spring.decay;
  float out = to + (change + temp) * spring.decay;
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float maxSpeed,
                     float deltaTime) {
  if (deltaTime <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const Spring spring = SpringFor(smoothTime, deltaTime);
  const glm::vec3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const glm::vec3 to = current - change;
  const glm::vec3 temp = (velocity + spring.omega * change) * deltaTime;
  velocity = (velocity - spring.omega * temp) * spring.decay;
  glm::vec3 out = to + (change + temp) * spring.decay;
  if (glm::dot(target - current, out - target) > 0.0f) {
    out = target;
    velocity = glm::vec3(0);
  }
  return out;
}

}  // namespace engine
