#include <gmock/gmock.h>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

class SleepTest : public PhysicsTest {
 protected:
  Rigidbody& Crate(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1)) {
    return Box(name, position, size).gameObject().AddComponent<Rigidbody>();
  }
};

TEST_F(SleepTest, CrateAtRestSleepsWithinASecond) {
  Ground();
  Rigidbody& crate = Crate("Crate", {0, 0.5f, 0});
  Steps(50);
  EXPECT_TRUE(crate.IsSleeping());
}

// A pile whose neighbour rocks on: bodies that merely come near one another (their bounds
// overlap) do not keep each other awake.
TEST_F(SleepTest, CrateRestingNearAMovingOneSleeps) {
  Ground();
  Rigidbody& resting = Crate("Resting", {0, 0.5f, 0});
  Rigidbody& sliding = Crate("Sliding", {1.05f, 0.5f, 0}, {1, 1, 1});
  sliding.SetUseGravity(false);
  for (int i = 0; i < 50; ++i) {
    sliding.SetVelocity({0, 0, 1.5f});
    sliding.SetAngularVelocity({0, 0, 0});
    Steps(1);
    if (sliding.transform().position().z > 1.4f) sliding.transform().SetPosition({1.05f, 0.5f, -1.4f});
  }
  EXPECT_TRUE(resting.IsSleeping());
  EXPECT_FALSE(sliding.IsSleeping());
}

TEST_F(SleepTest, MovingCrateWakesTheSleepingOneItHits) {
  Ground();
  Rigidbody& sleeper = Crate("Sleeper", {0, 0.5f, 0});
  Steps(50);
  ASSERT_TRUE(sleeper.IsSleeping());
  Rigidbody& ram = Crate("Ram", {-3, 0.5f, 0});
  ram.SetVelocity({8, 0, 0});
  Steps(30);
  EXPECT_GT(sleeper.transform().position().x, 0.3f) << "pushed along";
}

// Forces act once per step on every body, however the world groups the bodies that touch or
// merely come near one another (a field of crates a few centimetres apart).
TEST_F(SleepTest, PushActsOnceOnEveryCrateOfAField) {
  std::vector<Rigidbody*> field;
  for (int i = 0; i < 400; ++i) {
    Rigidbody& crate = Crate("Crate", {(i % 20) * 1.03f, 5, (i / 20) * 1.03f});
    crate.SetUseGravity(false);
    field.push_back(&crate);
  }
  Steps(1);
  for (Rigidbody* crate : field) crate->AddForce({0, 100, 0});
  Steps(1);
  int wrong = 0;
  for (Rigidbody* crate : field) wrong += std::abs(crate->velocity().y - 2.0f) > 1e-3f ? 1 : 0;
  EXPECT_EQ(wrong, 0) << "of " << field.size() << " crates, each pushed to 2 units per second";
}

}  // namespace
}  // namespace engine::testing
