/*
 * Steers a figure by joystick through the character motor, which calls back for the rotation and
 * velocity it should use. Awake creates the motor and registers this object with it, so the
 * callbacks can rely on motor_ being set.
 */
#include "app/demo/figure_walker.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/math/rotation.h"
#include "engine/motor/kinematic_character_motor.h"

namespace blastyard::demo {

void FigureWalker::Awake() {
  motor_ = &gameObject().AddComponent<engine::KinematicCharacterMotor>();
  // The offset of 0.95 is half the height of 1.9, so the capsule's bottom lies at the figure's
  // origin, its feet.
  motor_->SetCapsuleDimensions(0.4f, 1.9f, 0.95f);
  motor_->SetCharacterController(this);
}

// Stick up becomes +z, away from the camera. A stick that no longer exists counts as centred.
glm::vec3 FigureWalker::Heading() const {
  const glm::vec2 stick = joystick_ ? joystick_->Direction() : glm::vec2(0);
  return {stick.x, 0, stick.y};
}

void FigureWalker::UpdateRotation(glm::quat& currentRotation, float deltaTime) {
  const glm::vec3 heading = Heading();
  // A zero heading has no direction to look in, so a released stick keeps the last facing.
  if (heading == glm::vec3(0)) return;
  currentRotation = engine::RotateTowards(currentRotation, engine::LookRotation(heading), kTurnSpeed * deltaTime);
}

void FigureWalker::UpdateVelocity(glm::vec3& currentVelocity, float deltaTime) {
  const engine::CharacterGroundingReport& ground = motor_->groundingStatus();
  if (!ground.isStableOnGround) {
    // In the air the stick has no effect: the sideways speed stays and only the fall grows.
    currentVelocity.y -= kGravity * deltaTime;
    return;
  }
  glm::vec3 velocity = Heading() * kSpeed;
  // No step off the plot: the part of the velocity that would cross its edge is dropped.
  const glm::vec3 next = motor_->transientPosition() + velocity * deltaTime;
  // Each axis is tested alone, so the figure slides along an edge. At x = 2.88, full speed and
  // 1/60 s the next x is about 2.95, beyond 2.9, so only x stops.
  if (next.x < -kHalfWidth || next.x > kHalfWidth) velocity.x = 0;
  if (next.z < kNearEdge || next.z > kFarEdge) velocity.z = 0;
  currentVelocity = motor_->GetDirectionTangentToSurface(velocity, ground.groundNormal) * glm::length(velocity);
}

}  // namespace blastyard::demo
