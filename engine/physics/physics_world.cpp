#include "engine/physics/physics_world.h"

#include <algorithm>

#include <LinearMath/btPoolAllocator.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/convex_distance.h"
#include "engine/physics/dynamics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_internals.h"

namespace engine {

using physics_detail::ColliderOf;
using physics_detail::ToBt;
using physics_detail::ToGlm;

namespace {

constexpr float kMinimumScale = 1e-4f;  // a zero scale would give shapes without volume
constexpr float kFriction = 0.6f;       // every body's, as in other engines for games

// Every Bullet object of the world: a rigid body that keeps its shape's contact breaking
// threshold as of the shape's last fitting. Bullet works it out from the shape's bounding sphere
// for each pair that starts touching (a blast starts thousands in one step).
class Body final : public btRigidBody {
 public:
  using btRigidBody::btRigidBody;
  btScalar contactBreakingThreshold = 0;
};

// Bullet's group test, the layer matrix (layers as inserted, in the user index) and no pairs
// between colliders of one object.
class LayerPairFilter final : public btOverlapFilterCallback {
 public:
  explicit LayerPairFilter(const std::array<LayerMask, kLayerCount>& matrix) : matrix_(&matrix) {}
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
    if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) ||
        !(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask)) {
      return false;
    }
    const auto* object0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* object1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    const Collider* a = ColliderOf(object0);
    const Collider* b = ColliderOf(object1);
    if (!a || !b) return true;
    if (&a->gameObject() == &b->gameObject()) return false;
    return ((*matrix_)[static_cast<std::size_t>(object0->getUserIndex())] & LayerBit(object1->getUserIndex())) != 0;
  }

 private:
  const std::array<LayerMask, kLayerCount>* matrix_;
};

// The last overlap test of a pair with a trigger, kept in the pair's algorithm slot (Bullet frees
// it with the pair): while both colliders stay where they were, the answer stands (a heap of
// coins at the sell point, each a trigger, overlaps dozens of others).
class TriggerPairCache final : public btCollisionAlgorithm {
 public:
  explicit TriggerPairCache(const btCollisionAlgorithmConstructionInfo& info) : btCollisionAlgorithm(info) {}

  bool Overlapping(const btCollisionObject& a, const btCollisionObject& b) {
    const bool still = IsStill(a) && IsStill(b);
    if (still && known_ && a.getUpdateRevisionInternal() == revisionA_ && b.getUpdateRevisionInternal() == revisionB_) {
      return overlapping_;
    }
    overlapping_ =
        physics_detail::ConvexOverlap(*static_cast<const btConvexShape*>(a.getCollisionShape()), a.getWorldTransform(),
                                      *static_cast<const btConvexShape*>(b.getCollisionShape()), b.getWorldTransform());
    // A body still moving may yet move in this step, after the test: it is tested again.
    known_ = still;
    revisionA_ = a.getUpdateRevisionInternal();
    revisionB_ = b.getUpdateRevisionInternal();
    return overlapping_;
  }

  void processCollision(const btCollisionObjectWrapper*, const btCollisionObjectWrapper*, const btDispatcherInfo&,
                        btManifoldResult*) override {}
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray&) override {}

 private:
  // Static and kinematic colliders move only through their pose being set, which counts as a
  // revision; a sleeping body does not move.
  static bool IsStill(const btCollisionObject& object) {
    return object.isStaticOrKinematicObject() || !object.isActive();
  }

  int revisionA_ = 0;
  int revisionB_ = 0;
  bool known_ = false;
  bool overlapping_ = false;
};

// Pairs with a trigger only need to know whether they overlap: they are tested here and
// reported to the trigger tracker, and never reach Bullet's contact generation.
class TriggerAwareDispatcher final : public btCollisionDispatcher {
 public:
  TriggerAwareDispatcher(btCollisionConfiguration& configuration, TriggerTracker& triggers)
      : btCollisionDispatcher(&configuration), triggers_(&triggers) {
    setNearCallback(&NearCallback);
  }

