#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

class btRigidBody;

namespace engine {

class Collider;

enum class ForceMode {
  Force,          // mass x acceleration, over the next fixed step
  Acceleration,   // over the next fixed step, whatever the mass
  Impulse,        // mass x velocity change, at once
  VelocityChange  // at once, whatever the mass
};

// Makes the first collider on its object move physically. A dynamic body falls (useGravity),
// is pushed by forces and writes its transform after every fixed step; a kinematic one follows
// its transform and pushes dynamic bodies without being pushed. Forces only act on dynamic bodies
// whose collider is in the world.
class Rigidbody final : public Component {
 public:
  float mass() const { return mass_; }
  void SetMass(float mass);  // at least 1e-7
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool isKinematic);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);

  glm::vec3 velocity() const;
  void SetVelocity(glm::vec3 velocity);
  glm::vec3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(glm::vec3 angularVelocity);
  glm::vec3 worldCenterOfMass() const;
  bool IsSleeping() const;

  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode = ForceMode::Force);
  // A push away from explosionPosition during the next fixed step, applied at the collider point
  // nearest to it (so the body tumbles): explosionForce x (1 - distance / explosionRadius), distance
  // 0 inside the collider, nothing beyond the radius. Its direction runs from explosionPosition,
  // lowered by upwardsModifier, to the centre of mass.
  void AddExplosionForce(float explosionForce, glm::vec3 explosionPosition, float explosionRadius,
                         float upwardsModifier = 0);

  // The collider it moves, if one is in the world.
  Collider* collider() const { return collider_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  btRigidBody* dynamicBody() const;  // nullptr unless dynamic and in the world
  // Picks the first collider of the object that is in the world (none while this is disabled).
  void RefreshCollider();
  void SettingsChanged();

  Collider* collider_ = nullptr;
  float mass_ = 1;
  bool isKinematic_ = false;
  bool useGravity_ = true;
};

}  // namespace engine
