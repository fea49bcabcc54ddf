#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"

namespace engine {

class Collider;

// Whether the surface of a hit can be stood on; callbacks may overrule the motor's judgement.
struct HitStabilityReport {
  bool isStable = false;
};

struct CharacterGroundingReport {
  bool foundAnyGround = false;
  bool isStableOnGround = false;
  glm::vec3 groundNormal{0, 1, 0};
  glm::vec3 groundPoint{0};
  Ref<Collider> groundCollider;
};

// The callbacks object of a KinematicCharacterMotor: asked once per fixed step, in this order,
// BeforeCharacterUpdate, PostGroundingUpdate (after ground probing), UpdateRotation,
// UpdateVelocity, AfterCharacterUpdate; the filter and the hit notifications come in between.
class ICharacterController {
 public:
  virtual void UpdateRotation(glm::quat& currentRotation, float deltaTime) = 0;
  virtual void UpdateVelocity(glm::vec3& currentVelocity, float deltaTime) = 0;
  virtual void BeforeCharacterUpdate(float deltaTime) = 0;
  virtual void PostGroundingUpdate(float deltaTime) = 0;
  virtual void AfterCharacterUpdate(float deltaTime) = 0;
  // False lets the character pass through the collider.
  virtual bool IsColliderValidForCollisions(Collider& collider) = 0;
  virtual void OnGroundHit(Collider& hitCollider, glm::vec3 hitNormal, glm::vec3 hitPoint,
                           HitStabilityReport& hitStabilityReport) = 0;
  virtual void OnMovementHit(Collider& hitCollider, glm::vec3 hitNormal, glm::vec3 hitPoint,
                             HitStabilityReport& hitStabilityReport) = 0;
  virtual void ProcessHitStabilityReport(Collider& hitCollider, glm::vec3 hitNormal, glm::vec3 hitPoint,
                                         glm::vec3 atCharacterPosition, glm::quat atCharacterRotation,
                                         HitStabilityReport& hitStabilityReport) = 0;
  // The capsule was found overlapping the collider and pushed out of it.
  virtual void OnDiscreteCollisionDetected(Collider& hitCollider) = 0;

 protected:
  ~ICharacterController() = default;
};

}  // namespace engine
