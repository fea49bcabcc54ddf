#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "engine/math/interpolation.h"
#include "engine/math/rotation.h"
#include "engine/math/smooth_damp.h"
#include "engine/math/vector.h"
#include "tests/engine/core/expect_near.h"

namespace engine {
namespace {

using testing::ExpectNear;

constexpr float kEps = 1e-4f;

// The two inputs are named after Repeat and PingPong. For DeltaAngle, `t` is the starting angle
// and `length` the angle to reach, both in degrees.
struct ScalarCase {
  const char* name;
  float (*function)(float, float);
  float t;
  float length;
  float expected;
  friend void PrintTo(const ScalarCase& c, std::ostream* out) { *out << c.name; }  // not the padding bytes
};

class WrapTest : public ::testing::TestWithParam<ScalarCase> {};

TEST_P(WrapTest, WrapsIntoRange) {
  const ScalarCase c = GetParam();
  EXPECT_NEAR(c.function(c.t, c.length), c.expected, kEps);
}

// Repeat(-0.5, 3) wraps up to 2.5 rather than keeping its sign. PingPong(4, 3) has gone 1 past the
// top and is back at 2. DeltaAngle(0, 725) drops two full turns, 725 - 720 = 5.
INSTANTIATE_TEST_SUITE_P(Cases, WrapTest,
                         ::testing::Values(ScalarCase{"Repeat", Repeat, 7.5f, 3, 1.5f},
                                           ScalarCase{"RepeatNegative", Repeat, -0.5f, 3, 2.5f},
                                           ScalarCase{"RepeatExactMultiple", Repeat, -6, 3, 0},
                                           ScalarCase{"PingPongRising", PingPong, 1, 3, 1},
                                           ScalarCase{"PingPongFalling", PingPong, 4, 3, 2},
                                           ScalarCase{"PingPongNegative", PingPong, -1, 3, 1},
                                           ScalarCase{"PingPongNegativeFalling", PingPong, -4, 3, 2},
                                           ScalarCase{"DeltaAngleWraps", DeltaAngle, 350, 10, 20},
                                           ScalarCase{"DeltaAngleBackwards", DeltaAngle, 10, 350, -20},
                                           ScalarCase{"DeltaAngleLarge", DeltaAngle, 0, 725, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InterpolationTest, LerpClampsAndUnclampedExtrapolates) {
  EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 0.5f), 3);
  EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 2.0f), 4);
  EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2);
  EXPECT_FLOAT_EQ(LerpUnclamped(2.0f, 4.0f, 2.0f), 6);
  ExpectNear(Lerp(glm::vec3(0), glm::vec3(2, 4, 6), 0.5f), {1, 2, 3});
  EXPECT_FLOAT_EQ(InverseLerp(2, 4, 3), 0.5f);
  EXPECT_FLOAT_EQ(InverseLerp(2, 4, 9), 1);
  // A range of zero width gives 0 instead of dividing by zero.
  EXPECT_FLOAT_EQ(InverseLerp(2, 2, 9), 0);
  EXPECT_FLOAT_EQ(Clamp01(-3), 0);
  EXPECT_FLOAT_EQ(SmoothStep(0, 10, 0.5f), 5);
  // With t = 0.25, t cubed is 0.015625 and t squared 0.0625, so the curve gives 0.15625 and the
  // result is 1.5625.
  EXPECT_FLOAT_EQ(SmoothStep(0, 10, 0.25f), 10 * (-2 * 0.015625f + 3 * 0.0625f));
  EXPECT_FLOAT_EQ(SmoothStep(0, 10, 3), 10);
  // The short way from 350 to 10 is +20 degrees, so halfway is 350 + 10 = 360. The result is not
  // wrapped back to 0.
  EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
  EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 5), 355);
  // The gap is 20 degrees and the step 50, so the target comes back as it was given, 10 and not
  // 370.
  EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 50), 10);
}

