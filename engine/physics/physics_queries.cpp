// The world's queries: overlaps, penetrations, rays and sweeps.
#include "engine/physics/physics_world.h"

#include <algorithm>

#include <glm/gtx/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/convex_distance.h"
#include "engine/physics/world_internals.h"

namespace engine {

using physics_detail::ColliderOf;
using physics_detail::ToBt;
using physics_detail::ToGlm;

namespace {

// Answers spatial questions about the colliders in the Bullet world along two paths. Overlaps and
// penetrations build a temporary convex shape, walk the broadphase trees for colliders whose
// bounds meet its bounds, then test each one exactly and write into the caller's span until it is
// full. Rays and sweeps go through Bullet's own tests, with callbacks that keep the nearest hit.
// Both paths end in AcceptsCollider, so they agree on what a query sees.
constexpr float kLongestRay = 1e6f;
constexpr float kTouching = 1e-4f;  // shapes this deep into each other merely touch

btTransform CapsulePose(glm::vec3 point0, glm::vec3 point1, float& length) {
  const glm::vec3 axis = point1 - point0;
  length = glm::length(axis);
  const glm::quat turn = length > 1e-6f ? glm::rotation(glm::vec3(0, 1, 0), axis / length) : glm::quat(1, 0, 0, 0);
  return ToBt((point0 + point1) * 0.5f, turn);
}

bool AcceptsCollider(Collider& collider, LayerMask mask, QueryTriggerInteraction triggers, const QueryFilter* filter) {
  return collider.inWorld() && (mask & LayerBit(collider.layer())) != 0 &&
         (triggers == QueryTriggerInteraction::Collide || !collider.isTrigger()) &&
         (!filter || filter->Accepts(collider));
}

template <class Visit>
struct LeafVisitor final : btDbvt::ICollide {
  explicit LeafVisitor(Visit& visit) : visit(&visit) {}
  void Process(const btDbvtNode* leaf) override { (*visit)(*static_cast<const btBroadphaseProxy*>(leaf->data)); }
  Visit* visit;
};

}  // namespace

template <class Visit>
void PhysicsWorld::VisitLeaves(const btVector3& min, const btVector3& max, Visit& visit) const {
  const btDbvtVolume bounds = btDbvtVolume::FromMM(min, max);
  LeafVisitor<Visit> visitor(visit);
  for (const btDbvt& tree : broadphase_->m_sets)
    tree.collideTVNoStackAlloc(tree.m_root, bounds, queryStack_->nodes, visitor);
}

// Hands over colliders whose bounds meet the shape's bounds; the exact test is left to visit,
// which returns false to stop.
template <class Visit>
void PhysicsWorld::ForEachCandidate(const btConvexShape& shape, const btTransform& pose, LayerMask mask,
                                    QueryTriggerInteraction triggers, const QueryFilter* filter, Visit&& visit) const {
  btVector3 min, max;
  shape.getAabb(pose, min, max);
  // The tree walk itself cannot be cut short, so once done is set the remaining leaves are passed
  // over.
  bool done = false;
  auto onLeaf = [&](const btBroadphaseProxy& proxy) {
    const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
    // First cut on the layer of the last step (no need to reach the collider); a collider moved
    // onto a queried layer since then is found from the next step on.
    if (done || !(mask & LayerBit(object.getUserIndex()))) return;
    Collider* collider = ColliderOf(&object);
    if (collider && AcceptsCollider(*collider, mask, triggers, filter)) done = !visit(*collider, object);
  };
  VisitLeaves(min, max, onLeaf);
}

int PhysicsWorld::Overlap(const btConvexShape& shape, const btTransform& pose, std::span<Collider*> results,
                          LayerMask mask, QueryTriggerInteraction triggers, const QueryFilter* filter) const {
  std::size_t count = 0;
  // The lambda checks for room only after writing, so an empty span has to be turned away before
  // the first hit.
  if (results.empty()) return 0;
  ForEachCandidate(shape, pose, mask, triggers, filter, [&](Collider& collider, const btCollisionObject& object) {
    if (physics_detail::ConvexOverlap(shape, pose, collider.shape(), object.getWorldTransform())) {
      results[count++] = &collider;
    }
    return count < results.size();
  });
  return static_cast<int>(count);
}

int PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, std::span<Collider*> results, LayerMask mask,
                                QueryTriggerInteraction triggers) const {
  // A negative radius counts as zero.
  const btSphereShape sphere(std::max(0.0f, radius));
  return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), results, mask, triggers, nullptr);
}

