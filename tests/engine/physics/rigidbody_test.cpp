#include <gmock/gmock.h>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, BoxDroppedOnGroundComesToRest) {
  Ground();
  BoxCollider& box = Box("Crate", {0, 3, 0});
  auto& body = box.gameObject().AddComponent<Rigidbody>();
  Steps(10);
  EXPECT_LT(box.transform().position().y, 3.0f) << "it falls";
  // The 2.5 m drop takes about 0.7 s, so 200 steps, or 4 s, leave time to settle.
  Steps(190);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(glm::length(body.velocity()), 0.0f, 0.05f);
}

// Friction 0.6 on both sides holds as 0.6 (the mean), not as their product: a box pushed off at
// 3 m/s stops after v^2 / (2 mu g) = 0.76 m rather than sliding on for 1.27 m.
TEST_F(RigidbodyTest, ASlidingBoxStopsWhereAFrictionOfSixTenthsStopsIt) {
  Ground();
  BoxCollider& box = Box("Crate", {0, 0.5f, 0});
  auto& body = box.gameObject().AddComponent<Rigidbody>();
  // Lets the crate settle on the ground first, so that friction acts from the moment it is pushed
  // and start is its resting place.
  Steps(10);
  const float start = box.transform().position().x;
  body.SetVelocity({3, 0, 0});
  // Stopping from 3 m/s takes 3 / (0.6 * 9.81) = 0.51 s, about 26 steps.
  Steps(100);
  constexpr float kStoppingDistance = 3 * 3 / (2 * 0.6f * 9.81f);
  EXPECT_NEAR(box.transform().position().x - start, kStoppingDistance, 0.1f);
  EXPECT_NEAR(glm::length(body.velocity()), 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, WithoutGravityABodyFloats) {
  BoxCollider& box = Box("Balloon", {0, 3, 0});
  box.gameObject().AddComponent<Rigidbody>().SetUseGravity(false);
  Steps(50);
  EXPECT_FLOAT_EQ(box.transform().position().y, 3.0f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  Ground();
  BoxCollider& pusher = Box("Pusher", {-2, 0.5f, 0});
  auto& pusherBody = pusher.gameObject().AddComponent<Rigidbody>();
  pusherBody.SetIsKinematic(true);
  BoxCollider& crate = Box("Crate", {0, 0.5f, 0});
  crate.gameObject().AddComponent<Rigidbody>();
  Steps(5);
  EXPECT_FLOAT_EQ(pusher.transform().position().y, 0.5f) << "gravity does not move a kinematic body";
  // The pusher covers 40 * 0.05 = 2 units. Its front face closes the gap of 1 in 20 frames and
  // ends at x = 0.5, so the crate has to be pushed to about x = 1.
  for (int i = 0; i < 40; ++i) {
    pusher.transform().Translate({0.05f, 0, 0});
    Steps(1);
  }
  EXPECT_GT(crate.transform().position().x, 0.5f);
  EXPECT_NEAR(pusher.transform().position().x, 0.0f, 1e-4f);
}

struct ForceCase {
  friend void PrintTo(const ForceCase& c, std::ostream* out) {
    *out << "mode " << static_cast<int>(c.mode) << ", mass " << c.mass;
  }
  ForceMode mode;
  float mass;
  glm::vec3 push;
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityByTwoAfterOneStep) {
  const ForceCase& c = GetParam();
  BoxCollider& box = Box("Puck", {0, 5, 0});
  auto& body = box.gameObject().AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.SetMass(c.mass);
  body.AddForce(c.push, c.mode);
  Steps(1);
  EXPECT_NEAR(body.velocity().x, 2.0f, 1e-3f);
  Steps(1);
  EXPECT_NEAR(body.velocity().x, 2.0f, 1e-3f) << "a force lasts one step";
}

// Each row gives a speed of 2: a force by push * 0.02 / mass, an acceleration by push * 0.02, an
// impulse by push / mass, and a velocity change as it stands.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 1, {100, 0, 0}},
                                           ForceCase{ForceMode::Force, 2, {200, 0, 0}},
                                           ForceCase{ForceMode::Acceleration, 2, {100, 0, 0}},
                                           ForceCase{ForceMode::Impulse, 2, {4, 0, 0}},
                                           ForceCase{ForceMode::VelocityChange, 2, {2, 0, 0}}));

// A frozen piece of a building, knocked off the way the demolition does it.
class ExplosionTest : public PhysicsTest {
 protected:
  Rigidbody& Piece(glm::vec3 position) {
    BoxCollider& box = Box("Piece", position, glm::vec3(1), kDestructibleLayer);
    auto& body = box.gameObject().AddComponent<Rigidbody>();
    body.SetMass(1);
    body.SetIsKinematic(true);
    return body;
  }
  static constexpr int kDestructibleLayer = 10;
  // As the demolition does it: made dynamic, moved off the destructible layer, pushed.
  static void Blast(Rigidbody& piece, glm::vec3 centre, float radius) {
    // Has to come before the push, since a kinematic body takes no explosion force.
    piece.SetIsKinematic(false);
    piece.gameObject().SetLayer(0);
    piece.AddExplosionForce(400, centre, radius);
  }
};

struct BlastCase {
  friend void PrintTo(const BlastCase& c, std::ostream* out) {
    *out << "centre (" << c.centre.x << ", " << c.centre.y << ", " << c.centre.z << ")";
  }
  glm::vec3 centre;
  float expectedSpeed;  // away from the centre, after one step
};

