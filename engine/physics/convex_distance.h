#pragma once

#include <btBulletCollisionCommon.h>

namespace engine::physics_detail {

struct ConvexContact {
  float distance = 0;   // negative while the shapes overlap
  btVector3 normalOnB;  // from shape B towards shape A
  btVector3 pointOnB;
};

// Closest points of two convex shapes (GJK, with EPA for overlaps). Allocates nothing.
bool ConvexDistance(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB,
                    ConvexContact& contact);

// Whether two convex shapes touch or overlap: exact for spheres, boxes and capsules against boxes,
// GJK otherwise.
// Much cheaper than ConvexDistance for deep overlaps.
bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB);

}  // namespace engine::physics_detail