int PhysicsWorld::OverlapCapsule(glm::vec3 point0, glm::vec3 point1, float radius, std::span<Collider*> results,
                                 LayerMask mask, QueryTriggerInteraction triggers, const QueryFilter* filter) const {
  float length = 0;
  const btTransform pose = CapsulePose(point0, point1, length);
  const btCapsuleShape capsule(std::max(0.0f, radius), length);
  return Overlap(capsule, pose, results, mask, triggers, filter);
}

int PhysicsWorld::CapsulePenetrations(glm::vec3 point0, glm::vec3 point1, float radius,
                                      std::span<PenetrationHit> results, LayerMask mask,
                                      QueryTriggerInteraction triggers, const QueryFilter* filter) const {
  if (results.empty()) return 0;
  float length = 0;
  const btTransform pose = CapsulePose(point0, point1, length);
  const btCapsuleShape capsule(std::max(0.0f, radius), length);
  std::size_t count = 0;
  ForEachCandidate(capsule, pose, mask, triggers, filter, [&](Collider& collider, const btCollisionObject& object) {
    physics_detail::ConvexContact contact;
    // Distance is negative when the shapes interpenetrate: -0.05 is reported as depth 0.05, while
    // -0.00005 is within kTouching and skipped.
    if (physics_detail::ConvexDistance(capsule, pose, collider.shape(), object.getWorldTransform(), contact) &&
        contact.distance < -kTouching) {
      results[count++] = {&collider, ToGlm(contact.normalOnB), -contact.distance};
    }
    return count < results.size();
  });
  return static_cast<int>(count);
}

namespace {

struct QueryRule {
  LayerMask mask;
  QueryTriggerInteraction triggers;
  const QueryFilter* filter;
  // Runs before the exact ray or sweep test, so a rejected collider never hides an accepted one
  // behind it.
  bool Accepts(const btBroadphaseProxy* proxy) const {
    Collider* collider = ColliderOf(proxy);
    return collider && AcceptsCollider(*collider, mask, triggers, filter);
  }
};

class RayCallback final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  RayCallback(const btVector3& from, const btVector3& to, QueryRule rule)
      : ClosestRayResultCallback(from, to), rule_(rule) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return rule_.Accepts(proxy); }

 private:
  QueryRule rule_;
};

// Keeps the nearest hit of a sweep, ignoring surfaces it moves away from or along.
class SweepCallback final : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepCallback(const btVector3& from, const btVector3& to, QueryRule rule)
      : ClosestConvexResultCallback(from, to), rule_(rule), direction_((to - from).normalized()) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return rule_.Accepts(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal
                           : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    if (normal.dot(direction_) > -1e-5f) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
  }

 private:
  QueryRule rule_;
  btVector3 direction_;
};

}  // namespace

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers) const {
  const float length = glm::length(direction);
  if (length < 1e-6f || maxDistance <= 0) return false;
  // The default of 1e30 would overflow single precision once squared.
  maxDistance = std::min(maxDistance, kLongestRay);
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + direction / length * maxDistance);
  RayCallback callback(from, to, {mask, triggers, nullptr});
  world_->rayTest(from, to, callback);
  if (!callback.hasHit()) return false;
  // The ray is exactly maxDistance long whatever the length of direction, so the fraction scales
  // to a distance: 0.2 of 50 is 10. On a miss, hit is left untouched.
  hit = {ColliderOf(callback.m_collisionObject), ToGlm(callback.m_hitPointWorld),
         glm::normalize(ToGlm(callback.m_hitNormalWorld)), callback.m_closestHitFraction * maxDistance};
  return true;
}

bool PhysicsWorld::CapsuleCast(glm::vec3 point0, glm::vec3 point1, float radius, glm::vec3 direction, RaycastHit& hit,
                               float maxDistance, LayerMask mask, QueryTriggerInteraction triggers,
                               const QueryFilter* filter) const {
  const float directionLength = glm::length(direction);
  if (directionLength < 1e-6f || maxDistance <= 0) return false;
  maxDistance = std::min(maxDistance, kLongestRay);
  float length = 0;
  const btTransform from = CapsulePose(point0, point1, length);
  btTransform to = from;
  to.setOrigin(from.getOrigin() + ToBt(direction / directionLength * maxDistance));
  const btCapsuleShape capsule(std::max(0.0f, radius), length);
  SweepCallback callback(from.getOrigin(), to.getOrigin(), {mask, triggers, filter});
  world_->convexSweepTest(&capsule, from, to, callback);
  if (!callback.hasHit()) return false;
  hit = {ColliderOf(callback.m_hitCollisionObject), ToGlm(callback.m_hitPointWorld),
         glm::normalize(ToGlm(callback.m_hitNormalWorld)), callback.m_closestHitFraction * maxDistance};
  return true;
}

}  // namespace engine
