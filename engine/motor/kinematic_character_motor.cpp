/*
 * Simulates a character capsule in fixed steps and shows the result through the transform.
 * position_ and rotation_ hold the simulated pose, while the transform may show a blend, so
 * writtenVersion_ is kept to tell the motor's own writes from moves made elsewhere. Within a step,
 * ProbeGround must run before Move, because grounding_ decides whether a hit is walked along,
 * stepped over or treated as a wall. Simulate checks the world and the controller first; the
 * private steps it calls use both without testing again.
 */
#include "engine/motor/kinematic_character_motor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/capsule_collider.h"

namespace engine {
namespace {

// Both limits bound the work per step. Movement left after the last move pass is dropped, not
// carried over.
constexpr int kOverlapIterations = 3;
constexpr int kMoveIterations = 5;
constexpr float kTiny = 1e-6f;

glm::vec3 SafeNormalize(glm::vec3 v) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : glm::vec3(0);
}

// Removes the part of v that points into the plane of the normal.
glm::vec3 ClipInto(glm::vec3 v, glm::vec3 normal) {
  const float into = glm::dot(v, normal);
  return into < 0 ? v - normal * into : v;
}

}  // namespace

bool KinematicCharacterMotor::Filter::Accepts(Collider& collider) const {
  if (collider.transform().IsChildOf(motor_->transform())) return false;
  // Without a controller nothing more is rejected, which lets CharacterOverlap work before one is
  // set.
  return !motor_->controller_ || motor_->controller_->IsColliderValidForCollisions(collider);
}

void KinematicCharacterMotor::Awake() {
  capsule_ = gameObject().GetComponent<CapsuleCollider>();
  if (!capsule_) capsule_ = &gameObject().AddComponent<CapsuleCollider>();
  // Applies dimensions set before Awake, when there was no capsule to receive them.
  capsule_->SetDimensions(radius_, height_, {0, yOffset_, 0});
  FindWorld();
}

// A motor made before the engine has its physics world moves once the world is there.
bool KinematicCharacterMotor::FindWorld() {
  if (world_) return true;
  world_ = PhysicsWorld::Of(scene().engine());
  // Read once, when the world is found; a mask chosen earlier through SetCollidableLayers is kept.
  if (world_ && !collidableLayersSet_) collidableLayers_ = world_->CollisionMaskOf(gameObject().layer());
  return world_ != nullptr;
}

void KinematicCharacterMotor::OnEnable() {
  // Equal previous and current poses keep the first frames from blending in from an old place.
  position_ = previousPosition_ = transform().position();
  rotation_ = previousRotation_ = transform().rotation();
  writtenVersion_ = transform().worldVersion();
}

void KinematicCharacterMotor::SetCapsuleDimensions(float radius, float height, float yOffset) {
  radius_ = std::max(0.0f, radius);
  // A capsule is at least as tall as its diameter: radius 0.5 with height 0.6 gives height 1, a
  // sphere.
  height_ = std::max(2 * radius_, height);
  yOffset_ = yOffset;
  if (capsule_) capsule_->SetDimensions(radius_, height_, {0, yOffset_, 0});
}

void KinematicCharacterMotor::SetPosition(glm::vec3 position) { SetPositionAndRotation(position, rotation_); }

void KinematicCharacterMotor::SetRotation(glm::quat rotation) { SetPositionAndRotation(position_, rotation); }

void KinematicCharacterMotor::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
  position_ = previousPosition_ = position;
  rotation_ = previousRotation_ = glm::normalize(rotation);
  WriteTransform(position_, rotation_);
}

// Taking the larger time means a short request can't cut a longer one still running.
void KinematicCharacterMotor::ForceUnground(float time) { ungroundTime_ = std::max(ungroundTime_, time); }

