#include "game/effects/rotation_animation.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/core/transform.h"

void RotationAnimation::Update() {
  if (glm::dot(rotationAxis, rotationAxis) == 0) return;
  const float degrees = speed * engine::Time::deltaTime();
  transform().SetRotation(glm::angleAxis(glm::radians(degrees), glm::normalize(rotationAxis)) * transform().rotation());
}
