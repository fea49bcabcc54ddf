#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/joystick.h"
#include "engine/motor/character_controller.h"

namespace engine {
class KinematicCharacterMotor;
}

namespace blastyard::demo {

// Walks the figure over the ground as the joystick points (up is away from the camera), turning it
// to face the way it goes. The character motor moves it, so it slides along the boxes instead of
// passing through them; it stays on the plot in front of the crates.
class FigureWalker : public engine::Component, public engine::ICharacterController {
 public:
  static constexpr float kSpeed = 4;         // units per second at full tilt
  static constexpr float kTurnSpeed = 720;   // degrees per second
  static constexpr float kHalfWidth = 2.9f;  // of the walkable plot in view, around x = 0
  static constexpr float kNearEdge = -3.5f;  // z limits of the plot
  static constexpr float kFarEdge = 3.3f;
  static constexpr float kGravity = 30;

  explicit FigureWalker(engine::Joystick& joystick) : joystick_(&joystick) {}

  void Awake() override;

  void UpdateRotation(glm::quat& currentRotation, float deltaTime) override;
  void UpdateVelocity(glm::vec3& currentVelocity, float deltaTime) override;
  void BeforeCharacterUpdate(float) override {}
  void PostGroundingUpdate(float) override {}
  void AfterCharacterUpdate(float) override {}
  bool IsColliderValidForCollisions(engine::Collider&) override { return true; }
  void OnGroundHit(engine::Collider&, glm::vec3, glm::vec3, engine::HitStabilityReport&) override {}
  void OnMovementHit(engine::Collider&, glm::vec3, glm::vec3, engine::HitStabilityReport&) override {}
  void ProcessHitStabilityReport(engine::Collider&, glm::vec3, glm::vec3, glm::vec3, glm::quat,
                                 engine::HitStabilityReport&) override {}
  void OnDiscreteCollisionDetected(engine::Collider&) override {}

 private:
  glm::vec3 Heading() const;

  engine::Ref<engine::Joystick> joystick_;
  engine::KinematicCharacterMotor* motor_ = nullptr;
};

}  // namespace blastyard::demo
