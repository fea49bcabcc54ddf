#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"
#include "game/effects/circle_line_renderer.h"
#include "game/effects/play_anim.h"
#include "game/effects/rotation_animation.h"
#include "game/effects/scale_animation.h"
#include "tests/engine/core/engine_fixture.h"

namespace {

class SimpleAnimations : public engine::testing::EngineTest {};

TEST_F(SimpleAnimations, ScaleLoopBreathesBetweenOneAndOneAndAHalf) {
  engine::GameObject& object = scene().CreateObject("Pulse");
  object.AddComponent<ScaleAnimation>();
  Frames(1);
  float largest = 0;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    largest = std::max(largest, object.transform().localScale().x);
  }
  EXPECT_NEAR(largest, 1.5f, 0.03f);
  // The loop above has passed the peak, so 60 more frames finish the cycle at 1. Another 30 frames
  // stand halfway up again: 1 + 0.5 / 2 = 1.25.
  Frames(60);
  EXPECT_NEAR(object.transform().localScale().x, 1, 0.03f);
  Frames(30);
  EXPECT_NEAR(object.transform().localScale().x, 1.25f, 0.03f) << "and again";
}

TEST_F(SimpleAnimations, AScaleStepOfNoTimeJumpsToItsTargetAndTheLoopStillLetsFramesEnd) {
  engine::GameObject& object = scene().CreateObject("Pulse");
  object.AddComponent<ScaleAnimation>().duration = 0;
  // Returning from Frames is part of the check: a loop of steps that take no time must still give
  // the frame back. Either end of the loop is accepted.
  Frames(3);
  const float x = object.transform().localScale().x;
  EXPECT_TRUE(x == 1 || x == 1.5f);
}

TEST_F(SimpleAnimations, RotationSpinsAboutItsWorldAxis) {
  engine::GameObject& object = scene().CreateObject("Spin");
  object.AddComponent<RotationAnimation>().speed = 90;
  Frames(60);
  EXPECT_NEAR(object.transform().eulerAngles().y, 90, 0.5f);
}

TEST_F(SimpleAnimations, PlayAnimPicksTheAnimatorsVariantAtTheFirstFrame) {
  engine::GameObject& object = scene().CreateObject("Owner");
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddInt("anim");
  auto& animator = object.AddComponent<engine::Animator>();
  animator.SetController(controller);
  object.AddComponent<PlayAnim>().type = 3;
  // Still 0 here: the type is read at the first frame, so it can be set after AddComponent.
  EXPECT_EQ(animator.GetInteger("anim"), 0);
  Frames(1);
  EXPECT_EQ(animator.GetInteger("anim"), 3);
}

struct RingCase {
  float radius;
  bool dotted;
  int points;
  float width;
};

class RingSegments : public SimpleAnimations, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RingSegments, SegmentCountFollowsTheRadius) {
  engine::GameObject& object = scene().CreateObject("Ring");
  auto& line = object.AddComponent<engine::LineRenderer>();
  auto& ring = object.AddComponent<CircleLineRenderer>();
  ring.radius = GetParam().radius;
  ring.isDotted = GetParam().dotted;
  Frames(1);
  EXPECT_EQ(line.positionCount(), GetParam().points);
  // An empty ring has no first or last point to compare.
  if (GetParam().points == 0) return;
  EXPECT_FLOAT_EQ(line.startWidth(), GetParam().width);
  // The last point repeats the first, so 33 points draw 32 segments.
  EXPECT_NEAR(glm::distance(line.GetPosition(0), line.GetPosition(GetParam().points - 1)), 0, 1e-4f);
  EXPECT_FALSE(line.useWorldSpace());
}

// Radius 0.1 draws nothing while 0.11 already gives 9 points. Dotting changes the width and leaves
// the point count at 33.
INSTANTIATE_TEST_SUITE_P(Rings, RingSegments,
                         ::testing::Values(RingCase{2, false, 33, 0.05f}, RingCase{0.1f, false, 0, 0},
                                           RingCase{0.11f, false, 9, 0.05f}, RingCase{2, true, 33, 0.125f}));

}  // namespace