class ExplosionFalloffTest : public ExplosionTest, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(ExplosionFalloffTest, SpeedFallsLinearlyWithTheDistanceToTheNearestPoint) {
  Rigidbody& piece = Piece({0, 10, 0});
  Blast(piece, GetParam().centre, 5);
  Steps(1);
  // Gravity acts on y during the same step, so the vertical part is left out.
  const glm::vec3 horizontal(piece.velocity().x, 0, piece.velocity().z);
  EXPECT_NEAR(glm::length(horizontal), GetParam().expectedSpeed, 0.05f);
  EXPECT_LE(glm::length(horizontal), 8.0f + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Distances, ExplosionFalloffTest,
                         ::testing::Values(BlastCase{{-0.4f, 10, 0}, 8.0f},         // inside the piece
                                           BlastCase{{-1.5f, 10, 0}, 8.0f * 0.8f},  // 1 from its face
                                           BlastCase{{0, 10, 4.5f}, 8.0f * 0.2f},   // 4 from its face
                                           BlastCase{{6.5f, 10, 0}, 0.0f}));        // beyond the radius

TEST_F(ExplosionTest, KnockedPieceFliesOffTumblesAndFalls) {
  Rigidbody& piece = Piece({2, 3, 0});
  // The nearest point is (1.5, 2.6, 0), 0.4 below the piece's centre, so the push along x also
  // turns it.
  Blast(piece, {0, 2.6f, 0}, 5);
  Steps(1);
  EXPECT_GT(piece.velocity().x, 0.0f) << "away from the centre";
  EXPECT_GT(glm::length(piece.angularVelocity()), 0.0f) << "pushed at its nearest point, below its centre";
  const float startY = piece.transform().position().y;
  Steps(25);
  EXPECT_LT(piece.transform().position().y, startY);
  EXPECT_GT(piece.transform().position().x, 2.5f);
}

TEST_F(ExplosionTest, PiecesOutsideTheRadiusOrStillKinematicStay) {
  Rigidbody& far = Piece({10, 0.5f, 0});
  Rigidbody& frozen = Piece({1, 0.5f, 0});
  Ground();
  far.SetIsKinematic(false);
  far.AddExplosionForce(400, {0, 0.5f, 0}, 5);
  // This piece is well within the radius, its face 0.5 from the centre, and stays because it is
  // still kinematic; far is dynamic but 9.5 away.
  frozen.AddExplosionForce(400, {0, 0.5f, 0}, 5);
  Steps(10);
  EXPECT_NEAR(far.transform().position().x, 10.0f, 1e-3f);
  EXPECT_FLOAT_EQ(frozen.transform().position().x, 1.0f);
}

TEST_F(RigidbodyTest, IgnoredLayerPairsPassThroughEachOther) {
  world.IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(world.GetIgnoreLayerCollision(9, 8));
  EXPECT_EQ(world.CollisionMaskOf(8) & LayerBit(9), 0u);
  Ground(9);
  BoxCollider& ghost = Box("Ghost", {0, 2, 0}, glm::vec3(1), 8);
  ghost.gameObject().AddComponent<Rigidbody>();
  BoxCollider& crate = Box("Crate", {3, 2, 0}, glm::vec3(1), 0);
  crate.gameObject().AddComponent<Rigidbody>();
  Steps(100);
  // Free fall for 2 s covers almost 20 units, so the ghost is far below the floor that stops the
  // crate.
  EXPECT_LT(ghost.transform().position().y, -5.0f);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
}

TEST_F(RigidbodyTest, MovingToAnIgnoredLayerTakesEffectAtTheNextStep) {
  world.IgnoreLayerCollision(8, 9);
  Ground(9);
  BoxCollider& crate = Box("Crate", {0, 0.5f, 0});
  crate.gameObject().AddComponent<Rigidbody>();
  Steps(20);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
  crate.gameObject().SetLayer(8);
  // The contact with the ground already exists here, so the layer change must end it and not just
  // prevent new ones.
  Steps(50);
  EXPECT_LT(crate.transform().position().y, -1.0f);
}

TEST_F(RigidbodyTest, ScaledObjectScalesItsCollider) {
  Ground();
  BoxCollider& crate = Box("Crate", {0, 3, 0});
  crate.transform().SetLocalScale({2, 2, 2});
  crate.gameObject().AddComponent<Rigidbody>();
  Steps(150);
  // The unit box doubles to a side of 2, so it rests with its centre 1 above the ground.
  EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.05f);
}

TEST_F(RigidbodyTest, DisabledColliderLetsItsBodyDropOutOfTheWorld) {
  Ground();
  BoxCollider& crate = Box("Crate", {0, 0.5f, 0});
  auto& body = crate.gameObject().AddComponent<Rigidbody>();
  Steps(5);
  crate.SetEnabled(false);
  EXPECT_EQ(body.collider(), nullptr);
  const glm::vec3 resting = crate.transform().position();
  Steps(20);
  EXPECT_EQ(crate.transform().position(), resting) << "a body without collider takes part in nothing";
  crate.SetEnabled(true);
  // Enabling the collider again joins it back to the body without any call on the body.
  EXPECT_EQ(body.collider(), &crate);
}

}  // namespace
}  // namespace engine::testing
