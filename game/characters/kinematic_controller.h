/*
 * Holds the tuning values, the wishes from SetInputs and the jump and crouch state that the
 * motor's callbacks share. The public settings are read afresh in the callbacks, so a change takes
 * effect at the next update. Callers feed SetInputs and AddVelocity and leave the overrides to the
 * motor.
 */
#pragma once

#include <array>
#include <limits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/motor/character_controller.h"
#include "game/characters/player_character_inputs.h"

namespace engine {
class Collider;
class KinematicCharacterMotor;
class Transform;
}  // namespace engine

enum class CharacterState { Default = 0 };
enum class OrientationMethod { TowardsCamera = 0, TowardsMovement = 1 };
enum class BonusOrientationMethod { None = 0, TowardsGravity = 1, TowardsGroundSlopeAndGravity = 2 };

// The character motor's callbacks: walks at the move-speed stat towards the input on stable
// ground, turns smoothly towards where it walks, falls under gravity with air control, and keeps
// the jump and crouch rules (which the game never asks for).
class KinematicController : public engine::Component, public engine::ICharacterController {
 public:
  // May be set beforehand; Awake looks on the same object only when it is null.
  engine::KinematicCharacterMotor* _motor = nullptr;
  // Speed at an input of length 1. PlayerController overwrites it with the move-speed stat.
  float MaxStableMoveSpeed = 10;
  // Higher values reach the target speed sooner; 0 would never change it.
  float StableMovementSharpness = 15;
  float OrientationSharpness = 10;
  ::OrientationMethod OrientationMethod = ::OrientationMethod::TowardsCamera;
  // Caps what air control can add, not the speed itself: a faster jump or added velocity is kept.
  float MaxAirMoveSpeed = 15;
  float AirAccelerationSpeed = 15;
  float Drag = 0.1f;
  bool AllowJumpingWhenSliding = false;
  float JumpUpSpeed = 10;
  float JumpScalableForwardSpeed = 10;
  // How long a jump asked for before landing stays valid.
  float JumpPreGroundingGraceTime = 0;
  // How long after leaving the ground a jump is still accepted.
  float JumpPostGroundingGraceTime = 0;
  std::vector<engine::Collider*> IgnoredColliders;
  ::BonusOrientationMethod BonusOrientationMethod = ::BonusOrientationMethod::None;
  // Also sets how fast the character rights itself to world up when the method is None.
  float BonusOrientationSharpness = 10;
  glm::vec3 Gravity{0, -30, 0};
  engine::Transform* MeshRoot = nullptr;
  engine::Transform* CameraFollowPoint = nullptr;
  float CrouchedCapsuleHeight = 1;

  engine::KinematicCharacterMotor* Motor() const { return _motor; }
  CharacterState CurrentCharacterState() const { return _currentCharacterState; }

  void Awake() override;
  void TransitionToState(CharacterState state) { _currentCharacterState = state; }
  // The look direction follows Velocity; the axes and the camera rotation are not used.
  void SetInputs(const PlayerCharacterInputs& inputs);
  // Look and move are independent here, and jump and crouch stay as they were.
  void SetInputs(const AICharacterInputs& inputs);
  void AddVelocity(glm::vec3 velocity);

  void UpdateRotation(glm::quat& currentRotation, float deltaTime) override;
  void UpdateVelocity(glm::vec3& currentVelocity, float deltaTime) override;
  void BeforeCharacterUpdate(float) override {}
  void PostGroundingUpdate(float) override {}
  void AfterCharacterUpdate(float deltaTime) override;
  bool IsColliderValidForCollisions(engine::Collider& collider) override;
  void OnGroundHit(engine::Collider&, glm::vec3, glm::vec3, engine::HitStabilityReport&) override {}
  void OnMovementHit(engine::Collider&, glm::vec3, glm::vec3, engine::HitStabilityReport&) override {}
  void ProcessHitStabilityReport(engine::Collider&, glm::vec3, glm::vec3, glm::vec3, glm::quat,
                                 engine::HitStabilityReport&) override {}
  void OnDiscreteCollisionDetected(engine::Collider&) override {}

  glm::vec3 moveInput() const { return _moveInputVector; }
  bool isCrouching() const { return _isCrouching; }

 private:
  // These helpers use _motor unchecked; the callbacks that call them test it first.
  bool CanJumpWhereItStands() const;
  void UpdateGroundVelocity(glm::vec3& velocity, float deltaTime) const;
  void UpdateAirVelocity(glm::vec3& velocity, float deltaTime) const;
  void UpdateJump(glm::vec3& velocity, float deltaTime);
  void StandUpIfAllowed();

  CharacterState _currentCharacterState = CharacterState::Default;
  // Scratch space for the stand-up test, where only the number of overlaps matters.
  std::array<engine::Collider*, 8> _probedColliders{};
  glm::vec3 _moveInputVector{0};
  glm::vec3 _lookInputVector{0};
  bool _jumpRequested = false;
  bool _jumpConsumed = false;
  bool _jumpedThisFrame = false;
  // Infinity means no jump has been asked for yet, and adding frame time leaves it so.
  float _timeSinceJumpRequested = std::numeric_limits<float>::infinity();
  float _timeSinceLastAbleToJump = 0;
  glm::vec3 _internalVelocityAdd{0};
  // The wish, as against _isCrouching, the actual state; they differ while something overhead
  // blocks standing up.
  bool _shouldBeCrouching = false;
  bool _isCrouching = false;
};
