#include <gmock/gmock.h>

#include <array>

#include "engine/math/rotation.h"
#include "engine/motor/kinematic_character_motor.h"
#include "engine/physics/capsule_collider.h"
#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Walks at `speed` along the input on stable ground, falls under gravity otherwise.
class WalkController final : public Component, public ICharacterController {
 public:
  void UpdateRotation(glm::quat&, float) override { Note("UpdateRotation"); }
  void UpdateVelocity(glm::vec3& velocity, float deltaTime) override {
    Note("UpdateVelocity");
    const auto& ground = motor->groundingStatus();
    // Ground velocity is set afresh, so zero input stops the character at once. In the air this
    // method just adds gravity: it leaves sideways speed as it was, and input has no effect.
    if (ground.isStableOnGround) {
      velocity = motor->GetDirectionTangentToSurface(input, ground.groundNormal) * glm::length(input) * speed;
    } else {
      velocity += glm::vec3(0, -30, 0) * deltaTime;
    }
  }
  void BeforeCharacterUpdate(float) override { Note("BeforeCharacterUpdate"); }
  void PostGroundingUpdate(float) override { Note("PostGroundingUpdate"); }
  void AfterCharacterUpdate(float) override { Note("AfterCharacterUpdate"); }
  // A null ignored matches no collider, so everything is accepted by default.
  bool IsColliderValidForCollisions(Collider& collider) override { return &collider != ignored; }
  void OnGroundHit(Collider&, glm::vec3, glm::vec3, HitStabilityReport&) override {}
  void OnMovementHit(Collider&, glm::vec3, glm::vec3, HitStabilityReport&) override { ++movementHits; }
  void ProcessHitStabilityReport(Collider&, glm::vec3, glm::vec3, glm::vec3, glm::quat,
                                 HitStabilityReport& report) override {
    if (nothingIsStable) report.isStable = false;
  }
  void OnDiscreteCollisionDetected(Collider&) override { ++overlapsResolved; }

  KinematicCharacterMotor* motor = nullptr;
  bool nothingIsStable = false;
  int overlapsResolved = 0;
  glm::vec3 input{0};
  float speed = 5;
  Collider* ignored = nullptr;
  int movementHits = 0;
  std::vector<std::string> calls;

 private:
  void Note(const char* call) {
    // Five is one step's worth, as five callbacks note themselves. Later steps add nothing, and a
    // callback asked twice in the first step would show up as a wrong list.
    if (calls.size() < 5) calls.emplace_back(call);
  }
};

class MotorTest : public PhysicsTest {
 protected:
  // The controller needs its motor pointer before the first step, because UpdateVelocity reads the
  // grounding through it. Interpolation is off so that the transform shows the stepped pose
  // exactly.
  MotorTest() : character(scene().CreateObject("Player")) {
    Ground();
    motor = &character.AddComponent<KinematicCharacterMotor>();
    controller = &character.AddComponent<WalkController>();
    controller->motor = motor;
    motor->SetCharacterController(controller);
    motor->SetInterpolate(false);
  }
  glm::vec3 position() const { return motor->transientPosition(); }

  // A plate rising at `degrees` along +z whose walkable face starts on the ground at z = 3.
  BoxCollider& Ramp(float degrees) {
    const float t = glm::radians(degrees);
    const glm::vec3 normal(0, std::cos(t), -std::sin(t));
    const glm::vec3 along(0, std::sin(t), std::cos(t));
    // Starts at the foot of the face, goes half the plate's length up the slope and half its
    // thickness below the face, which gives the box's centre. At 30 degrees that is about (0,
    // 2.41, 7.38).
    BoxCollider& ramp = Box("Ramp", glm::vec3(0, 0, 3) - 0.1f * normal + 5.0f * along, {10, 0.2f, 10});
    ramp.transform().SetRotation(AngleAxis(-degrees, {1, 0, 0}));
    return ramp;
  }

