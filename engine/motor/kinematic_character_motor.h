#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/motor/character_controller.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"

namespace engine {

class CapsuleCollider;

// Moves a character's capsule through the physics world once per fixed step, driven by its
// callbacks object: resolves overlaps, probes and snaps to the ground, asks for the rotation and
// the velocity, then sweeps the capsule along the velocity, sliding along what it hits. It collides
// with non-trigger colliders on its collidable layers, outside its own hierarchy, that the
// callbacks accept. The object's CapsuleCollider (added when missing) follows the motor's capsule.
// Between fixed steps the transform is interpolated from the previous to the current pose.
class KinematicCharacterMotor final : public Component {
 public:
  static constexpr float kSkinWidth = 0.01f;  // gap kept between the capsule and what it touches

  ICharacterController* characterController() const { return controller_; }
  void SetCharacterController(ICharacterController* controller) { controller_ = controller; }

  // Capsule: radius, total height, height of its centre above the transform's origin.
  float capsuleRadius() const { return radius_; }
  float capsuleHeight() const { return height_; }
  float capsuleYOffset() const { return yOffset_; }
  void SetCapsuleDimensions(float radius, float height, float yOffset);

  // Until set, the layers the physics world lets the motor's own layer collide with.
  LayerMask collidableLayers() const { return collidableLayers_; }
  void SetCollidableLayers(LayerMask layers) {
    collidableLayers_ = layers;
    collidableLayersSet_ = true;
  }
  float maxStableSlopeAngle() const { return maxStableSlopeAngle_; }
  void SetMaxStableSlopeAngle(float degrees) { maxStableSlopeAngle_ = degrees; }
  // Obstacles up to this height are stepped onto while walking on stable ground (0: never).
  float maxStepHeight() const { return maxStepHeight_; }
  void SetMaxStepHeight(float height) { maxStepHeight_ = std::max(0.0f, height); }
  bool interpolate() const { return interpolate_; }
  void SetInterpolate(bool interpolate) { interpolate_ = interpolate; }

  const CharacterGroundingReport& groundingStatus() const { return grounding_; }
  const CharacterGroundingReport& lastGroundingStatus() const { return lastGrounding_; }
  glm::vec3 baseVelocity() const { return velocity_; }

  // The simulated pose (the transform may show an interpolated one).
  glm::vec3 transientPosition() const { return position_; }
  glm::quat transientRotation() const { return rotation_; }
  void SetTransientPosition(glm::vec3 position) { position_ = position; }
  glm::vec3 characterUp() const { return rotation_ * glm::vec3(0, 1, 0); }
  glm::vec3 characterForward() const { return rotation_ * glm::vec3(0, 0, 1); }
  glm::vec3 characterRight() const { return rotation_ * glm::vec3(1, 0, 0); }

  // Teleports: the new pose shows at once, without interpolation.
  void SetPosition(glm::vec3 position);
  void SetRotation(glm::quat rotation);
  void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);

  // Keeps the character off the ground (no probing, no snapping) for the given time.
  void ForceUnground(float time = 0.1f);
  bool MustUnground() const { return ungroundTime_ > 0; }

  bool IsStableOnNormal(glm::vec3 normal) const;
  // The direction along a surface that keeps the heading of a direction, seen from above.
  glm::vec3 GetDirectionTangentToSurface(glm::vec3 direction, glm::vec3 surfaceNormal) const;
  // Colliders the capsule would overlap at a pose (own hierarchy and rejected colliders excluded).
  int CharacterOverlap(glm::vec3 position, glm::quat rotation, std::span<Collider*> overlappedColliders,
                       LayerMask layers, QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) const;

  CapsuleCollider& capsule() const { return *capsule_; }

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  bool FindWorld();
  class Filter final : public QueryFilter {
   public:
    explicit Filter(const KinematicCharacterMotor& motor) : motor_(&motor) {}
    bool Accepts(Collider& collider) const override;

   private:
    const KinematicCharacterMotor* motor_;
  };

  void Simulate(float deltaTime);
  void AdoptTransformIfMoved();
  void ResolveOverlaps();
  void ProbeGround(float deltaTime);
  void Move(float deltaTime);
  bool StepUp(glm::vec3& remaining);
  bool Sweep(glm::vec3 from, glm::vec3 direction, float distance, RaycastHit& hit) const;
  HitStabilityReport Stability(const RaycastHit& hit);
  void CapsuleEnds(glm::vec3 position, glm::quat rotation, glm::vec3& bottom, glm::vec3& top) const;
  void WriteTransform(glm::vec3 position, glm::quat rotation);

  PhysicsWorld* world_ = nullptr;
  ICharacterController* controller_ = nullptr;
  CapsuleCollider* capsule_ = nullptr;
  Filter filter_{*this};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float yOffset_ = 1.0f;
  LayerMask collidableLayers_ = kAllLayers;
  bool collidableLayersSet_ = false;
  float maxStableSlopeAngle_ = 60.0f;
  float maxStepHeight_ = 0.5f;
  bool interpolate_ = true;

  glm::vec3 position_{0};
  glm::quat rotation_{1, 0, 0, 0};
  glm::vec3 previousPosition_{0};
  glm::quat previousRotation_{1, 0, 0, 0};
  glm::vec3 velocity_{0};
  CharacterGroundingReport grounding_;
  CharacterGroundingReport lastGrounding_;
  float ungroundTime_ = 0;
  std::uint32_t writtenVersion_ = 0;
  std::array<PenetrationHit, 8> overlaps_{};
};

}  // namespace engine
