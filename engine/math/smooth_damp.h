#pragma once

#include <glm/glm.hpp>

namespace engine {

// Critically damped spring from current towards target, reaching it in about smoothTime seconds
// and never overshooting. velocity is the caller's state, carried between calls. Speed is limited
// to maxSpeed. deltaTime is the frame time (scaled or unscaled); a zero deltaTime changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float maxSpeed,
                     float deltaTime);

}  // namespace engine