  GameObject& character;
  KinematicCharacterMotor* motor;
  WalkController* controller;
};

TEST_F(MotorTest, AsksItsCallbacksOncePerStepInOrder) {
  Steps(1);
  EXPECT_THAT(controller->calls, ElementsAre("BeforeCharacterUpdate", "PostGroundingUpdate", "UpdateRotation",
                                             "UpdateVelocity", "AfterCharacterUpdate"));
  EXPECT_TRUE(motor->groundingStatus().isStableOnGround);
  EXPECT_EQ(motor->groundingStatus().groundCollider.Get()->gameObject().name(), "Ground");
}

TEST_F(MotorTest, WalksAtTheCommandedSpeedOnFlatGround) {
  controller->input = {0, 0, 1};
  Steps(50);
  EXPECT_NEAR(position().z, 5.0f, 0.12f);
  EXPECT_NEAR(position().y, 0.0f, 0.02f);
  EXPECT_TRUE(motor->groundingStatus().isStableOnGround);
  EXPECT_EQ(character.transform().position(), position()) << "without interpolation the transform shows the pose";
  EXPECT_NEAR(motor->capsule().transform().position().z, 5.0f, 0.12f);
}

TEST_F(MotorTest, SlidesAlongAWall) {
  Box("Wall", {2, 1, 0}, {1, 2, 40});
  controller->input = glm::normalize(glm::vec3(1, 0, 1));
  Steps(50);
  EXPECT_NEAR(position().x, 1.0f, 0.03f) << "wall face at 1.5 minus the radius";
  // The wall takes the x part; 5 * 0.707 = 3.5 per second is left along z.
  EXPECT_GT(position().z, 3.0f) << "keeps its speed along the wall";
  EXPECT_NEAR(motor->baseVelocity().x, 0.0f, 1e-3f);
  EXPECT_GT(controller->movementHits, 0);
}

struct SlopeCase {
  friend void PrintTo(const SlopeCase& c, std::ostream* out) {
    *out << c.degrees << " degrees" << (c.climbs ? ", climbed" : ", blocks");
  }
  float degrees;
  bool climbs;
};

class MotorSlopeTest : public MotorTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(MotorSlopeTest, ClimbsWalkableSlopesAndIsStoppedBySteepOnes) {
  Ramp(GetParam().degrees);
  controller->input = {0, 0, 1};
  bool alwaysGrounded = true;
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    // Collects over the whole walk, so one step off stable ground anywhere fails the climbing
    // cases.
    alwaysGrounded &= motor->groundingStatus().isStableOnGround;
  }
  if (GetParam().climbs) {
    EXPECT_TRUE(alwaysGrounded);
    EXPECT_GT(position().y, 1.0f);
    // The capsule's round bottom rests on the face a little above the point below its axis.
    const float t = glm::radians(GetParam().degrees);
    // The first term is the face's height at this z. The second is how far a ball of radius 0.5
    // lifts above it: 0.5 * (1 / cos 30 - 1) is about 0.077 at 30 degrees.
    EXPECT_NEAR(position().y, (position().z - 3) * std::tan(t) + 0.5f * (1 / std::cos(t) - 1), 0.03f);
  } else {
    EXPECT_LT(position().y, 0.3f);
    EXPECT_LT(position().z, 3.0f);
  }
}

// The two sides of the default limit: 50 degrees is still walked up, 70 is not. At 90 the plate is
// an upright wall at z = 3.
INSTANTIATE_TEST_SUITE_P(Angles, MotorSlopeTest,
                         ::testing::Values(SlopeCase{15, true}, SlopeCase{30, true}, SlopeCase{50, true},
                                           SlopeCase{70, false}, SlopeCase{90, false}));

struct StepCase {
  friend void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.height << " high" << (c.climbs ? ", climbed" : ", blocks");
  }
  float height;
  bool climbs;
};

