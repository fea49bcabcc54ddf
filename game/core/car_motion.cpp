#include "game/core/car_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"

void CarMotion::Start() { lastPosition = transform().position(); }

void CarMotion::LateUpdate() {
  const float deltaTime = engine::Time::deltaTime();
  if (deltaTime <= 0) return;
  const glm::vec3 position = transform().position();
  const float travelled = glm::dot(position - lastPosition, transform().forward());
  lastPosition = position;
  // A jump (the car put at another point) is no drive.
  const float speed = std::abs(travelled) > 5.0f ? 0.0f : travelled / deltaTime;
  const float speedChange = speed - lastSpeed;
  lastSpeed = speed;

  wheelAngle += glm::degrees(travelled / wheelRadius);
  wheelAngle = std::fmod(wheelAngle, 360.0f);
  for (engine::Transform* wheel : wheels) {
    if (wheel) wheel->SetLocalRotation(engine::AngleAxis(wheelAngle, {1, 0, 0}));
  }

  // Braking dips the nose (+x pitch for a car facing +z), then the spring rocks it back to rest.
  pitchVelocity += -speedChange * kick;
  pitchVelocity += (-_pitch * stiffness - pitchVelocity * damping) * deltaTime;
  _pitch = std::clamp(_pitch + pitchVelocity * deltaTime, -maxPitch, maxPitch);
  if (body) body->SetLocalRotation(engine::AngleAxis(_pitch, {1, 0, 0}));
}