  // The world's own bodies (each with its collider) keep theirs; any other object works it out.
  static btScalar BreakingThresholdOf(const btCollisionObject& object) {
    return ColliderOf(&object) ? static_cast<const Body&>(object).contactBreakingThreshold
                               : object.getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold);
  }

  // Each touching pair has one manifold.
  void ReserveManifolds(int pairs) { m_manifoldsPtr.reserve(pairs); }

  // As Bullet's own, with each body's threshold as kept (see Body).
  btPersistentManifold* getNewManifold(const btCollisionObject* body0, const btCollisionObject* body1) override {
    const btScalar breaking = (m_dispatcherFlags & CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD)
                                  ? btMin(BreakingThresholdOf(*body0), BreakingThresholdOf(*body1))
                                  : gContactBreakingThreshold;
    const btScalar processing = btMin(body0->getContactProcessingThreshold(), body1->getContactProcessingThreshold());
    void* memory = m_persistentManifoldPoolAllocator->allocate(sizeof(btPersistentManifold));
    if (!memory) memory = btAlignedAlloc(sizeof(btPersistentManifold), 16);  // the pool is full
    auto* manifold = new (memory) btPersistentManifold(body0, body1, 0, breaking, processing);
    manifold->m_index1a = m_manifoldsPtr.size();
    m_manifoldsPtr.push_back(manifold);
    return manifold;
  }

 private:
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* object0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* object1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    Collider* a = ColliderOf(object0);
    Collider* b = ColliderOf(object1);
    if (!a || !b || !(a->isTrigger() || b->isTrigger())) {
      auto& self = static_cast<TriggerAwareDispatcher&>(dispatcher);
      if (BoundsOverlap(pair)) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
      } else {
        self.DropContacts(pair);
      }
      return;
    }
    if (!pair.m_algorithm) {
      btCollisionAlgorithmConstructionInfo construction(&dispatcher, 0);
      pair.m_algorithm =
          new (dispatcher.allocateCollisionAlgorithm(sizeof(TriggerPairCache))) TriggerPairCache(construction);
    }
    if (static_cast<TriggerPairCache*>(pair.m_algorithm)->Overlapping(*object0, *object1)) {
      static_cast<TriggerAwareDispatcher&>(dispatcher).triggers_->Found(*a, *b);
    }
  }

  // The broadphase lets go of pairs that drifted apart only a tenth of all pairs per step, so
  // after a blast hundreds of them linger. Their bounds include the contact threshold: when those
  // no longer overlap there is no contact to find, and the old ones are dropped.
  static bool BoundsOverlap(const btBroadphasePair& pair) {
    const btBroadphaseProxy& a = *pair.m_pProxy0;
    const btBroadphaseProxy& b = *pair.m_pProxy1;
    return TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
  }

  void DropContacts(btBroadphasePair& pair) {
    if (!pair.m_algorithm) return;
    manifolds_.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds_);
    for (int i = 0; i < manifolds_.size(); ++i) {
      if (manifolds_[i]->getNumContacts() > 0) manifolds_[i]->clearManifold();
    }
  }

  TriggerTracker* triggers_;
  btManifoldArray manifolds_;  // reused from step to step
};

// Friction of two touching bodies: the mean of theirs, as in other engines for games. Bullet
// multiplies them, so two bodies of 0.6 would slide on each other as on wet ice (0.36).
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) / 2;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<TriggerAwareDispatcher>(*configuration_, triggers_)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<physics_detail::ContactSolver>()),
      world_(std::make_unique<physics_detail::DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                             configuration_.get())),
      queryStack_(std::make_unique<QueryStack>()) {
  layerCollisions_.fill(kAllLayers);
  pairFilter_ = std::make_unique<LayerPairFilter>(layerCollisions_);
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter_.get());
  world_->setGravity(btVector3(0, -9.81f, 0));
  world_->setForceUpdateAllAabbs(false);  // static colliders are refreshed when they move
  // Four solver passes, PhysX's default, instead of Bullet's ten: with warm starting a pile of
  // several hundred knocked-off pieces still settles as it should, and each step costs less.
  world_->getSolverInfo().m_numIterations = 4;
  // Bounds of where bodies are, not also of where they will be: nothing sweeps (see DynamicsWorld).
  world_->getDispatchInfo().m_useContinuous = false;
  // Bodies at rest for half a second sleep (Bullet waits two), as in other engines for games.
  gDeactivationTime = 0.5f;
  gCalculateCombinedFrictionCallback = AverageFriction;
  // New and re-inserted bodies find their pairs in the next step's broadphase pass, all at once,
  // rather than each on its own as it joins: a blast re-inserts hundreds of pieces in one frame.
  broadphase_->m_deferedcollide = true;
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Of(const Engine& engine) { return engine.GetSystem<PhysicsWorld>(); }

