#include "engine/physics/dynamics_world.h"

#include <vector>

namespace engine::physics_detail {

void TouchingIslandManager::updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) {
  // Tags as Bullet gives them: one union-find slot per moving body, in the world's order.
  btCollisionObjectArray& objects = world->getCollisionObjectArray();
  int index = 0;
  for (int i = 0; i < objects.size(); ++i) {
    btCollisionObject* object = objects[i];
    if (!object->isStaticOrKinematicObject()) object->setIslandTag(index++);
    object->setCompanionId(-1);
    object->setHitFraction(1);
  }
  initUnionFind(index);
  // This step's narrow phase has run: a manifold with points is a touching contact.
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
    if (manifold->getNumContacts() == 0) continue;
    const btCollisionObject* a = manifold->getBody0();
    const btCollisionObject* b = manifold->getBody1();
    if (a->mergesSimulationIslands() && b->mergesSimulationIslands()) {
      getUnionFind().unite(a->getIslandTag(), b->getIslandTag());
    }
  }
}

void AwakeGroup::Gather(btCollisionWorld& world, btDispatcher& dispatcher, int islandCount) {
  SleepOrWakeIslands(world.getCollisionObjectArray(), islandCount);
  GatherContacts(world, dispatcher);
  for (int i = 0; i < world.getCollisionObjectArray().size(); ++i) {
    btCollisionObject* object = world.getCollisionObjectArray()[i];
    if (object->getIslandTag() >= 0 && object->isActive()) bodies_.push_back(object);
  }
}

// An island sleeps when none of its bodies still moves; a sleeping body of an awake island wakes.
void AwakeGroup::SleepOrWakeIslands(btCollisionObjectArray& objects, int islandCount) {
  islandAwake_.resize(islandCount);
  for (int i = 0; i < islandCount; ++i) islandAwake_[i] = 0;
  for (int i = 0; i < objects.size(); ++i) {
    const btCollisionObject* object = objects[i];
    const int state = object->getActivationState();
    if (object->getIslandTag() >= 0 && (state == ACTIVE_TAG || state == DISABLE_DEACTIVATION)) {
      islandAwake_[object->getIslandTag()] = 1;
    }
  }
  for (int i = 0; i < objects.size(); ++i) {
    btCollisionObject* object = objects[i];
    if (object->getIslandTag() < 0) continue;
    if (!islandAwake_[object->getIslandTag()]) {
      object->setActivationState(ISLAND_SLEEPING);
    } else if (object->getActivationState() == ISLAND_SLEEPING) {
      object->setActivationState(WANTS_DEACTIVATION);
      object->setDeactivationTime(0);
    }
  }
}

// Touching contacts with an awake side; a moving kinematic body wakes what it touches.
void AwakeGroup::GatherContacts(btCollisionWorld& world, btDispatcher& dispatcher) {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    if (manifold->getNumContacts() == 0) continue;
    auto* a = const_cast<btCollisionObject*>(manifold->getBody0());
    auto* b = const_cast<btCollisionObject*>(manifold->getBody1());
    if (a->getActivationState() == ISLAND_SLEEPING && b->getActivationState() == ISLAND_SLEEPING) continue;
    if (a->isKinematicObject() && a->getActivationState() != ISLAND_SLEEPING && a->hasContactResponse()) b->activate();
    if (b->isKinematicObject() && b->getActivationState() != ISLAND_SLEEPING && b->hasContactResponse()) a->activate();
    if (world.getDispatcher()->needsResponse(a, b)) manifolds_.push_back(manifold);
  }
}

void AwakeGroup::Reserve(int bodies, int manifolds) {
  islandAwake_.reserve(bodies);  // an island has one body or more
  bodies_.reserve(bodies);
  manifolds_.reserve(manifolds);
}

void AwakeGroup::Solve(btConstraintSolver& solver, const btContactSolverInfo& info, btDispatcher& dispatcher) {
  if (bodies_.size() > 0) {
    solver.solveGroup(&bodies_[0], bodies_.size(), manifolds_.size() > 0 ? &manifolds_[0] : nullptr, manifolds_.size(),
                      nullptr, 0, info, nullptr, &dispatcher);
  }
  bodies_.resize(0);
  manifolds_.resize(0);
}

void ContactSolver::Reserve(int bodies, int contactPoints) {
  // One solver body per moving body and one for all the static ones; one friction row per point.
  m_tmpSolverBodyPool.reserve(bodies + 1);
  m_tmpSolverContactConstraintPool.reserve(contactPoints);
  m_tmpSolverContactFrictionConstraintPool.reserve(contactPoints);
  m_orderTmpConstraintPool.reserve(contactPoints);
  m_orderFrictionConstraintPool.reserve(contactPoints);
}

