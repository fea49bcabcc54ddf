#include "engine/physics/convex_distance.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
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

bool SphereTouchesBox(const btSphereShape& sphere, const btTransform& spherePose, const btBoxShape& box,
                      const btTransform& boxPose) {
  const btVector3 local = boxPose.invXform(spherePose.getOrigin());
  const btVector3& half = box.getHalfExtentsWithMargin();
  const btVector3 clamped(btClamped(local.x(), -half.x(), half.x()), btClamped(local.y(), -half.y(), half.y()),
                          btClamped(local.z(), -half.z(), half.z()));
  return clamped.distance2(local) <= sphere.getRadius() * sphere.getRadius();
}

}  // namespace

bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                   const btTransform& poseB) {
  const int typeA = a.getShapeType();
  const int typeB = b.getShapeType();
  if (typeA == SPHERE_SHAPE_PROXYTYPE && typeB == SPHERE_SHAPE_PROXYTYPE) {
    const btScalar reach =
        static_cast<const btSphereShape&>(a).getRadius() + static_cast<const btSphereShape&>(b).getRadius();
    return poseA.getOrigin().distance2(poseB.getOrigin()) <= reach * reach;
  }
  if (typeA == SPHERE_SHAPE_PROXYTYPE && typeB == BOX_SHAPE_PROXYTYPE) {
    return SphereTouchesBox(static_cast<const btSphereShape&>(a), poseA, static_cast<const btBoxShape&>(b), poseB);
  }
  if (typeA == BOX_SHAPE_PROXYTYPE && typeB == SPHERE_SHAPE_PROXYTYPE) {
    return SphereTouchesBox(static_cast<const btSphereShape&>(b), poseB, static_cast<const btBoxShape&>(a), poseA);
  }
  // GJK between the shapes' cores: overlapping cores, or cores closer than the two margins.
  btGjkEpaSolver2::sResults results;
  if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseB.getOrigin() - poseA.getOrigin(), results)) {
    return results.status == btGjkEpaSolver2::sResults::Penetrating;
  }
  return results.distance <= a.getMargin() + b.getMargin();
}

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
