/*
 * Checks the quick overlap test against the closest-point search on thousands of random pose
 * pairs. Agrees compares the two answers for one pair, and the test counts the mismatches over
 * box-box and box-capsule pairs, with a second count showing that the poses give both outcomes.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/physics/convex_distance.h"

namespace engine::physics_detail {
namespace {

btTransform RandomPose(std::mt19937& random, float spread) {
  std::uniform_real_distribution<float> place(-spread, spread);
  std::uniform_real_distribution<float> turn(-1, 1);
  // The last part lies between 0.5 and 2.5, so the quaternion can't have zero length and
  // normalizing is defined.
  btQuaternion rotation(turn(random), turn(random), turn(random), turn(random) + 1.5f);
  rotation.normalize();
  return btTransform(rotation, btVector3(place(random), place(random), place(random)));
}

// The quick tests answer as the closest-point search does, away from a hair's breadth of contact.
bool Agrees(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
  ConvexContact contact;
  const bool found = ConvexDistance(a, poseA, b, poseB, contact);
  // A search that finds no closest points is read as an overlap, with -1 well past the 0.05 band
  // skipped below.
  const float distance = found ? contact.distance : -1;
  if (std::abs(distance) < 0.05f) return true;
  return ConvexOverlap(a, poseA, b, poseB) == (distance < 0);
}

TEST(ConvexOverlapTest, BoxesAndCapsulesAgreeWithTheClosestPoints) {
  std::mt19937 random(7);
  btBoxShape brick(btVector3(0.6f, 0.25f, 0.15f));
  btBoxShape slab(btVector3(1.2f, 0.1f, 0.9f));
  btCapsuleShape walker(0.3f, 1.2f);
  int disagreements = 0;
  int overlaps = 0;
  for (int i = 0; i < 3000; ++i) {
    const btTransform poseA = RandomPose(random, 1.5f);
    const btTransform poseB = RandomPose(random, 1.5f);
    overlaps += ConvexOverlap(brick, poseA, slab, poseB) ? 1 : 0;
    disagreements += Agrees(brick, poseA, slab, poseB) ? 0 : 1;
    disagreements += Agrees(walker, poseA, brick, poseB) ? 0 : 1;
    disagreements += Agrees(slab, poseA, walker, poseB) ? 0 : 1;
  }
  EXPECT_EQ(disagreements, 0);
  EXPECT_GT(overlaps, 300) << "the poses cover both answers";
  EXPECT_LT(overlaps, 2700);
}

}  // namespace
}  // namespace engine::physics_detail
