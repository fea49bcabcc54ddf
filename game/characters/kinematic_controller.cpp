#include "game/characters/kinematic_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "engine/motor/kinematic_character_motor.h"

namespace {

constexpr float kStandingRadius = 0.5f;
constexpr float kStandingHeight = 2;
constexpr float kStandingCentre = 1;

// Share of the remaining gap to close in this step. The exponential makes two half steps close as
// much as one full step, so easing doesn't depend on the frame rate: sharpness 10 over 0.02 s
// gives 1 - e^-0.2, about 0.18.
float Weight(float sharpness, float deltaTime) { return 1 - std::exp(-sharpness * deltaTime); }

// An exact test is enough: it keeps zero vectors out of normalize, which would yield NaN.
bool IsZero(glm::vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

// Turns `rotation` so that its up axis moves to `targetUp`.
glm::quat TurnUpTowards(glm::quat rotation, glm::vec3 currentUp, glm::vec3 targetUp) {
  // Multiplying on the left applies the turn in world space, after the existing rotation.
  return engine::FromToRotation(currentUp, targetUp) * rotation;
}

}  // namespace

void KinematicController::Awake() {
  _currentCharacterState = CharacterState::Default;
  if (!_motor) _motor = gameObject().GetComponent<engine::KinematicCharacterMotor>();
  if (_motor) _motor->SetCharacterController(this);
}

void KinematicController::SetInputs(const PlayerCharacterInputs& inputs) {
  if (_currentCharacterState != CharacterState::Default) return;
  _moveInputVector = inputs.Velocity;
  // With no input the look vector is zero, and UpdateRotation then keeps the current facing.
  _lookInputVector = IsZero(_moveInputVector) ? glm::vec3(0) : glm::normalize(_moveInputVector);
  if (inputs.JumpDown) {
    _timeSinceJumpRequested = 0;
    _jumpRequested = true;
  }
  if (inputs.CrouchDown) {
    _shouldBeCrouching = true;
    if (!_isCrouching) {
      _isCrouching = true;
      // The centre is half the height, so the capsule shrinks from the top and its bottom stays at
      // the feet.
      if (_motor) _motor->SetCapsuleDimensions(kStandingRadius, CrouchedCapsuleHeight, CrouchedCapsuleHeight * 0.5f);
      if (MeshRoot) MeshRoot->SetLocalScale({1, 0.5f, 1});
    }
  } else if (inputs.CrouchUp) {
    // Only records the wish; AfterCharacterUpdate does the standing up, once there is room.
    _shouldBeCrouching = false;
  }
}

void KinematicController::SetInputs(const AICharacterInputs& inputs) {
  _moveInputVector = inputs.MoveVector;
  _lookInputVector = inputs.LookVector;
}

void KinematicController::AddVelocity(glm::vec3 velocity) {
  // Adds up over several calls until the next UpdateVelocity spends the sum.
  if (_currentCharacterState == CharacterState::Default) _internalVelocityAdd += velocity;
}

void KinematicController::UpdateRotation(glm::quat& currentRotation, float deltaTime) {
  if (_currentCharacterState != CharacterState::Default || !_motor) return;
  if (!IsZero(_lookInputVector) && OrientationSharpness > 0) {
    const glm::vec3 forward = glm::normalize(
        engine::Slerp(_motor->characterForward(), _lookInputVector, Weight(OrientationSharpness, deltaTime)));
    currentRotation = engine::LookRotation(forward, _motor->characterUp());
  }
  const glm::vec3 up = currentRotation * glm::vec3(0, 1, 0);
  const float w = Weight(BonusOrientationSharpness, deltaTime);
  const engine::CharacterGroundingReport& ground = _motor->groundingStatus();
  if (BonusOrientationMethod == ::BonusOrientationMethod::TowardsGroundSlopeAndGravity && ground.isStableOnGround) {
    const glm::vec3 bottomCentre = _motor->transientPosition() + up * _motor->capsuleRadius();
    const glm::vec3 targetUp = engine::Slerp(_motor->characterUp(), ground.groundNormal, w);
    currentRotation = TurnUpTowards(currentRotation, up, targetUp);
    _motor->SetTransientPosition(bottomCentre + (currentRotation * glm::vec3(0, -1, 0)) * _motor->capsuleRadius());
  } else if (BonusOrientationMethod != ::BonusOrientationMethod::None) {
    const glm::vec3 targetUp = engine::Slerp(up, glm::normalize(-Gravity), w);
    currentRotation = TurnUpTowards(currentRotation, up, targetUp);
  } else {
    currentRotation = TurnUpTowards(currentRotation, up, engine::Slerp(up, glm::vec3(0, 1, 0), w));
  }
}

void KinematicController::UpdateGroundVelocity(glm::vec3& velocity, float deltaTime) const {
  const glm::vec3 normal = _motor->groundingStatus().groundNormal;
  // Bends the velocity along the surface but keeps its length, so a change of slope costs no
  // speed.
  velocity = _motor->GetDirectionTangentToSurface(velocity, normal) * glm::length(velocity);
  glm::vec3 target{0};
  const float inputLength = glm::length(_moveInputVector);
  if (inputLength > 0) {
    const glm::vec3 right = glm::cross(_moveInputVector, _motor->characterUp());
    // The two cross products lay the input on the slope. On flat ground, input (0, 0, 1) with up
    // (0, 1, 0) gives (-1, 0, 0), and crossing the normal with that gives (0, 0, 1) again.
    const glm::vec3 along = glm::cross(normal, right);
    // Input parallel to the up axis has no direction along the ground and leaves the target at
    // zero. Otherwise an input of length 0.5 at top speed 10 asks for 5, uphill or down.
    if (glm::dot(along, along) > 0) target = glm::normalize(along) * inputLength * MaxStableMoveSpeed;
  }
  velocity = glm::mix(velocity, target, std::clamp(Weight(StableMovementSharpness, deltaTime), 0.0f, 1.0f));
}

void KinematicController::UpdateAirVelocity(glm::vec3& velocity, float deltaTime) const {
  if (!IsZero(_moveInputVector)) {
    const glm::vec3 up = _motor->characterUp();
    glm::vec3 add = _moveInputVector * AirAccelerationSpeed * deltaTime;
    const glm::vec3 planar = engine::ProjectOnPlane(velocity, up);
    if (glm::length(planar) < MaxAirMoveSpeed) {
      // Trims the push to what still fits under the cap: at planar speed 14.9 with a cap of 15, a
      // push of 0.3 straight ahead becomes 0.1.
      add = engine::ClampMagnitude(planar + add, MaxAirMoveSpeed) - planar;
    } else if (glm::dot(planar, add) > 0) {
      // Above the cap only the sideways part stays, so air control can steer but not add to the
      // excess; a braking push is left whole.
      add = engine::ProjectOnPlane(add, glm::normalize(planar));
    }
    const engine::CharacterGroundingReport& ground = _motor->groundingStatus();
    if (ground.foundAnyGround && glm::dot(velocity + add, add) > 0) {
      // This is the horizontal part of the ground normal. Removing the push along it stops air
      // control from driving the character up a slope too steep to stand on.
      const glm::vec3 wall = glm::cross(glm::cross(up, ground.groundNormal), up);
      if (glm::dot(wall, wall) > 0) add = engine::ProjectOnPlane(add, glm::normalize(wall));
    }
    velocity += add;
  }
  velocity += Gravity * deltaTime;
  // Dividing keeps the factor positive however long the step is; 1 - Drag * deltaTime could turn
  // negative and reverse the motion.
  velocity *= 1.0f / (1.0f + Drag * deltaTime);
}

bool KinematicController::CanJumpWhereItStands() const {
  const engine::CharacterGroundingReport& ground = _motor->groundingStatus();
  return AllowJumpingWhenSliding ? ground.foundAnyGround : ground.isStableOnGround;
}

void KinematicController::UpdateJump(glm::vec3& velocity, float deltaTime) {
  _jumpedThisFrame = false;
  _timeSinceJumpRequested += deltaTime;
  if (!_jumpRequested || _jumpConsumed) return;
  // Allows a late jump for the grace time after the character last had ground to jump from.
  if (!CanJumpWhereItStands() && _timeSinceLastAbleToJump > JumpPostGroundingGraceTime) return;
  const engine::CharacterGroundingReport& ground = _motor->groundingStatus();
  const glm::vec3 up = _motor->characterUp();
  const glm::vec3 direction = ground.foundAnyGround && !ground.isStableOnGround ? ground.groundNormal : up;
  // The motor has to let go of the ground, or it could hold the character down as it takes off.
  _motor->ForceUnground(0.1f);
  // Cancels the vertical speed first, so with JumpUpSpeed 10 a fall at 3 still becomes a rise at
  // 10 and not 7.
  velocity += direction * JumpUpSpeed - glm::dot(velocity, up) * up;
  velocity += _moveInputVector * JumpScalableForwardSpeed;
  _jumpRequested = false;
  _jumpConsumed = true;
  _jumpedThisFrame = true;
}

void KinematicController::UpdateVelocity(glm::vec3& currentVelocity, float deltaTime) {
  if (_currentCharacterState != CharacterState::Default || !_motor) return;
  if (_motor->groundingStatus().isStableOnGround) {
    UpdateGroundVelocity(currentVelocity, deltaTime);
  } else {
    UpdateAirVelocity(currentVelocity, deltaTime);
  }
  // Comes after the ground easing, which would otherwise damp the jump in the same step.
  UpdateJump(currentVelocity, deltaTime);
  if (!IsZero(_internalVelocityAdd)) {
    currentVelocity += _internalVelocityAdd;
    _internalVelocityAdd = glm::vec3(0);
  }
}

void KinematicController::AfterCharacterUpdate(float deltaTime) {
  if (_currentCharacterState != CharacterState::Default || !_motor) return;
  // UpdateJump has already had its chance at the request. With a grace time of 0, an unused
  // request therefore expires in the update that first saw it.
  if (_jumpRequested && _timeSinceJumpRequested > JumpPreGroundingGraceTime) _jumpRequested = false;
  if (CanJumpWhereItStands()) {
    // The motor may still report ground in the update of the jump itself; clearing the flag then
    // would allow a second jump at once.
    if (!_jumpedThisFrame) _jumpConsumed = false;
    _timeSinceLastAbleToJump = 0;
  } else {
    _timeSinceLastAbleToJump += deltaTime;
  }
  if (_isCrouching && !_shouldBeCrouching) StandUpIfAllowed();
}

void KinematicController::StandUpIfAllowed() {
  // The overlap test needs the standing size, so the capsule grows first and shrinks back if
  // something is in the way. _isCrouching then stays true, and the next update tries again.
  _motor->SetCapsuleDimensions(kStandingRadius, kStandingHeight, kStandingCentre);
  const int overlaps = _motor->CharacterOverlap(_motor->transientPosition(), _motor->transientRotation(),
                                                _probedColliders, _motor->collidableLayers());
  if (overlaps > 0) {
    _motor->SetCapsuleDimensions(kStandingRadius, CrouchedCapsuleHeight, CrouchedCapsuleHeight * 0.5f);
    return;
  }
  if (MeshRoot) MeshRoot->SetLocalScale({1, 1, 1});
  _isCrouching = false;
}

bool KinematicController::IsColliderValidForCollisions(engine::Collider& collider) {
  return IgnoredColliders.empty() ||
         std::find(IgnoredColliders.begin(), IgnoredColliders.end(), &collider) == IgnoredColliders.end();
}
