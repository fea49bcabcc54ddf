#include "engine/physics/dynamics_world.h"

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

void AwakeGroup::processIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                               int manifoldCount, int /*islandId*/) {
  for (int i = 0; i < bodyCount; ++i) bodies_.push_back(bodies[i]);
  for (int i = 0; i < manifoldCount; ++i) {
    if (manifolds[i]->getNumContacts() > 0) manifolds_.push_back(manifolds[i]);
  }
}

void AwakeGroup::Solve(btConstraintSolver& solver, const btContactSolverInfo& info, btDispatcher& dispatcher) {
  if (bodies_.size() > 0) {
    solver.solveGroup(&bodies_[0], bodies_.size(), manifolds_.size() > 0 ? &manifolds_[0] : nullptr,
                      manifolds_.size(), nullptr, 0, info, nullptr, &dispatcher);
  }
  bodies_.resize(0);
  manifolds_.resize(0);
}

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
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
  m_islandManager->buildAndProcessIslands(m_dispatcher1, this, &awake_);
  awake_.Solve(*m_constraintSolver, info, *m_dispatcher1);
  m_constraintSolver->allSolved(info, m_debugDrawer);
}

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
