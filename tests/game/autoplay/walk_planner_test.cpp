// The bot's walking map: ways around walls and through gaps, tight doorways avoided when there is
// another way, nothing planned into a closed pen, and a start inside a wall's margin walked out of.
#include "game/autoplay/walk_planner.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/physics/physics_fixture.h"

namespace {

class WalkPlannerTest : public engine::testing::PhysicsTest {
 protected:
  static constexpr int kWalls = 3;

  engine::BoxCollider& Wall(glm::vec3 centre, glm::vec3 size) {
    return Box("Wall", centre + glm::vec3(0, 1, 0), size, kWalls);
  }
  void Survey() {
    world.SyncTransforms();
    planner.Survey(world, {-10, -10}, {10, 10}, engine::LayerBit(kWalls));
  }
  // Every stretch of the way stays off blocked ground.
  bool Walkable(glm::vec3 from, const std::vector<glm::vec3>& path) const {
    glm::vec3 at = from;
    for (const glm::vec3 corner : path) {
      if (!planner.Clear({at.x, at.z}, {corner.x, corner.z})) return false;
      at = corner;
    }
    return true;
  }

  WalkPlanner planner;
  std::vector<glm::vec3> path;
};

TEST_F(WalkPlannerTest, AnOpenFieldIsOneStraightStretch) {
  Survey();
  ASSERT_TRUE(planner.Plan({-5, 0, -5}, {5, 0, 4}, 0.3f, path));
  ASSERT_EQ(path.size(), 1u);
  EXPECT_FLOAT_EQ(path[0].x, 5);
  EXPECT_FLOAT_EQ(path[0].z, 4);
}

TEST_F(WalkPlannerTest, GoesAroundAWallAndThroughItsGap) {
  // A wall across the field at z = 0 with a 3 m gap at x = 6.
  Wall({-2.5f, 0, 0}, {15, 2, 0.3f});
  Wall({9, 0, 0}, {2, 2, 0.3f});
  Survey();
  const glm::vec3 from(0, 0, -4);
  ASSERT_TRUE(planner.Plan(from, {0, 0, 4}, 0.3f, path));
  EXPECT_GE(path.size(), 2u);
  EXPECT_TRUE(Walkable(from, path));
  bool throughGap = false;
  for (const glm::vec3 corner : path) throughGap = throughGap || (corner.x > 4.5f && corner.x < 7.5f);
  EXPECT_TRUE(throughGap);
  EXPECT_FLOAT_EQ(path.back().z, 4);
}

TEST_F(WalkPlannerTest, KeepsADistanceFromWallsWhereThereIsRoom) {
  // A 4 m box in the middle of the field; the way goes round it from one corner to the other, and
  // along a long wall from one end to the other.
  Wall({0, 0, 0}, {4, 2, 4});
  Wall({0, 0, 7}, {14, 2, 0.3f});
  Survey();
  const auto nearest = [](glm::vec3 from, const std::vector<glm::vec3>& path, auto distance) {
    float least = 1e9f;
    glm::vec3 at = from;
    for (const glm::vec3 corner : path) {
      for (int s = 0; s <= 20; ++s) least = std::min(least, distance(glm::mix(at, corner, s / 20.0f)));
      at = corner;
    }
    return least;
  };
  const auto fromBox = [](glm::vec3 p) {
    const glm::vec2 outside = glm::max(glm::abs(glm::vec2(p.x, p.z)) - glm::vec2(2), glm::vec2(0));
    return glm::length(outside);
  };
  ASSERT_TRUE(planner.Plan({-4, 0, -4}, {4, 0, 4}, 0.3f, path));
  EXPECT_GT(nearest({-4, 0, -4}, path, fromBox), 1.0f);
  EXPECT_TRUE(Walkable({-4, 0, -4}, path));

  const auto fromLongWall = [](glm::vec3 p) { return std::abs(p.z - 7) - 0.15f; };
  ASSERT_TRUE(planner.Plan({-6, 0, 5.5f}, {6, 0, 5.5f}, 0.3f, path));
  EXPECT_GT(nearest({-6, 0, 5.5f}, path, fromLongWall), 1.0f);
  EXPECT_LE(path.size(), 4u) << "a few corners, not a zigzag";
}

TEST_F(WalkPlannerTest, GoesRoundAnAvoidedPadButStillOntoIt) {
  const std::vector<glm::vec3> pads{{0, 0, 1.5f}};
  planner.Avoid(pads);
  Survey();
  const glm::vec3 from(-5, 0, 0);
  ASSERT_TRUE(planner.Plan(from, {5, 0, 0}, 0.3f, path));
  glm::vec3 at = from;
  for (const glm::vec3 corner : path) {
    for (int s = 0; s <= 20; ++s) {
      const glm::vec3 p = glm::mix(at, corner, s / 20.0f);
      EXPECT_GT(glm::length(glm::vec2(p.x, p.z)), 1.4f) << p.x << " " << p.z;
    }
    at = corner;
  }
  ASSERT_TRUE(planner.Plan(from, {0, 0, 0}, 0.3f, path)) << "the pad itself is a way's end";
  EXPECT_FLOAT_EQ(path.back().x, 0);
}

TEST_F(WalkPlannerTest, PrefersTheLongWayToASqueezeThroughADoorway) {
  // A box room open on no side but a 1.1 m doorway at the front (z = -3); the target lies behind
  // the room, and around it is open ground.
  Wall({0, 0, 3}, {6, 2, 0.3f});
  Wall({-3, 0, 0}, {0.3f, 2, 6});
  Wall({3, 0, 0}, {0.3f, 2, 6});
  Wall({-1.8f, 0, -3}, {2.4f, 2, 0.3f});
  Wall({1.8f, 0, -3}, {2.4f, 2, 0.3f});
  Survey();
  planner.Flood({0, 0, -6});
  EXPECT_TRUE(planner.Reachable({0, 0, 0}, 0.2f, false)) << "inside the room through the doorway";
  EXPECT_FALSE(planner.Reachable({0, 0, 0}, 0.2f, true)) << "but not without squeezing";
  EXPECT_TRUE(planner.Reachable({0, 0, 6}, 0.2f, true));

  const glm::vec3 from(0, 0, -6);
  ASSERT_TRUE(planner.Plan(from, {0, 0, 6}, 0.3f, path));
  for (const glm::vec3 corner : path)
    EXPECT_TRUE(std::abs(corner.x) > 3 || std::abs(corner.z) > 3) << corner.x << " " << corner.z;
  EXPECT_TRUE(Walkable(from, path));

  // From inside, the doorway is the way out.
  ASSERT_TRUE(planner.Plan({0, 0, 0}, {0, 0, -6}, 0.3f, path));
  EXPECT_TRUE(Walkable({0, 0, 0}, path));
}

TEST_F(WalkPlannerTest, NoWayIntoAClosedPenAndAWayToItsNearestSide) {
  Wall({0, 0, 2}, {4, 2, 0.3f});
  Wall({0, 0, -2}, {4, 2, 0.3f});
  Wall({-2, 0, 0}, {0.3f, 2, 4});
  Wall({2, 0, 0}, {0.3f, 2, 4});
  Survey();
  planner.Flood({0, 0, -6});
  EXPECT_FALSE(planner.Reachable({0, 0, 0}, 0.3f, false));
  EXPECT_FALSE(planner.Plan({0, 0, -6}, {0, 0, 0}, 0.3f, path));
  EXPECT_TRUE(path.empty());
  // Within reach of the pen's front wall is good enough when asked for.
  ASSERT_TRUE(planner.Plan({0, 0, -6}, {0, 0, -1}, 1.8f, path));
  EXPECT_LT(path.back().z, -2.4f);
  EXPECT_GT(path.back().z, -3.0f);
}

TEST_F(WalkPlannerTest, AStartWithinAWallsMarginWalksOut) {
  Wall({0, 0, 0}, {8, 2, 0.3f});
  Survey();
  const glm::vec3 from(0, 0, -0.4f);  // nearer the wall than the clearance
  EXPECT_TRUE(planner.Blocked({from.x, from.z}));
  ASSERT_TRUE(planner.Plan(from, {0, 0, -5}, 0.3f, path));
  EXPECT_FLOAT_EQ(path.back().z, -5);
  EXPECT_FALSE(planner.Plan({20, 0, 0}, {0, 0, -5}, 0.3f, path)) << "a start off the map has no plan";
}

TEST_F(WalkPlannerTest, ASurveyAgainSeesWhatMovedAppearedOrWent) {
  engine::BoxCollider& moving = Wall({-5, 0, 0}, {3, 2, 0.3f});
  engine::BoxCollider& turning = Wall({5, 0, 0}, {3, 2, 0.3f});
  Survey();
  ASSERT_TRUE(planner.Blocked({-5, 0}));
  ASSERT_TRUE(planner.Blocked({6.2f, 0}));

  moving.transform().SetPosition({-5, 1, 6});
  turning.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  Box("New wall", {0, 1, -6}, {2, 2, 0.3f}, kWalls);
  Survey();
  EXPECT_FALSE(planner.Blocked({-5, 0})) << "where the wall stood";
  EXPECT_TRUE(planner.Blocked({-5, 6})) << "where it went";
  EXPECT_TRUE(planner.Blocked({0, -6})) << "a wall that appeared";
  EXPECT_FALSE(planner.Blocked({6.2f, 0})) << "beside the wall that turned where it stands";
  EXPECT_TRUE(planner.Blocked({5, 1.2f}));

  scene().Destroy(moving.gameObject());
  Frames(1, 0.02f);
  Survey();
  EXPECT_FALSE(planner.Blocked({-5, 6})) << "a wall that went away";
}

}  // namespace
