#include <gmock/gmock.h>

#include <array>

#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/walkable_area.h"
#include "tests/engine/core/engine_fixture.h"

namespace engine::testing {
namespace {

// A level at (100, 0, 0): a 10 x 10 yard at height 0 and an L-shaped terrace at height 2.
class NavTest : public EngineTest {
 protected:
  NavTest() : level(scene().CreateObject("Level")), area(level.AddComponent<WalkableArea>()) {
    level.transform().SetPosition({100, 0, 0});
    area.AddRectangle({0, 0}, {10, 10}, 0);
    const std::array<glm::vec2, 6> terrace{glm::vec2(10, 0),  glm::vec2(20, 0), glm::vec2(20, 10),
                                           glm::vec2(18, 10), glm::vec2(18, 2), glm::vec2(10, 2)};
    area.AddPolygon(terrace, 2);
  }
  GameObject& level;
  WalkableArea& area;
};

struct SampleCase {
  friend void PrintTo(const SampleCase& c, std::ostream* out) { *out << c.name; }
  const char* name;
  glm::vec3 source;
  float maxDistance;
  bool found;
  glm::vec3 expected;
};

class SamplePositionTest : public NavTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(SamplePositionTest, FindsTheNearestWalkablePointWithinTheDistance) {
  const SampleCase& c = GetParam();
  NavMeshHit hit;
  ASSERT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance), c.found);
  EXPECT_EQ(hit.hit, c.found);
  if (!c.found) return;
  EXPECT_NEAR(glm::distance(hit.position, c.expected), 0.0f, 1e-4f);
  EXPECT_NEAR(hit.distance, glm::distance(c.source, c.expected), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Points, SamplePositionTest,
                         ::testing::Values(SampleCase{"AboveTheYard", {101, 0.5f, 2}, 1, true, {101, 0, 2}},
                                           SampleCase{"BesideTheYard", {94, 0, 0}, 1.5f, true, {95, 0, 0}},
                                           SampleCase{"TooFarFromTheYard", {94, 0, 0}, 0.9f, false, {}},
                                           SampleCase{"OnTheTerrace", {115, 2, 1}, 0.1f, true, {115, 2, 1}},
                                           SampleCase{"InTheTerraceNotch", {113, 2, 6}, 5, true, {113, 2, 2}},
                                           SampleCase{"NearerTheHigherPolygon", {108.5f, 2, 1}, 5, true, {110, 2, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavTest, DisabledOrEmptyAreasAnswerNothing) {
  NavMeshHit hit;
  area.SetEnabled(false);
  EXPECT_FALSE(NavMesh::SamplePosition({100, 0, 0}, hit, 100));
  // Enabled again first, so the second failure is due to emptiness alone.
  area.SetEnabled(true);
  area.Clear();
  EXPECT_FALSE(NavMesh::SamplePosition({100, 0, 0}, hit, 100));
}

TEST_F(NavTest, DegenerateOutlineIsSkippedWithALogLine) {
  const std::array<glm::vec2, 2> line{glm::vec2(0, 0), glm::vec2(1, 0)};
  area.AddPolygon(line, 0);
  EXPECT_EQ(area.polygons().size(), 2u);
  EXPECT_TRUE(Log::Contains("WalkableArea : AddPolygon : 'Level' skips an outline of 2 points"));
}

class AgentTest : public NavTest {
 protected:
  AgentTest() : agent(scene().CreateObject("Walker").AddComponent<NavMeshAgent>()) {
    agent.Warp({100, 0, 0});
    agent.SetSpeed(2);
  }
  glm::vec3 position() const { return agent.transform().position(); }
  NavMeshAgent& agent;
};

TEST_F(AgentTest, WalksToItsDestinationAtItsSpeedAndArrives) {
  ASSERT_TRUE(agent.SetDestination({104, 0, 0}));
  Frames(60, 1.0f / 60);
  EXPECT_NEAR(position().x, 102.0f, 1e-3f);
  EXPECT_NEAR(agent.velocity().x, 2.0f, 1e-3f);
  EXPECT_NEAR(agent.remainingDistance(), 2.0f, 1e-3f);
  // 70 frames at speed 2 would cover 2.33, more than the 2 units left, so the agent must stop at
  // the goal and not overshoot.
  Frames(70, 1.0f / 60);
  EXPECT_EQ(position(), glm::vec3(104, 0, 0));
  EXPECT_FALSE(agent.hasPath());
}

TEST_F(AgentTest, ResetPathStopsIt) {
  agent.SetDestination({104, 0, 0});
  Frames(10, 1.0f / 60);
  agent.ResetPath();
  const glm::vec3 stopped = position();
  Frames(10, 1.0f / 60);
  EXPECT_EQ(position(), stopped);
  EXPECT_FALSE(agent.hasPath());
}

TEST_F(AgentTest, MoveStaysOnTheWalkableGround) {
  agent.Move({3, 0, 0});
  EXPECT_EQ(position(), glm::vec3(103, 0, 0));
  // 103 + 4 would be 107, but the yard ends at 105.
  agent.Move({4, 0, 0});
  EXPECT_EQ(position(), glm::vec3(105, 0, 0)) << "held at the yard's edge";
}

TEST_F(AgentTest, WarpFailsFarFromWalkableGround) {
  // A failed warp leaves the agent where it was; one that succeeds drops it onto the surface, here
  // from 2.5 to 2.
  EXPECT_FALSE(agent.Warp({0, 0, 0}));
  EXPECT_EQ(position(), glm::vec3(100, 0, 0));
  EXPECT_TRUE(agent.Warp({115, 2.5f, 1}));
  EXPECT_EQ(position(), glm::vec3(115, 2, 1));
  EXPECT_TRUE(agent.isOnNavMesh());
  agent.transform().SetPosition({0, 0, 0});
  EXPECT_FALSE(agent.isOnNavMesh());
}

}  // namespace
}  // namespace engine::testing
