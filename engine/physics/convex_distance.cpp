#include "engine/physics/convex_distance.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine::physics_detail {
namespace {

// Receives the detector's contact by callback; found tells a reported contact from the default
// values.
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
  // Bullet stores box half extents shrunk by the collision margin, so the full size needs the
  // margin added back.
  const btVector3& half = box.getHalfExtentsWithMargin();
  const btVector3 clamped(btClamped(local.x(), -half.x(), half.x()), btClamped(local.y(), -half.y(), half.y()),
                          btClamped(local.z(), -half.z(), half.z()));
  // A centre inside the box clamps to itself, giving distance zero and a touch. Comparing squares
  // avoids a root.
  return clamped.distance2(local) <= sphere.getRadius() * sphere.getRadius();
}

// Separating axes of two boxes: their six face normals and the nine cross products of edges.
bool BoxesOverlap(const btBoxShape& a, const btTransform& poseA, const btBoxShape& b, const btTransform& poseB) {
  const btVector3& halfA = a.getHalfExtentsWithMargin();
  const btVector3& halfB = b.getHalfExtentsWithMargin();
  const btMatrix3x3& axesA = poseA.getBasis();
  const btMatrix3x3& axesB = poseB.getBasis();
  // B's axes and centre in A's frame.
  const btMatrix3x3 turn = axesA.transposeTimes(axesB);
  // A vector times a matrix in Bullet multiplies by the transpose, which for a rotation is the
  // inverse.
  const btVector3 offset = (poseB.getOrigin() - poseA.getOrigin()) * axesA;
  btMatrix3x3 reach;
  for (int i = 0; i < 3; ++i) {
    // The cross product of nearly parallel edges is almost zero, so both sides of the last test
    // shrink to rounding noise that could look like a gap. The small addition tips such cases
    // towards overlap.
    for (int k = 0; k < 3; ++k) reach[i][k] = btFabs(turn[i][k]) + 1e-6f;  // parallel edges stay sound
  }
  // A's face normals: the boxes are apart if the centre offset exceeds both half widths along one
  // axis. Unrotated unit cubes 1.2 apart in x give 1.2 > 0.5 + 0.5, so they are separated.
  for (int i = 0; i < 3; ++i) {
    if (btFabs(offset[i]) > halfA[i] + halfB.dot(reach[i])) return false;
  }
  // B's face normals: column k of turn is B's axis k in A's frame, so the offset is projected onto
  // it.
  for (int k = 0; k < 3; ++k) {
    const btScalar along = offset.x() * turn[0][k] + offset.y() * turn[1][k] + offset.z() * turn[2][k];
    const btScalar spanA = halfA.x() * reach[0][k] + halfA.y() * reach[1][k] + halfA.z() * reach[2][k];
    if (btFabs(along) > spanA + halfB[k]) return false;
  }
  // Cross products of A's edge i and B's edge k. Those two edges have no extent along their own
  // product, so only the other two of each box add to the spans. The axis is not normalised, as
  // its length scales both sides alike.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int k = 0; k < 3; ++k) {
      const int k1 = (k + 1) % 3;
      const int k2 = (k + 2) % 3;
      const btScalar along = btFabs(offset[i2] * turn[i1][k] - offset[i1] * turn[i2][k]);
      const btScalar spanA = halfA[i1] * reach[i2][k] + halfA[i2] * reach[i1][k];
      const btScalar spanB = halfB[k1] * reach[i][k2] + halfB[k2] * reach[i][k1];
      if (along > spanA + spanB) return false;
    }
  }
  return true;
}

btScalar DistanceToBox(const btVector3& local, const btVector3& half) {
  const btVector3 clamped(btClamped(local.x(), -half.x(), half.x()), btClamped(local.y(), -half.y(), half.y()),
                          btClamped(local.z(), -half.z(), half.z()));
  return clamped.distance(local);
}

// The capsule's axis comes within its radius of the box. The distance from a point running
// along a line to a box is convex, so a golden-section search finds its least value.
bool CapsuleTouchesBox(const btCapsuleShape& capsule, const btTransform& capsulePose, const btBoxShape& box,
                       const btTransform& boxPose) {
  // Bullet's half height runs from the middle to a cap centre, so from and to are the cap centres
  // in the box's frame.
  const btVector3 axis = capsulePose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
  const btVector3 from = boxPose.invXform(capsulePose.getOrigin() - axis);
  const btVector3 to = boxPose.invXform(capsulePose.getOrigin() + axis);
  const btVector3& half = box.getHalfExtentsWithMargin();
  const btScalar radius = capsule.getRadius();
  auto distanceAt = [&](btScalar t) { return DistanceToBox(from.lerp(to, t), half); };
  constexpr btScalar kGolden = 0.6180340f;
  btScalar low = 0;
  btScalar high = 1;
  btScalar left = high - kGolden;
  btScalar right = kGolden;
  btScalar atLeft = distanceAt(left);
  btScalar atRight = distanceAt(right);
  // Each pass keeps one probe and measures one new point: from probes 0.382 and 0.618, a smaller
  // left value moves the interval to 0 to 0.618 with probes 0.236 and 0.382. A probe within the
  // radius already proves a touch and ends the loop. After 24 passes the interval is about 0.00001
  // of the axis.
  for (int i = 0; i < 24 && atLeft > radius && atRight > radius; ++i) {
    if (atLeft < atRight) {
      high = right;
      right = left;
      atRight = atLeft;
      left = high - kGolden * (high - low);
      atLeft = distanceAt(left);
    } else {
      low = left;
      left = right;
      atLeft = atRight;
      right = low + kGolden * (high - low);
      atRight = distanceAt(right);
    }
  }
  // The probes only approach the ends of the axis, so both ends are measured as well.
  return btMin(btMin(atLeft, atRight), btMin(distanceAt(0), distanceAt(1))) <= radius;
}

}  // namespace

bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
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
  if (typeA == BOX_SHAPE_PROXYTYPE && typeB == BOX_SHAPE_PROXYTYPE) {
    return BoxesOverlap(static_cast<const btBoxShape&>(a), poseA, static_cast<const btBoxShape&>(b), poseB);
  }
  if (typeA == CAPSULE_SHAPE_PROXYTYPE && typeB == BOX_SHAPE_PROXYTYPE) {
    return CapsuleTouchesBox(static_cast<const btCapsuleShape&>(a), poseA, static_cast<const btBoxShape&>(b), poseB);
  }
  if (typeA == BOX_SHAPE_PROXYTYPE && typeB == CAPSULE_SHAPE_PROXYTYPE) {
    return CapsuleTouchesBox(static_cast<const btCapsuleShape&>(b), poseB, static_cast<const btBoxShape&>(a), poseA);
  }
  // GJK between the shapes' cores: overlapping cores, or cores closer than the two margins.
  btGjkEpaSolver2::sResults results;
  if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseB.getOrigin() - poseA.getOrigin(), results)) {
    return results.status == btGjkEpaSolver2::sResults::Penetrating;
  }
  return results.distance <= a.getMargin() + b.getMargin();
}

bool ConvexDistance(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB,
                    ConvexContact& contact) {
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