void PhysicsWorld::OnAdded(Engine& engine) {
  if (PhysicsWorld::Of(engine) != this) return;  // the engine's first world takes them
  scene_ = &engine.scene();
  std::vector<Collider*> waiting;
  engine.scene().FindObjectsOfType(waiting);
  for (Collider* collider : waiting) {
    if (collider->isActiveAndEnabled() && !collider->inWorld() && !collider->world_) {
      collider->world_ = this;
      Add(*collider);
    }
  }
}

glm::vec3 PhysicsWorld::gravity() const { return ToGlm(world_->getGravity()); }

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
  world_->setGravity(ToBt(gravity));
  for (Collider* collider : dynamic_) {
    if (collider->attachedRigidbody()->useGravity()) collider->body_->setGravity(ToBt(gravity));
  }
}

// ---- Layer matrix

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  layer1 = std::clamp(layer1, 0, kLayerCount - 1);
  layer2 = std::clamp(layer2, 0, kLayerCount - 1);
  if (GetIgnoreLayerCollision(layer1, layer2) == ignore) return;
  auto& row1 = layerCollisions_[static_cast<std::size_t>(layer1)];
  auto& row2 = layerCollisions_[static_cast<std::size_t>(layer2)];
  row1 = ignore ? row1 & ~LayerBit(layer2) : row1 | LayerBit(layer2);
  row2 = ignore ? row2 & ~LayerBit(layer1) : row2 | LayerBit(layer1);
  RefreshLayerPairs(layer1, layer2);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
  return (CollisionMaskOf(layer1) & LayerBit(std::clamp(layer2, 0, kLayerCount - 1))) == 0;
}

LayerMask PhysicsWorld::CollisionMaskOf(int layer) const {
  return layerCollisions_[static_cast<std::size_t>(std::clamp(layer, 0, kLayerCount - 1))];
}

void PhysicsWorld::RefreshLayerPairs(int layer1, int layer2) {
  // Pairs are filtered when they form, so colliders on those layers join again.
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    Collider& collider = *colliders_[i];
    const int layer = collider.body_->getUserIndex();
    if (layer == layer1 || layer == layer2) Reinsert(collider);
  }
}

// ---- Membership

void PhysicsWorld::Add(Collider& collider) {
  if (!collider.body_) {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &collider.shape());
    info.m_angularDamping = 0.05f;
    info.m_friction = kFriction;
    collider.body_ = std::make_unique<Body>(info);
    // No gyroscopic term, as in other engines for games: tumbling boxes look the same without it.
    collider.body_->setFlags(collider.body_->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    collider.body_->setUserPointer(&collider);
  }
  collider.body_->setCollisionShape(&collider.shape());  // a hull may have been rebuilt meanwhile
  collider.inWorld_ = true;
  collider.worldSlot_ = static_cast<int>(colliders_.size());
  colliders_.push_back(&collider);
  // A body still without a collider takes this one before it joins, so that it joins once, already
  // moving as the body says (a pre-cut building shows hundreds of pieces at once). A body being
  // switched on with its object counts: its own OnEnable then finds this collider in place.
  Rigidbody* rigidbody = collider.gameObject().GetComponent<Rigidbody>();
  const bool attach =
      rigidbody && !rigidbody->collider_ && rigidbody->enabled() && rigidbody->gameObject().activeInHierarchy();
  collider.rigidbody_ = attach ? rigidbody : nullptr;
  if (attach) rigidbody->collider_ = &collider;
  ConfigureBody(collider);
  SyncFromTransform(collider);
  Insert(collider);
  if (rigidbody && !attach) rigidbody->RefreshCollider();
}

