#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "tests/game/items/item_scene.h"

namespace {

using namespace items_testing;
constexpr float kFrame = 1.0f / 60.0f;

class ItemFlight : public ItemScene {
 protected:
  // Initialised after the ItemScene constructor has run, so the pools that Spawn uses are ready.
  CollectableItem& item = Spawn(CollectableType::Wood, {0, 0, 0});
  int completions = 0;
  // The callback holds this fixture by pointer and counts into it.
  ItemSystem::MoveCallback Count() {
    return [this] { ++completions; };
  }
};

TEST_F(ItemFlight, PointFlightEndsExactlyOnThePointAndCallsBackOnce) {
  item.MoveToPosition({4, 0, 2}, {0, 1, 0}, Count());
  // After 20 frames, a third of a second, the item is still in the air; after 40 it has landed.
  Frames(20);
  EXPECT_EQ(completions, 0);
  EXPECT_GT(item.transform().position().y, 1.0f) << "the arc rises above both ends";
  Frames(20);
  EXPECT_EQ(completions, 1);
  // The end is the point plus the offset: (4, 0, 2) + (0, 1, 0).
  EXPECT_EQ(item.transform().position(), glm::vec3(4, 1, 2));
  Frames(10);
  EXPECT_EQ(completions, 1);
}

TEST_F(ItemFlight, PointFlightOfTimeZeroLandsAtOnceAtFullScale) {
  item.MoveToPosition({1, 0, 1}, {0, 0, 0}, 0, 0, true, 0.7f, Count());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(item.transform().position(), glm::vec3(1, 0, 1));
  EXPECT_EQ(item.transform().localScale(), glm::vec3(0.7f));
}

TEST_F(ItemFlight, GrowInKeepsTheItemInvisibleUntilItsDelayHasPassed) {
  item.MoveToPosition({2, 0, 0}, {0, 0, 0}, 0.5f, 0.15f, true, 0.8f, Count());
  EXPECT_EQ(item.transform().localScale(), glm::vec3(0));
  Frames(8);  // 0.133 s
  EXPECT_EQ(item.transform().localScale(), glm::vec3(0));
  EXPECT_EQ(item.transform().position(), glm::vec3(0));
  // 18 frames are 0.3 s, which is 0.15 s past the delay, so growth has begun. The 40 frames after
  // that run past the end at 0.65 s.
  Frames(10);
  EXPECT_GT(item.transform().localScale().x, 0);
  Frames(40);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(item.transform().localScale(), glm::vec3(0.8f));
}

TEST_F(ItemFlight, TargetFlightFollowsAMovingTargetAndTakesTheTargetScale) {
  engine::GameObject& target = scene().CreateObject("Target");
  target.transform().SetPosition({5, 0, 0});
  item.MoveToTarget(target.transform(), {0, 1, 0}, 0.5f, Count());
  for (int i = 0; i < 40 && completions == 0; ++i) {
    target.transform().SetPosition(target.transform().position() + glm::vec3(0, 0, 0.05f));
    Frames(1);
  }
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(item.transform().localScale(), glm::vec3(0.5f));
  EXPECT_NEAR(glm::distance(item.transform().position(), target.transform().position() + glm::vec3(0, 1, 0)), 0, 0.35f)
      << "the last frame of the arc is next to the target as it was then";
}

TEST_F(ItemFlight, TargetFlightOfTimeZeroOnlyScales) {
  engine::GameObject& target = scene().CreateObject("Target");
  target.transform().SetPosition({5, 0, 0});
  item.transform().SetPosition({1, 2, 3});
  item.MoveToTarget(target.transform(), {0, 0, 0}, 0, 0, Count());
  EXPECT_EQ(completions, 1);
  // Unlike a point flight of time zero, this one leaves the item where it was; the scale is set
  // and the callback still comes.
  EXPECT_EQ(item.transform().position(), glm::vec3(1, 2, 3));
  EXPECT_EQ(item.transform().localScale(), glm::vec3(1));
}

TEST_F(ItemFlight, ATargetDestroyedMidFlightEndsTheFlightWhereTheItemIs) {
  engine::GameObject& target = scene().CreateObject("Target");
  target.transform().SetPosition({5, 0, 0});
  item.MoveToTargetVelocity(target.transform(), {0, 0, 0}, 1, 0, 10, 0, Count());
  Frames(5);
  // The flight has to notice that its target is gone and still finish: the callback comes, so a
  // caller waiting for it is not left hanging, and the scale reaches its final 0.
  scene().Destroy(target);
  Frames(2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(item.transform().localScale(), glm::vec3(0));
  EXPECT_LT(item.transform().position().x, 5);
}

// With time 1, velocity 10 and delay 0.05, progress grows as 5 tau^2: about 0.45 s of flight.
TEST_F(ItemFlight, AcceleratingStraightFlightLastsAboutHalfASecond) {
  engine::GameObject& target = scene().CreateObject("Target");
  target.transform().SetPosition({0, 0, 3});
  item.MoveToTargetDirectVelocity(target.transform(), {0, 0, 0}, 1, 0.05f, 10, 0, Count());
  int frames = 0;
  float previousStep = 0;
  float previousZ = 0;
  while (completions == 0 && frames < 120) {
    Frames(1);
    ++frames;
    // The last step is cut short by the end of the path, so it would fail the check for speeding
    // up.
    if (completions > 0) break;
    const float z = item.transform().position().z;
    EXPECT_NEAR(item.transform().position().x, 0, 1e-5f) << "a straight line";
    EXPECT_GE(z - previousZ, previousStep - 1e-4f) << "speeding up";
    previousStep = z - previousZ;
    previousZ = z;
  }
  // 5 tau^2 reaches 1 at tau = sqrt(0.2), about 0.447 s. With the delay that is about 0.5 s or 30
  // frames, and the tolerance allows 3 frames either way.
  EXPECT_NEAR(frames * kFrame, 0.05f + 0.45f, 0.05f);
}

TEST_F(ItemFlight, BezierPointMatchesItsEnds) {
  const glm::vec3 p0(0), p1(0, 3, 0), p2(4, 3, 0), p3(4, 0, 0);
  EXPECT_EQ(ItemSystem::BaseItem::CalculateCubicBezierPoint(0, p0, p1, p2, p3), p0);
  EXPECT_EQ(ItemSystem::BaseItem::CalculateCubicBezierPoint(1, p0, p1, p2, p3), p3);
  // At one half the weights are 1/8, 3/8, 3/8 and 1/8: x = 4 * (3/8 + 1/8) = 2 and y = 3 * (3/8 +
  // 3/8) = 2.25. Eighths are exact in binary, so plain equality works.
  EXPECT_EQ(ItemSystem::BaseItem::CalculateCubicBezierPoint(0.5f, p0, p1, p2, p3), glm::vec3(2, 2.25f, 0));
}

}  // namespace