TEST(InterpolationTest, MoveTowardsNeverPassesTheTarget) {
  float value = 0;
  glm::vec3 point(0);
  for (int i = 0; i < 10; ++i) {
    // Steps of 0.3 reach 0.9 after three calls and the fourth is cut short at 1. The point is 5
    // away and also arrives on its fourth step. Later calls must stay put, which is why exact
    // equality can be checked after the loop.
    value = MoveTowards(value, 1.0f, 0.3f);
    point = MoveTowards(point, glm::vec3(0, 3, 4), 1.5f);
    EXPECT_LE(value, 1.0f);
    EXPECT_LE(glm::length(point), 5.0f + kEps);
  }
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(point, glm::vec3(0, 3, 4));
  EXPECT_FLOAT_EQ(MoveTowards(5.0f, 1.0f, 1.0f), 4);
  ExpectNear(MoveTowards(glm::vec3(0), glm::vec3(0, 3, 4), 2.5f), {0, 1.5f, 2});
}

TEST(SmoothDampTest, ConvergesWithoutOvershoot) {
  float value = 0;
  float velocity = 0;
  glm::vec3 point(0);
  glm::vec3 pointVelocity(0);
  const glm::vec3 goal(3, 0, 4);
  // 240 frames of 1/60 second make 4 seconds, more than thirteen times the smoothing time of 0.3.
  for (int frame = 0; frame < 240; ++frame) {
    value = SmoothDamp(value, 10, velocity, 0.3f, std::numeric_limits<float>::infinity(), 1 / 60.0f);
    point = SmoothDamp(point, goal, pointVelocity, 0.3f, std::numeric_limits<float>::infinity(), 1 / 60.0f);
    ASSERT_LE(value, 10.0f);
    // The dot product is zero on the plane through the goal and negative while the point is still
    // short of it.
    ASSERT_LE(glm::dot(point - goal, goal), kEps);  // never beyond the goal
  }
  EXPECT_NEAR(value, 10, 1e-3f);
  ExpectNear(point, goal, 1e-3f);
}

TEST(SmoothDampTest, FollowsTheSpringFormula) {
  // One step by hand: omega = 2 / 0.5 = 4, x = 0.4, e = 1 / (1 + 0.4 + 0.0768 + 0.01504).
  float velocity = 1;
  const float out = SmoothDamp(0, 10, velocity, 0.5f, std::numeric_limits<float>::infinity(), 0.1f);
  const float e = 1 / (1 + 0.4f + 0.48f * 0.16f + 0.235f * 0.064f);
  // The start lies -10 from the target, so temp = (1 + 4 * -10) * 0.1 = -3.9. With e about 0.670,
  // the new velocity is 16.6 * e, about 11.13, and the position 10 - 13.9 * e, about 0.68.
  const float temp = (1 + 4 * -10.0f) * 0.1f;
  EXPECT_NEAR(velocity, (1 - 4 * temp) * e, kEps);
  EXPECT_NEAR(out, 10 + (-10 + temp) * e, kEps);
}

TEST(SmoothDampTest, MaxSpeedLimitsTheStep) {
  float velocity = 0;
  float value = 0;
  for (int frame = 0; frame < 30; ++frame) {
    value = SmoothDamp(value, 100, velocity, 0.1f, 2, 1 / 60.0f);
    EXPECT_LE(velocity, 2.0f + kEps);
  }
  EXPECT_LE(value, 1.0f + kEps);  // half a second at 2 units per second at most
}

TEST(SmoothDampTest, LandingOnTheTargetStopsTheSpringAndAZeroStepChangesNothing) {
  float velocity = 50;
  // At speed 50 the spring would fly past a target only 0.1 away. The result is the target
  // exactly, and the velocity is cleared so that the next call does not carry on beyond it.
  EXPECT_EQ(SmoothDamp(9.9f, 10, velocity, 0.3f, std::numeric_limits<float>::infinity(), 0.1f), 10);
  EXPECT_EQ(velocity, 0);
  // A paused game (zero frame time) at the target must not produce NaN.
  glm::vec3 pointVelocity(0);
  const glm::vec3 still = SmoothDamp(glm::vec3(1), glm::vec3(1), pointVelocity, 0.3f, 10, 0);
  EXPECT_EQ(still, glm::vec3(1));
  EXPECT_EQ(pointVelocity, glm::vec3(0));
  velocity = 0;
  EXPECT_EQ(SmoothDamp(5, 5, velocity, 0.3f, 10, 0), 5);
  EXPECT_FALSE(std::isnan(velocity));
}