bool KinematicCharacterMotor::IsStableOnNormal(glm::vec3 normal) const {
  const float cosine = glm::dot(characterUp(), SafeNormalize(normal));
  // The comparison is strict, so a slope exactly at the limit is unstable. A zero normal counts as
  // 90 degrees.
  return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))) < maxStableSlopeAngle_;
}

// Crossing with up and then with the normal tilts the direction without turning its heading. With
// up (0, 1, 0), direction (0, 0, 1) on a ramp with normal (0, 0.71, -0.71) gives (0, 0.71, 0.71).
// A direction parallel to up has no heading and gives zero.
glm::vec3 KinematicCharacterMotor::GetDirectionTangentToSurface(glm::vec3 direction, glm::vec3 surfaceNormal) const {
  const glm::vec3 directionRight = glm::cross(direction, characterUp());
  return SafeNormalize(glm::cross(surfaceNormal, directionRight));
}

void KinematicCharacterMotor::CapsuleEnds(glm::vec3 position, glm::quat rotation, glm::vec3& bottom,
                                          glm::vec3& top) const {
  const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
  const glm::vec3 centre = position + up * yOffset_;
  // The ends are the centres of the round caps, not the tips. Radius 0.5, height 2 and offset 1
  // put them 0.5 and 1.5 above the origin.
  const float half = std::max(0.0f, height_ * 0.5f - radius_);
  bottom = centre - up * half;
  top = centre + up * half;
}

int KinematicCharacterMotor::CharacterOverlap(glm::vec3 position, glm::quat rotation,
                                              std::span<Collider*> overlappedColliders, LayerMask layers,
                                              QueryTriggerInteraction triggers) const {
  if (!world_) return 0;
  glm::vec3 bottom, top;
  CapsuleEnds(position, rotation, bottom, top);
  return world_->OverlapCapsule(bottom, top, radius_, overlappedColliders, layers, triggers, &filter_);
}

void KinematicCharacterMotor::FixedUpdate() { Simulate(Time::fixedDeltaTime()); }

void KinematicCharacterMotor::Update() {
  // Must come before the blended write, which would overwrite an outside move and mark it as the
  // motor's own.
  AdoptTransformIfMoved();
  if (!interpolate_) return;
  const float alpha = scene().engine().time().fixedStepProgress;
  WriteTransform(glm::mix(previousPosition_, position_, alpha), glm::slerp(previousRotation_, rotation_, alpha));
}

void KinematicCharacterMotor::WriteTransform(glm::vec3 position, glm::quat rotation) {
  transform().SetPositionAndRotation(position, rotation);
  writtenVersion_ = transform().worldVersion();
}

void KinematicCharacterMotor::AdoptTransformIfMoved() {
  if (transform().worldVersion() == writtenVersion_) return;
  // Setting both poses makes an outside move a teleport; velocity_ is left as it was.
  position_ = previousPosition_ = transform().position();
  rotation_ = previousRotation_ = transform().rotation();
}

void KinematicCharacterMotor::Simulate(float deltaTime) {
  if (!FindWorld() || !controller_ || deltaTime <= 0) return;
  AdoptTransformIfMoved();
  // Saved before the callbacks, so a SetTransientPosition made in one is still interpolated from
  // the step's starting pose.
  previousPosition_ = position_;
  previousRotation_ = rotation_;

  controller_->BeforeCharacterUpdate(deltaTime);
  ResolveOverlaps();
  ProbeGround(deltaTime);
  controller_->PostGroundingUpdate(deltaTime);

  controller_->UpdateRotation(rotation_, deltaTime);
  // characterUp and the capsule ends rely on a unit rotation, which the callback may not have
  // left. UpdateVelocity then already sees the new orientation.
  rotation_ = glm::normalize(rotation_);
  controller_->UpdateVelocity(velocity_, deltaTime);
  Move(deltaTime);
  controller_->AfterCharacterUpdate(deltaTime);

  WriteTransform(position_, rotation_);
}