void PhysicsWorld::Remove(Collider& collider) {
  Extract(collider);
  collider.inWorld_ = false;
  Collider* last = colliders_.back();
  last->worldSlot_ = collider.worldSlot_;
  colliders_[static_cast<std::size_t>(collider.worldSlot_)] = last;
  colliders_.pop_back();
  collider.worldSlot_ = -1;
  if (Rigidbody* rigidbody = collider.rigidbody_) {
    collider.rigidbody_ = nullptr;
    rigidbody->collider_ = nullptr;
    rigidbody->RefreshCollider();
  }
  triggers_.Drop(collider);
}

void PhysicsWorld::Reinsert(Collider& collider) {
  // In place: the body keeps its broadphase entry and drops its pairs, which the next step finds
  // again under the new filter (a blast turns hundreds of frozen pieces loose in one frame).
  const bool wasDynamic = collider.motion_ == Collider::Motion::Dynamic;
  LeaveDynamicList(collider);
  ConfigureBody(collider);
  SyncFromTransform(collider);
  btRigidBody& body = *collider.body_;
  const BroadphaseFilter filter = FilterOf(collider);
  body.setUserIndex(collider.layer());
  world_->Refilter(body, filter.group, filter.mask, wasDynamic);
  JoinDynamicList(collider);
}

PhysicsWorld::BroadphaseFilter PhysicsWorld::FilterOf(const Collider& collider) {
  if (collider.isTrigger_) return {btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::AllFilter};
  if (collider.motion_ == Collider::Motion::Dynamic) {
    return {btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter};
  }
  return {btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter};
}

void PhysicsWorld::Insert(Collider& collider) {
  btRigidBody& body = *collider.body_;
  const BroadphaseFilter filter = FilterOf(collider);
  body.setUserIndex(collider.layer());
  world_->addRigidBody(&body, filter.group, filter.mask);
  JoinDynamicList(collider);
}

void PhysicsWorld::Extract(Collider& collider) {
  world_->removeRigidBody(collider.body_.get());
  LeaveDynamicList(collider);
}

void PhysicsWorld::JoinDynamicList(Collider& collider) {
  if (collider.motion_ != Collider::Motion::Dynamic) return;
  collider.body_->activate(true);
  collider.dynamicSlot_ = static_cast<int>(dynamic_.size());
  dynamic_.push_back(&collider);
}

void PhysicsWorld::LeaveDynamicList(Collider& collider) {
  if (collider.dynamicSlot_ < 0) return;
  Collider* last = dynamic_.back();
  last->dynamicSlot_ = collider.dynamicSlot_;
  dynamic_[static_cast<std::size_t>(collider.dynamicSlot_)] = last;
  dynamic_.pop_back();
  collider.dynamicSlot_ = -1;
}