class MotorStepTest : public MotorTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(MotorStepTest, StepsOntoLowObstaclesOnly) {
  const float height = GetParam().height;
  // Centred at half its height, so the step stands on the ground. Its front is at 4 - 2 = 2, where
  // a blocked capsule of radius 0.5 stops at z = 1.5.
  Box("Step", {0, height * 0.5f, 4}, {4, height, 4});
  controller->input = {0, 0, 1};
  Steps(50);
  if (GetParam().climbs) {
    EXPECT_NEAR(position().y, height, 0.03f);
    EXPECT_GT(position().z, 3.0f);
  } else {
    EXPECT_NEAR(position().y, 0.0f, 0.03f);
    EXPECT_NEAR(position().z, 1.5f, 0.03f);
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, MotorStepTest,
                         ::testing::Values(StepCase{0.2f, true}, StepCase{0.45f, true}, StepCase{0.6f, false},
                                           StepCase{1.5f, false}));

TEST_F(MotorTest, StepHeightZeroNeverSteps) {
  // A 0.4 step is below the 0.45 that the default climbs, so it is this setting that blocks it.
  motor->SetMaxStepHeight(0);
  Box("Step", {0, 0.2f, 4}, {4, 0.4f, 4});
  controller->input = {0, 0, 1};
  Steps(50);
  EXPECT_LT(position().y, 0.03f);
}

TEST_F(MotorTest, WalksOffALedgeAndFalls) {
  motor->SetPosition({0, 3, 0});
  // Its top is at 2.5 + 0.5 = 3, level with the feet, and its edge is at x = 2, about 20 steps
  // away.
  Box("Platform", {0, 2.5f, 0}, {4, 1, 4});
  Steps(1);
  ASSERT_TRUE(motor->groundingStatus().isStableOnGround);
  controller->input = {1, 0, 0};
  Steps(40);
  EXPECT_FALSE(motor->groundingStatus().foundAnyGround);
  EXPECT_LT(position().y, 2.5f);
  Steps(50);
  EXPECT_NEAR(position().y, 0.0f, 0.03f) << "lands on the ground below";
  EXPECT_TRUE(motor->groundingStatus().isStableOnGround);
}

TEST_F(MotorTest, TeleportShowsTheNewPoseAtOnce) {
  motor->SetInterpolate(true);
  controller->input = {0, 0, 1};
  Steps(5);
  motor->SetPositionAndRotation({10, 0, 10}, AngleAxis(90, {0, 1, 0}));
  EXPECT_EQ(character.transform().position(), glm::vec3(10, 0, 10));
  EXPECT_EQ(motor->transientPosition(), glm::vec3(10, 0, 10));
  controller->input = {0, 0, 0};
  Frames(1, 0.01f);  // no fixed step: the interpolation must not drag it back
  EXPECT_EQ(character.transform().position(), glm::vec3(10, 0, 10));
  // A quarter turn about y takes +z to +x.
  EXPECT_NEAR(motor->characterForward().x, 1.0f, 1e-5f);
}

TEST_F(MotorTest, InterpolatesTheTransformBetweenSteps) {
  motor->SetInterpolate(true);
  controller->input = {0, 0, 1};
  Steps(10);
  Frames(1, 1.0f);     // a hitch: only a third of a second is caught up, 0.0133 s is left over
  Frames(1, 0.0067f);  // one more step, nothing left over
  const float before = motor->transientPosition().z;
  Frames(1, 0.03f);  // one step and half a step's worth left over
  const float after = motor->transientPosition().z;
  EXPECT_NEAR(character.transform().position().z, (before + after) * 0.5f, 0.01f);
}

TEST_F(MotorTest, TransformMovedByOtherCodeIsTakenAsATeleport) {
  motor->SetInterpolate(true);
  controller->input = {0, 0, 1};
  Steps(5);
  // Writes the transform behind the motor's back; the motor has to adopt the pose rather than
  // overwrite it.
  character.transform().SetPosition({-3, 0, 0});
  Frames(1, 0.01f);
  EXPECT_EQ(character.transform().position(), glm::vec3(-3, 0, 0)) << "not dragged back by the interpolation";
  motor->SetCharacterController(nullptr);
  character.transform().SetPosition({-6, 0, 0});
  Steps(3);
  EXPECT_EQ(character.transform().position(), glm::vec3(-6, 0, 0)) << "a motor without callbacks stays put";
  EXPECT_EQ(motor->transientPosition(), glm::vec3(-6, 0, 0));
}

TEST_F(MotorTest, ForcedUngroundingSkipsGroundProbing) {
  Steps(1);
  // 0.1 s is five steps of 0.02, so the loop covers the whole time; afterwards probing finds the
  // ground again.
  motor->ForceUnground(0.1f);
  for (int i = 0; i < 5; ++i) {
    Steps(1);
    EXPECT_FALSE(motor->groundingStatus().foundAnyGround) << "step " << i;
  }
  Steps(3);
  EXPECT_TRUE(motor->groundingStatus().isStableOnGround);
}

TEST_F(MotorTest, PassesThroughRejectedCollidersAndTriggers) {
  BoxCollider& rejected = Box("Rejected", {0, 1, 2}, {4, 2, 0.5f});
  // Both boxes reach across the path from x = -2 to 2, so getting past z = 4.25 means going
  // through them.
  Box("Zone", {0, 1, 4}, {4, 2, 0.5f}).SetIsTrigger(true);
  controller->ignored = &rejected;
  controller->input = {0, 0, 1};
  Steps(50);
  EXPECT_GT(position().z, 4.5f);
}

TEST_F(MotorTest, OnlyCollidesWithItsCollidableLayers) {
  Box("Fence", {0, 1, 2}, {4, 2, 0.5f}, 11);
  motor->SetCollidableLayers(kAllLayers & ~LayerBit(11));
  controller->input = {0, 0, 1};
  Steps(50);
  EXPECT_GT(position().z, 4.5f);
}

// A motor built before the engine has its physics world keeps the layers it was given.
class MotorBeforeTheWorldTest : public EngineTest {};

TEST_F(MotorBeforeTheWorldTest, KeepsTheCollidableLayersItWasGiven) {
  GameObject& character = scene().CreateObject("Player");
  auto& motor = character.AddComponent<KinematicCharacterMotor>();
  auto& controller = character.AddComponent<WalkController>();
  controller.motor = &motor;
  motor.SetCharacterController(&controller);
  motor.SetInterpolate(false);
  motor.SetCollidableLayers(kAllLayers & ~LayerBit(11));

  // Added after the motor exists, which is the order under test: the motor meets the world late
  // and must still keep the mask set above.
  engine.AddSystem(std::make_unique<PhysicsWorld>());
  BoxCollider& ground = scene().CreateObject("Ground").AddComponent<BoxCollider>();
  ground.transform().SetPosition({0, -0.5f, 0});
  ground.SetSize({40, 1, 40});
  GameObject& fence = scene().CreateObject("Fence");
  fence.SetLayer(11);
  fence.transform().SetPosition({0, 1, 2});
  fence.AddComponent<BoxCollider>().SetSize({4, 2, 0.5f});

  controller.input = {0, 0, 1};
  Frames(50, 0.02f);
  EXPECT_EQ(motor.collidableLayers(), kAllLayers & ~LayerBit(11));
  EXPECT_GT(motor.transientPosition().z, 4.5f) << "walked through the fence it does not collide with";
}

TEST_F(MotorTest, PushedOutOfAnOverlap) {
  Box("Crate", {0.8f, 1, 0}, {1, 2, 1});
  Steps(1);
  // The crate's near face is at 0.8 - 0.5 = 0.3, so the capsule of radius 0.5 overlaps it by 0.2
  // and ends at x = -0.2.
  EXPECT_NEAR(position().x, 0.8f - 0.5f - 0.5f, 0.02f);
  EXPECT_EQ(controller->overlapsResolved, 1);
  Steps(1);
  EXPECT_EQ(controller->overlapsResolved, 1) << "out of it now";
}

TEST_F(MotorTest, CallbacksMayOverruleStability) {
  // The controller now sees unstable ground and adds gravity each step, so it is the collision
  // with the ground that holds the capsule up.
  controller->nothingIsStable = true;
  Steps(3);
  EXPECT_TRUE(motor->groundingStatus().foundAnyGround);
  EXPECT_FALSE(motor->groundingStatus().isStableOnGround);
  EXPECT_NEAR(position().y, 0.0f, 0.05f) << "still held up by the ground";
}

TEST_F(MotorTest, CountsOverlapsAtAPose) {
  Box("Crate", {3, 1, 0});
  Box("Zone", {3, 1, 0}, glm::vec3(2)).SetIsTrigger(true);
  std::array<Collider*, 8> found{};
  const glm::quat upright(1, 0, 0, 0);
  EXPECT_EQ(motor->CharacterOverlap({3, 0.1f, 0}, upright, found, kAllLayers), 1) << "the crate, not the zone";
  EXPECT_EQ(motor->CharacterOverlap({0, 0.1f, 0}, upright, found, kAllLayers), 0) << "its own capsule is not counted";
  EXPECT_EQ(motor->CharacterOverlap({0, -0.2f, 0}, upright, found, kAllLayers), 1) << "sunk into the ground";
}

TEST_F(MotorTest, CapsuleDimensionsReachItsCollider) {
  Box("Beam", {0, 1.6f, 3}, {4, 1, 1});  // its underside at 1.1
  controller->input = {0, 0, 1};
  Steps(25);
  EXPECT_LT(position().z, 2.5f) << "standing, the beam stops it";
  // Radius, height and centre height: a centre at half the height keeps the feet at the motor's
  // position, and a height of 1 clears the beam by 0.1.
  motor->SetCapsuleDimensions(0.5f, 1, 0.5f);
  EXPECT_FLOAT_EQ(motor->capsule().height(), 1.0f);
  EXPECT_FLOAT_EQ(motor->capsule().center().y, 0.5f);
  Steps(50);
  EXPECT_GT(position().z, 4.0f) << "crouched, it fits under the beam";
}

struct TangentCase {
  friend void PrintTo(const TangentCase& c, std::ostream* out) {
    *out << "normal (" << c.normal.x << ", " << c.normal.y << ", " << c.normal.z << ")";
  }
  glm::vec3 direction;
  glm::vec3 normal;
  glm::vec3 expected;
};

class MotorTangentTest : public MotorTest, public ::testing::WithParamInterface<TangentCase> {};

TEST_P(MotorTangentTest, KeepsTheHeadingAlongTheSurface) {
  const glm::vec3 tangent = motor->GetDirectionTangentToSurface(GetParam().direction, GetParam().normal);
  EXPECT_NEAR(glm::distance(tangent, GetParam().expected), 0.0f, 1e-5f);
}

const float kSin30 = 0.5f;
const float kCos30 = std::sqrt(3.0f) / 2;

INSTANTIATE_TEST_SUITE_P(Surfaces, MotorTangentTest,
                         ::testing::Values(TangentCase{{0, 0, 3}, {0, 1, 0}, {0, 0, 1}},
                                           TangentCase{{0, 0, 1}, {0, kCos30, -kSin30}, {0, kSin30, kCos30}},  // uphill
                                           TangentCase{
                                               {0, 0, -1}, {0, kCos30, -kSin30}, {0, -kSin30, -kCos30}},  // downhill
                                           TangentCase{{0, 0, 0}, {0, 1, 0}, {0, 0, 0}}));

}  // namespace
}  // namespace engine::testing
