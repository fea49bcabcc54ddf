#include "engine/physics/convex_distance.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine::physics_detail {
namespace {

struct ClosestResult final : btDiscreteCollisionDetectorInterface::Result {
  void setShapeIdentifiersA(int, int) override {}
  void setShapeIdentifiersB(int, int) override {}
  void addContactPoint(const btVector3& normalOnBInWorld, const btVector3& pointInWorld, btScalar depth) override {
    contact.normalOnB = normalOnBInWorld;
    contact.pointOnB = pointInWorld;
    contact.distance = depth;
    found = true;
  }
  ConvexContact contact;
  bool found = false;
};

}  // namespace

bool ConvexDistance(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                    const btTransform& poseB, ConvexContact& contact) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver penetration;
  btGjkPairDetector detector(&a, &b, &simplex, &penetration);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = poseA;
  input.m_transformB = poseB;
  ClosestResult result;
  detector.getClosestPoints(input, result, nullptr);
  if (result.found) contact = result.contact;
  return result.found;
}

}  // namespace engine::physics_detail