TEST(VectorTest, MagnitudeProjectionAndAngles) {
  ExpectNear(ClampMagnitude({0, 3, 4}, 2.5f), {0, 1.5f, 2});
  ExpectNear(ClampMagnitude({0, 3, 4}, 10), {0, 3, 4});
  // The normal has length 2 on purpose: the projection must allow for its length and still remove
  // exactly the y part.
  ExpectNear(ProjectOnPlane({1, 2, 3}, {0, 2, 0}), {1, 0, 3});
  EXPECT_NEAR(Angle(glm::vec3(1, 0, 0), glm::vec3(0, 0, 5)), 90, kEps);
  EXPECT_NEAR(Angle(glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0)), 180, kEps);
  // A zero vector has no direction, so the angle is defined as 0 rather than NaN.
  EXPECT_EQ(Angle(glm::vec3(0), glm::vec3(1, 0, 0)), 0);
  // Direction and length are blended separately: halfway between lengths 1 and 2 is 1.5, along the
  // 45 degree diagonal.
  ExpectNear(Slerp({1, 0, 0}, {0, 0, 2}, 0.5f), glm::vec3(std::sqrt(0.5f), 0, std::sqrt(0.5f)) * 1.5f);
  const glm::vec3 halfTurn = Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);  // opposite: a turn about the vertical
  EXPECT_NEAR(glm::dot(halfTurn, glm::vec3(1, 0, 0)), 0, kEps);
  EXPECT_NEAR(glm::length(halfTurn), 1, kEps);
  EXPECT_NEAR(halfTurn.y, 0, kEps) << "a figure turning round never faces the sky or the ground";
  const glm::vec3 downToUp = Slerp({0, -1, 0}, {0, 1, 0}, 0.5f);  // vertical: through any normal
  EXPECT_NEAR(downToUp.y, 0, kEps);
  EXPECT_NEAR(glm::length(downToUp), 1, kEps);
}

TEST(RotationHelpersTest, FromToRotateTowardsAndSlerp) {
  struct Case {
    glm::vec3 from, to;
  };
  for (const Case& c : {Case{{1, 0, 0}, {0, 0, 1}}, Case{{0, 1, 0}, {0, -1, 0}}, Case{{1, 2, 3}, {-3, 1, 0.5f}},
                        Case{{0, 0, 1}, {0, 0, 2}}}) {
    ExpectNear(FromToRotation(c.from, c.to) * glm::normalize(c.from), glm::normalize(c.to));
  }
  EXPECT_EQ(FromToRotation(glm::vec3(0), glm::vec3(1, 0, 0)), glm::quat(1, 0, 0, 0));

  const glm::quat from = Euler(0, 0, 0);
  const glm::quat to = Euler(0, 90, 0);
  EXPECT_NEAR(Angle(from, to), 90, 1e-3f);
  EXPECT_NEAR(Angle(RotateTowards(from, to, 30), to), 60, 1e-3f);
  EXPECT_NEAR(Angle(RotateTowards(from, to, 500), to), 0, 1e-3f);
  EXPECT_NEAR(Angle(Slerp(from, to, 0.5f), Euler(0, 45, 0)), 0, 1e-2f);
  EXPECT_NEAR(Angle(Slerp(from, to, 3), to), 0, 1e-2f);                   // clamped
  EXPECT_NEAR(Angle(Slerp(from, -to, 0.5f), Euler(0, 45, 0)), 0, 1e-2f);  // shortest way round
}

}  // namespace
}  // namespace engine