void PhysicsWorld::ConfigureBody(Collider& collider) {
  btRigidBody& body = *collider.body_;
  const Rigidbody* rigidbody = collider.rigidbody_;
  const Collider::Motion before = collider.motion_;
  collider.motion_ = !rigidbody                 ? Collider::Motion::Static
                     : rigidbody->isKinematic() ? Collider::Motion::Kinematic
                                                : Collider::Motion::Dynamic;
  int flags =
      body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                   btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (collider.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (collider.motion_ == Collider::Motion::Dynamic) {
    btVector3 inertia(0, 0, 0);
    collider.shape().calculateLocalInertia(rigidbody->mass(), inertia);
    body.setMassProps(rigidbody->mass(), inertia);
    body.updateInertiaTensor();
    if (rigidbody->useGravity()) {
      body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    } else {
      body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(btVector3(0, 0, 0));
    }
  } else {
    body.setMassProps(0, btVector3(0, 0, 0));
    flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (collider.motion_ == Collider::Motion::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  }
  body.setCollisionFlags(flags);
  collider.kinematicAwake_ = false;
  if (before != collider.motion_) {
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.clearForces();
  }
}

void PhysicsWorld::Refit(Collider& collider) {
  btCollisionShape* before = collider.body_->getCollisionShape();
  collider.fittedScale_ = glm::vec3(0);
  if (&collider.shape() != before) {
    // A new shape joins afresh: the broadphase entry was made for the old one.
    Extract(collider);
    collider.body_->setCollisionShape(&collider.shape());
    ConfigureBody(collider);
    SyncFromTransform(collider);
    Insert(collider);
  } else {
    SyncFromTransform(collider);
  }
}

// ---- Transforms

void PhysicsWorld::SyncFromTransform(Collider& collider) {
  btRigidBody& body = *collider.body_;
  const Transform& transform = collider.transform();
  const glm::vec3 scale = glm::max(glm::abs(transform.lossyScale()), glm::vec3(kMinimumScale));
  if (scale != collider.fittedScale_) {
    collider.FitShape(scale);
    collider.fittedScale_ = scale;
    static_cast<Body&>(body).contactBreakingThreshold =
        collider.shape().getContactBreakingThreshold(gContactBreakingThreshold);
    if (collider.motion_ == Collider::Motion::Dynamic) {
      btVector3 inertia(0, 0, 0);
      collider.shape().calculateLocalInertia(collider.rigidbody_->mass(), inertia);
      body.setMassProps(collider.rigidbody_->mass(), inertia);
      body.updateInertiaTensor();
    }
  }
  glm::vec3 position;
  glm::quat rotation;
  collider.ShapePose(position, rotation);
  const btTransform pose = ToBt(position, rotation);
  body.setWorldTransform(pose);
  switch (collider.motion_) {
    case Collider::Motion::Static: body.setInterpolationWorldTransform(pose); break;
    case Collider::Motion::Kinematic:  // Bullet derives its velocity from the move
      body.setActivationState(ACTIVE_TAG);
      collider.kinematicAwake_ = true;
      break;
    case Collider::Motion::Dynamic:
      body.setInterpolationWorldTransform(pose);
      body.activate(true);
      break;
  }
  if (body.getBroadphaseHandle()) world_->updateSingleAabb(&body);
  collider.syncedVersion_ = transform.worldVersion();
}

void PhysicsWorld::SyncTransforms() {
  // Index loop: a layer change re-inserts the collider, which keeps its slot.
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    Collider& collider = *colliders_[i];
    if (collider.layer() != collider.body_->getUserIndex()) {
      Reinsert(collider);
    } else if (collider.transform().worldVersion() != collider.syncedVersion_) {
      SyncFromTransform(collider);
    } else if (collider.kinematicAwake_) {
      // Still for a step: no velocity left, and it may sleep again.
      btRigidBody& body = *collider.body_;
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      body.setInterpolationWorldTransform(body.getWorldTransform());
      body.setActivationState(ISLAND_SLEEPING);
      collider.kinematicAwake_ = false;
    }
  }
}

void PhysicsWorld::WriteBackDynamicBodies() {
  for (Collider* collider : dynamic_) {
    const btRigidBody& body = *collider->body_;
    if (!body.isActive()) continue;
    Transform& transform = collider->transform();
    const btTransform& pose = body.getWorldTransform();
    const glm::quat rotation = ToGlm(pose.getRotation());
    const glm::vec3 centre =
        collider->center_ == glm::vec3(0) ? glm::vec3(0) : collider->center_ * transform.lossyScale();
    transform.SetPositionAndRotation(ToGlm(pose.getOrigin()) - rotation * centre, rotation);
    collider->syncedVersion_ = transform.worldVersion();
  }
}

void PhysicsWorld::ReserveForAllMoving() {
  // A pile of boxes settles with about four points per body; six leave room for a denser one.
  // A house blown apart makes about four pairs per piece in the first steps.
  constexpr int kContactPointsPerBody = 6;
  constexpr int kPairsPerBody = 6;
  if (!scene_) return;
  const auto& objects = scene_->objects();
  const auto bodies = static_cast<int>(std::count_if(
      objects.begin(), objects.end(), [](const auto& object) { return object->template GetComponent<Rigidbody>(); }));
  dynamic_.reserve(static_cast<std::size_t>(bodies));
  world_->Reserve(bodies, bodies * kContactPointsPerBody, bodies * kPairsPerBody);
  static_cast<TriggerAwareDispatcher&>(*dispatcher_).ReserveManifolds(bodies * kPairsPerBody);
}

void PhysicsWorld::OnFixedStep(float fixedDeltaTime) {
  if (fixedDeltaTime <= 0) return;
  SyncTransforms();
  triggers_.BeginStep();
  world_->stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
  WriteBackDynamicBodies();
  triggers_.Step();
}
}  // namespace engine
