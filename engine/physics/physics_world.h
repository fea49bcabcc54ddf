#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/frame_system.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/trigger_tracker.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btConvexShape;
class btDbvtBroadphase;
namespace engine::physics_detail {
class ContactSolver;
class DynamicsWorld;
}  // namespace engine::physics_detail
class btOverlapFilterCallback;
class btTransform;
class btVector3;

namespace engine {

class Collider;
class Engine;
class Scene;

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0};
  glm::vec3 normal{0};  // away from the surface hit
  float distance = 0;
};

// Overlap of a query shape with a collider: moving the shape by normal x depth separates them.
struct PenetrationHit {
  Collider* collider = nullptr;
  glm::vec3 normal{0};
  float depth = 0;
};

// Extra say over which colliders a query sees, beyond its layer mask and trigger rule.
class QueryFilter {
 public:
  virtual bool Accepts(Collider& collider) const = 0;

 protected:
  ~QueryFilter() = default;
};

// The physics of one engine: Bullet rigid bodies, colliders, triggers and queries. Each fixed step
// it reads moved colliders from their transforms, steps the simulation, writes dynamic bodies
// back to their transforms and raises trigger callbacks. Queries see the colliders at their poses
// of the last step (or of their enabling); SyncTransforms() brings moved ones up to date first.
// A collider that changed layer since the last step is no longer found on its old layer, and is
// found on its new one from the next step on.
class PhysicsWorld final : public FrameSystem {
 public:
  PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  // The world of an engine, or nullptr when it has none.
  static PhysicsWorld* Of(const Engine& engine);

  // Takes in the colliders enabled before the world was added to their engine.
  void OnAdded(Engine& engine) override;

  glm::vec3 gravity() const;
  void SetGravity(glm::vec3 gravity);

  // Layer collision matrix: every pair collides unless told otherwise.
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;
  // The layers that collide with a layer.
  LayerMask CollisionMaskOf(int layer) const;

  // Colliders whose shapes overlap the sphere / capsule, written into results (at most its size).
  int OverlapSphere(glm::vec3 center, float radius, std::span<Collider*> results, LayerMask mask = kAllLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) const;
  int OverlapCapsule(glm::vec3 point0, glm::vec3 point1, float radius, std::span<Collider*> results,
                     LayerMask mask = kAllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore,
                     const QueryFilter* filter = nullptr) const;
  // Overlaps of a capsule (deeper than a mere touch) with the way out of each, in no particular order.
  int CapsulePenetrations(glm::vec3 point0, glm::vec3 point1, float radius, std::span<PenetrationHit> results,
                          LayerMask mask, QueryTriggerInteraction triggers, const QueryFilter* filter) const;

  // Nearest hit along a ray / of a capsule swept along a direction (unit length).
  bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = 1e30f,
               LayerMask mask = kAllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) const;
  bool CapsuleCast(glm::vec3 point0, glm::vec3 point1, float radius, glm::vec3 direction, RaycastHit& hit,
                   float maxDistance, LayerMask mask = kAllLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore,
                   const QueryFilter* filter = nullptr) const;

  // Sizes the solver and the broadphase's pair table for every rigid body of the scene moving at
  // once (a building falling apart), those on objects not yet active too, so that the first step
  // that sets them all moving does not grow them mid-frame. They only grow; call it once a level
  // is built.
  void ReserveForAllMoving();

  // Reads every collider whose transform or layer changed since the last step.
  void SyncTransforms();

  void OnFixedStep(float fixedDeltaTime) override;

 private:
  friend class Collider;
  friend class Rigidbody;

  // Membership, called by colliders and rigid bodies.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Reinsert(Collider& collider);  // after a change of motion, trigger flag or layer
  void Refit(Collider& collider);     // after a change of size or scale
  void SyncFromTransform(Collider& collider);
  void WriteBackDynamicBodies();

  struct BroadphaseFilter {
    int group;
    int mask;
  };
  static BroadphaseFilter FilterOf(const Collider& collider);
  void Insert(Collider& collider);
  void Extract(Collider& collider);
  void JoinDynamicList(Collider& collider);
  void LeaveDynamicList(Collider& collider);
  void ConfigureBody(Collider& collider);
  void RefreshLayerPairs(int layer1, int layer2);

  template <class Visit>
  void VisitLeaves(const btVector3& min, const btVector3& max, Visit& visit) const;
  template <class Visit>
  void ForEachCandidate(const btConvexShape& shape, const btTransform& pose, LayerMask mask,
                        QueryTriggerInteraction triggers, const QueryFilter* filter, Visit&& visit) const;
  int Overlap(const btConvexShape& shape, const btTransform& pose, std::span<Collider*> results, LayerMask mask,
              QueryTriggerInteraction triggers, const QueryFilter* filter) const;

  TriggerTracker triggers_;
  std::unique_ptr<btCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btOverlapFilterCallback> pairFilter_;
  std::unique_ptr<physics_detail::ContactSolver> solver_;
  std::unique_ptr<physics_detail::DynamicsWorld> world_;
  std::array<LayerMask, kLayerCount> layerCollisions_;
  std::vector<Collider*> colliders_;
  std::vector<Collider*> dynamic_;
  const Scene* scene_ = nullptr;  // of the engine that took this world
  struct QueryStack;
  std::unique_ptr<QueryStack> queryStack_;
};

}  // namespace engine
