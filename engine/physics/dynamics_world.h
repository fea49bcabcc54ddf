#pragma once

// Bullet's dynamics world as the engine steps it. Included by the physics sources and their tests only.
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

// Bullet joins every pair of bodies whose bounds overlap into one island, and an island sleeps
// only when all of its bodies rest: a pile of debris with one piece still rocking, or merely
// near a moving one, never sleeps. Here islands are joined by contacts that touch, as in most
// game engines: resting pieces sleep in their own island while others move beside them, and a
// moving body that touches a sleeping one wakes it (the two then share an island).
class TouchingIslandManager final : public btSimulationIslandManager {
 public:
  void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
};

// The awake islands as one solver group. Islands fall asleep and wake as in Bullet's own pass,
// without its sorting by island: the group is solved at once. Bounds that overlap without
// touching join no island, so their (empty) manifolds may straddle two: they are left out, and
// no body enters the solver twice (it would take its forces twice).
class AwakeGroup {
 public:
  void Gather(btCollisionWorld& world, btDispatcher& dispatcher, int islandCount);
  void Reserve(int bodies, int manifolds);
  void Solve(btConstraintSolver& solver, const btContactSolverInfo& info, btDispatcher& dispatcher);

 private:
  void SleepOrWakeIslands(btCollisionObjectArray& objects, int islandCount);
  void GatherContacts(btCollisionWorld& world, btDispatcher& dispatcher);

  btAlignedObjectArray<char> islandAwake_;
  btAlignedObjectArray<btCollisionObject*> bodies_;
  btAlignedObjectArray<btPersistentManifold*> manifolds_;
};

// Bullet's sequential-impulse solver, whose pools can be grown before the step that needs them.
class ContactSolver final : public btSequentialImpulseConstraintSolver {
 public:
  void Reserve(int bodies, int contactPoints);
};

// Bullet grows its pair table, and the hash tables beside it, only as pairs are added, doubling
// each time: the step after a blast grew it eight times over. Pairs of stand-in proxies, added
// and taken out again, grow it ahead; the pairs already there keep their order.
void ReservePairs(btOverlappingPairCache& cache, btDispatcher& dispatcher, int pairs);

// (1 - damping) to the power of the step, as Bullet's damping has it, kept for the last damping
// and step asked for: the bodies share their dampings, and Bullet raises each body's twice a step.
class DampingFactor {
 public:
  btScalar Of(btScalar damping, btScalar timeStep);

 private:
  btScalar damping_ = -1;
  btScalar timeStep_ = -1;
  btScalar factor_ = 1;
};

class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, ContactSolver* solver,
                btCollisionConfiguration* configuration);
  ~DynamicsWorld() override;

  void solveConstraints(btContactSolverInfo& info) override;
  // No body sweeps ahead (the engine sets no continuous detection): Bullet would still predict
  // every moving body's next pose, each step, only to find nothing to sweep.
  void createPredictiveContacts(btScalar timeStep) override;
  // Changes a body's broadphase filter and motion in place, after its flags and mass changed: its
  // pairs are dropped and found again by the next step.
  void Refilter(btRigidBody& body, int group, int mask, bool wasMoving);
  // Grows the solver's pools and the awake group for this many moving bodies and contact points,
  // and the broadphase's pair table for this many pairs.
  void Reserve(int bodies, int contactPoints, int pairs);

 protected:
  // Damping only: the pose Bullet predicts here is read by swept tests and motion states, which
  // the engine has neither, and integrateTransforms predicts it again after the solver.
  void predictUnconstraintMotion(btScalar timeStep) override;

 private:
  TouchingIslandManager islands_;
  AwakeGroup awake_;
  DampingFactor linearDamping_;
  DampingFactor angularDamping_;
};

}  // namespace engine::physics_detail