void KinematicCharacterMotor::ResolveOverlaps() {
  for (int iteration = 0; iteration < kOverlapIterations; ++iteration) {
    glm::vec3 bottom, top;
    CapsuleEnds(position_, rotation_, bottom, top);
    const int count = world_->CapsulePenetrations(bottom, top, radius_, overlaps_, collidableLayers_,
                                                  QueryTriggerInteraction::Ignore, &filter_);
    if (count == 0) return;
    for (int i = 0; i < count; ++i) {
      const PenetrationHit& overlap = overlaps_[static_cast<std::size_t>(i)];
      // Later passes only finish the pushing out, so a collider that still overlaps is not
      // reported again.
      if (iteration == 0) controller_->OnDiscreteCollisionDetected(*overlap.collider);
      position_ += overlap.normal * (overlap.depth + kSkinWidth * 0.5f);
      // Stable ground leaves the velocity alone; walls and steep slopes lose only the part
      // pointing into them.
      if (!IsStableOnNormal(overlap.normal)) velocity_ = ClipInto(velocity_, overlap.normal);
    }
  }
}

HitStabilityReport KinematicCharacterMotor::Stability(const RaycastHit& hit) {
  HitStabilityReport report{IsStableOnNormal(hit.normal)};
  controller_->ProcessHitStabilityReport(*hit.collider, hit.normal, hit.point, position_, rotation_, report);
  return report;
}

void KinematicCharacterMotor::ProbeGround(float deltaTime) {
  lastGrounding_ = grounding_;
  grounding_ = CharacterGroundingReport{};
  // The report stays empty during this time, so Move treats the character as airborne.
  if (ungroundTime_ > 0) {
    ungroundTime_ = std::max(0.0f, ungroundTime_ - deltaTime);
    return;
  }
  // Standing characters look further down, so they follow the ground down slopes and small drops.
  const float reach = lastGrounding_.isStableOnGround ? std::max(2 * kSkinWidth, radius_) : 2 * kSkinWidth;
  RaycastHit hit;
  if (!Sweep(position_, -characterUp(), reach + kSkinWidth, hit)) return;
  // The report is filled before OnGroundHit so that the callback can read groundingStatus, and
  // stability is copied again afterwards because the callback may change it.
  HitStabilityReport report = Stability(hit);
  grounding_.foundAnyGround = true;
  grounding_.isStableOnGround = report.isStable;
  grounding_.groundNormal = hit.normal;
  grounding_.groundPoint = hit.point;
  grounding_.groundCollider = hit.collider;
  controller_->OnGroundHit(*hit.collider, hit.normal, hit.point, report);
  grounding_.isStableOnGround = report.isStable;
  // Leaves exactly the skin gap: a hit at 0.25 lowers the character by 0.24, and one nearer than
  // 0.01 raises it.
  if (report.isStable) position_ -= characterUp() * (hit.distance - kSkinWidth);
}

