#include <gtest/gtest.h>

#include "engine/physics/dynamics_world.h"

namespace engine::physics_detail {
namespace {

// The kept power follows each change of damping or step, back and forth, as Bullet works it out.
TEST(DampingFactorTest, MatchesBulletsPowerAfterEachChange) {
  struct Case {
    btScalar damping;
    btScalar timeStep;
  };
  const Case cases[] = {{0.05f, 0.02f}, {0.05f, 0.02f}, {0, 0.02f},     {0.05f, 0.02f},
                        {0.05f, 0.01f}, {0.5f, 0.01f},  {0.05f, 0.02f}, {1, 0.02f}};
  DampingFactor factor;
  for (const Case& c : cases) {
    EXPECT_EQ(factor.Of(c.damping, c.timeStep), btPow(btScalar(1) - c.damping, c.timeStep))
        << "damping " << c.damping << ", step " << c.timeStep;
  }
}

}  // namespace
}  // namespace engine::physics_detail