void ReservePairs(btOverlappingPairCache& cache, btDispatcher& dispatcher, int pairs) {
  const btBroadphasePairArray& table = cache.getOverlappingPairArray();
  if (table.capacity() >= pairs) return;
  // n stand-ins make n (n - 1) / 2 pairs; their ids are negative, so no real proxy shares one.
  const int wanted = pairs - table.size();
  int count = 2;
  while (count * (count - 1) / 2 < wanted) ++count;
  std::vector<btBroadphaseProxy> standIns(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    btBroadphaseProxy& proxy = standIns[static_cast<std::size_t>(i)];
    proxy.m_uniqueId = -1 - i;
    proxy.m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
    proxy.m_collisionFilterMask = btBroadphaseProxy::AllFilter;
  }
  std::vector<std::pair<int, int>> added;
  for (int i = 0; i < count && table.capacity() < pairs; ++i) {
    for (int j = i + 1; j < count && table.capacity() < pairs; ++j) {
      if (cache.addOverlappingPair(&standIns[static_cast<std::size_t>(i)], &standIns[static_cast<std::size_t>(j)])) {
        added.emplace_back(i, j);
      }
    }
  }
  // Newest first: each comes off the end of the table.
  for (auto pair = added.rbegin(); pair != added.rend(); ++pair) {
    cache.removeOverlappingPair(&standIns[static_cast<std::size_t>(pair->first)],
                                &standIns[static_cast<std::size_t>(pair->second)], &dispatcher);
  }
}

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, ContactSolver* solver,
                             btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
  // The base made an island manager of its own; this one takes its place.
  if (m_ownsIslandManager) {
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
  }
  m_islandManager = &islands_;
  m_ownsIslandManager = false;
}

DynamicsWorld::~DynamicsWorld() = default;

void DynamicsWorld::solveConstraints(btContactSolverInfo& info) {
  // Joints are solved island by island, as Bullet does (the engine makes none today).
  if (getNumConstraints() > 0) {
    btDiscreteDynamicsWorld::solveConstraints(info);
    return;
  }
  m_constraintSolver->prepareSolve(getNumCollisionObjects(), m_dispatcher1->getNumManifolds());
  awake_.Gather(*this, *m_dispatcher1, m_islandManager->getUnionFind().getNumElements());
  awake_.Solve(*m_constraintSolver, info, *m_dispatcher1);
  m_constraintSolver->allSolved(info, m_debugDrawer);
}

void DynamicsWorld::Reserve(int bodies, int contactPoints, int pairs) {
  // The constructor took a ContactSolver.
  static_cast<ContactSolver*>(m_constraintSolver)->Reserve(bodies, contactPoints);
  // Each touching pair holds one to four points.
  awake_.Reserve(bodies, contactPoints);
  m_nonStaticRigidBodies.reserve(bodies);
  // One union-find slot per moving body, grown and set back to the slots in use.
  btUnionFind& slots = islands_.getUnionFind();
  const int used = slots.getNumElements();
  slots.allocate(bodies);
  slots.allocate(used);
  ReservePairs(*m_broadphasePairCache->getOverlappingPairCache(), *m_dispatcher1, pairs);
}

btScalar DampingFactor::Of(btScalar damping, btScalar timeStep) {
  if (damping != damping_ || timeStep != timeStep_) {
    damping_ = damping;
    timeStep_ = timeStep;
    factor_ = btPow(btScalar(1) - damping, timeStep);
  }
  return factor_;
}

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
  // Bullet's applyDamping with the powers kept (the engine sets no additional damping). A sleeping
  // body keeps Bullet's own, which leaves its revision alone (a resting trigger keeps its answers).
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->isStaticOrKinematicObject()) continue;
    if (!body->isActive()) {
      body->applyDamping(timeStep);
      continue;
    }
    body->setLinearVelocity(body->getLinearVelocity() * linearDamping_.Of(body->getLinearDamping(), timeStep));
    body->setAngularVelocity(body->getAngularVelocity() * angularDamping_.Of(body->getAngularDamping(), timeStep));
  }
}

void DynamicsWorld::createPredictiveContacts(btScalar) { releasePredictiveContacts(); }

void DynamicsWorld::Refilter(btRigidBody& body, int group, int mask, bool wasMoving) {
  btBroadphaseProxy* proxy = body.getBroadphaseHandle();
  proxy->m_collisionFilterGroup = group;
  proxy->m_collisionFilterMask = mask;
  m_broadphasePairCache->getOverlappingPairCache()->removeOverlappingPairsContainingProxy(proxy, m_dispatcher1);
  // As addRigidBody and removeRigidBody keep them.
  if (body.isStaticObject()) {
    if (wasMoving) m_nonStaticRigidBodies.remove(&body);
    body.setActivationState(ISLAND_SLEEPING);
    return;
  }
  if (!wasMoving) m_nonStaticRigidBodies.push_back(&body);
  if (!(body.getFlags() & BT_DISABLE_WORLD_GRAVITY)) body.setGravity(m_gravity);
}

}  // namespace engine::physics_detail
