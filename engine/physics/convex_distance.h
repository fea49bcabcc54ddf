#pragma once

#include <btBulletCollisionCommon.h>

namespace engine::physics_detail {

struct ConvexContact {
  float distance = 0;     // negative while the shapes overlap
  btVector3 normalOnB;    // from shape B towards shape A
  btVector3 pointOnB;
};

// Closest points of two convex shapes (GJK, with EPA for overlaps). Allocates nothing.
bool ConvexDistance(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                    const btTransform& poseB, ConvexContact& contact);

}  // namespace engine::physics_detail