void KinematicCharacterMotor::Move(float deltaTime) {
  glm::vec3 remaining = velocity_ * deltaTime;
  glm::vec3 previousObstruction(0);
  for (int iteration = 0; iteration < kMoveIterations; ++iteration) {
    const float distance = glm::length(remaining);
    if (distance < kTiny) return;
    const glm::vec3 direction = remaining / distance;
    RaycastHit hit;
    if (!Sweep(position_, direction, distance + kSkinWidth, hit)) {
      position_ += remaining;
      return;
    }
    // Stops a skin width short. With 0.1 to go and a hit at 0.06, it travels 0.05 and keeps 0.05
    // for the next pass.
    const float travel = std::clamp(hit.distance - kSkinWidth, 0.0f, distance);
    position_ += direction * travel;
    remaining = direction * (distance - travel);

    HitStabilityReport report = Stability(hit);
    controller_->OnMovementHit(*hit.collider, hit.normal, hit.point, report);
    if (grounding_.isStableOnGround && report.isStable) {
      // Onto another walkable surface: keep going along it.
      remaining = GetDirectionTangentToSurface(remaining, hit.normal) * glm::length(remaining);
      velocity_ = GetDirectionTangentToSurface(velocity_, hit.normal) * glm::length(velocity_);
      previousObstruction = glm::vec3(0);
      continue;
    }
    if (grounding_.isStableOnGround && StepUp(remaining)) {
      previousObstruction = glm::vec3(0);
      continue;
    }
    glm::vec3 obstruction = hit.normal;
    if (grounding_.isStableOnGround) {
      // Too steep to climb: it blocks like an upright wall standing on the ground.
      const glm::vec3 ground = grounding_.groundNormal;
      // The double cross product keeps the part of the normal lying in the ground plane: on flat
      // ground (-0.94, 0.34, 0) becomes (-1, 0, 0), so the character can't be pushed up the slope.
      // It is zero for a surface parallel to the ground, and the real normal is then kept.
      const glm::vec3 flattened = SafeNormalize(glm::cross(ground, glm::cross(obstruction, ground)));
      if (flattened != glm::vec3(0)) obstruction = flattened;
    }
    remaining = ClipInto(remaining, obstruction);
    velocity_ = ClipInto(velocity_, obstruction);
    // Sliding off this surface would lead back into the previous one. If the two face each other,
    // their cross product is zero and the character stops.
    if (previousObstruction != glm::vec3(0) && glm::dot(remaining, previousObstruction) < 0) {
      // In a crease between two obstructions: only along their line.
      const glm::vec3 crease = SafeNormalize(glm::cross(previousObstruction, obstruction));
      remaining = crease * glm::dot(remaining, crease);
      velocity_ = crease * glm::dot(velocity_, crease);
    }
    previousObstruction = obstruction;
  }
}

// Up by the step height (or less under a ceiling), forward, and down onto stable ground.
bool KinematicCharacterMotor::StepUp(glm::vec3& remaining) {
  if (maxStepHeight_ <= 0) return false;
  const glm::vec3 up = characterUp();
  const glm::vec3 ahead = remaining - up * glm::dot(remaining, up);
  const float aheadLength = glm::length(ahead);
  if (aheadLength < kTiny) return false;
  const glm::vec3 direction = ahead / aheadLength;

  RaycastHit hit;
  float rise = maxStepHeight_;
  if (Sweep(position_, up, maxStepHeight_ + kSkinWidth, hit)) rise = std::max(0.0f, hit.distance - kSkinWidth);
  const glm::vec3 raised = position_ + up * rise;
  float travel = aheadLength;
  if (Sweep(raised, direction, aheadLength + kSkinWidth, hit)) travel = std::max(0.0f, hit.distance - kSkinWidth);
  if (travel < kTiny) return false;
  const glm::vec3 over = raised + direction * travel;
  // Searches down only as far as it rose, so a step can't end in a drop. Stability here is the
  // slope test alone, without the callbacks.
  if (!Sweep(over, -up, rise + kSkinWidth, hit) || !IsStableOnNormal(hit.normal)) return false;
  if (glm::dot(hit.point - position_, up) > maxStepHeight_ + kSkinWidth) return false;  // rounded onto a higher edge

  // After a rise of 0.5, a hit at 0.21 lowers the capsule by 0.2, for a net climb of 0.3.
  position_ = over - up * (hit.distance - kSkinWidth);
  remaining = direction * (aheadLength - travel);
  return true;
}

bool KinematicCharacterMotor::Sweep(glm::vec3 from, glm::vec3 direction, float distance, RaycastHit& hit) const {
  glm::vec3 bottom, top;
  CapsuleEnds(from, rotation_, bottom, top);
  return world_->CapsuleCast(bottom, top, radius_, direction, hit, distance, collidableLayers_,
                             QueryTriggerInteraction::Ignore, &filter_);
}

}  // namespace engine
