#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/convex_hull_collider.h"
#include "physics_fixture.h"

namespace engine::testing {
namespace {

using ::testing::UnorderedElementsAreArray;

constexpr int kDebris = 12;
constexpr int kPieces = 10;

// Around the origin: two debris items, a piece, a trigger zone, a switched-off item and a far one.
class QueryTest : public PhysicsTest {
 protected:
  QueryTest() {
    Box("Debris", {0.5f, 0, 0}, glm::vec3(0.5f), kDebris);
    Sphere("Pebble", {0, 0, 1.2f}, 0.5f, kDebris);
    Box("Piece", {-1, 0, 0}, glm::vec3(1), kPieces);
    Box("Zone", {0, 0, -1}, glm::vec3(1), kDebris).SetIsTrigger(true);
    // Its surface passes through the origin, so just the disabled state keeps it out of the
    // results there.
    Sphere("Switched off", {0, 0.5f, 0}, 0.5f, kDebris).SetEnabled(false);
    Sphere("Far", {10, 0, 0}, 0.5f, kDebris);
    GameObject& hidden = Object("Hidden", {0, -0.5f, 0}, kDebris);
    hidden.AddComponent<SphereCollider>();
    hidden.SetActive(false);
  }
  // Reads the first count entries, the ones the query filled; the slots after them may be null.
  static std::vector<std::string> Names(std::span<Collider*> found, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(found[static_cast<std::size_t>(i)]->gameObject().name());
    return names;
  }
};

struct OverlapCase {
  friend void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.name; }
  const char* name;
  LayerMask mask;
  QueryTriggerInteraction triggers;
  std::vector<std::string> expected;
};

class OverlapSphereTest : public QueryTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapSphereTest, FindsTheShapesItTouches) {
  std::array<Collider*, 16> found{};
  const int count = world.OverlapSphere({0, 0, 0}, 1, found, GetParam().mask, GetParam().triggers);
  EXPECT_THAT(Names(found, count), UnorderedElementsAreArray(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Filters, OverlapSphereTest,
    ::testing::Values(
        OverlapCase{"AllLayers", kAllLayers, QueryTriggerInteraction::Ignore, {"Debris", "Pebble", "Piece"}},
        OverlapCase{"DebrisOnly", LayerBit(kDebris), QueryTriggerInteraction::Ignore, {"Debris", "Pebble"}},
        OverlapCase{"PiecesOnly", LayerBit(kPieces), QueryTriggerInteraction::Ignore, {"Piece"}},
        OverlapCase{"WithTriggers", LayerBit(kDebris), QueryTriggerInteraction::Collide, {"Debris", "Pebble", "Zone"}},
        OverlapCase{"EmptyMask", 0, QueryTriggerInteraction::Collide, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Three solid shapes touch this sphere but the span has two slots, so the count stops at 2 and the
// third element keeps its null. An empty span gives 0.
TEST_F(QueryTest, OverlapNeverWritesPastTheBuffer) {
  std::array<Collider*, 3> found{};
  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1, std::span(found).first(2)), 2);
  EXPECT_EQ(found[2], nullptr);
  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1, std::span<Collider*>()), 0);
}

// At radius 0.3 the sphere's bounds start at x = 0.7 and y = 0.2 and so overlap the box's bounds,
// yet the shapes are apart; an answer from bounds alone would fail here.
TEST_F(QueryTest, SphereTouchingOnlyTheCornerRegionOfABoxMissesIt) {
  std::array<Collider*, 4> found{};
  // Debris spans x 0.25..0.75, y and z -0.25..0.25: its corner is 0.354 from (1, 0.5, 0) ...
  EXPECT_EQ(world.OverlapSphere({1, 0.5f, 0}, 0.3f, found, LayerBit(kDebris)), 0);
  EXPECT_EQ(world.OverlapSphere({1, 0.5f, 0}, 0.4f, found, LayerBit(kDebris)), 1);
}

TEST_F(QueryTest, OverlapCapsuleFindsWhatLiesAlongItsAxis) {
  Box("Above", {0, 3, 3}, glm::vec3(1), kPieces);
  std::array<Collider*, 8> found{};
  const int count = world.OverlapCapsule({0, -3, 3}, {0, 3, 3}, 0.5f, found);
  EXPECT_THAT(Names(found, count), UnorderedElementsAreArray({"Above"}));
  // Pebble's centre is 0.8 from this axis, within 0.5 + 0.9, while the first capsule at z = 3
  // stops at z = 2.5, clear of Pebble's far side at 1.7.
  const int wide = world.OverlapCapsule({0, -3, 2}, {0, 3, 2}, 0.9f, found);
  EXPECT_THAT(Names(found, wide), UnorderedElementsAreArray({"Above", "Pebble"}));
}

TEST_F(QueryTest, MovedOrScaledColliderIsFoundWhereItNowIsAfterASync) {
  SphereCollider& mover = Sphere("Mover", {20, 0, 0}, 0.5f, kPieces);
  std::array<Collider*, 8> found{};
  mover.transform().SetPosition({30, 0, 0});
  EXPECT_EQ(world.OverlapSphere({30, 0, 0}, 0.1f, found), 0) << "queries see the last step";
  world.SyncTransforms();
  EXPECT_EQ(world.OverlapSphere({30, 0, 0}, 0.1f, found), 1);

  mover.transform().SetLocalScale({4, 1, 1});  // a sphere takes its largest scale: radius 2
  Steps(1);
  EXPECT_EQ(world.OverlapSphere({31.8f, 0, 0}, 0.1f, found), 1);
  EXPECT_EQ(world.OverlapSphere({30, 2.2f, 0}, 0.1f, found), 0);
}

TEST_F(QueryTest, ColliderLeavesItsOldLayerAtOnceAndJoinsTheNewOneAtTheNextStep) {
  GameObject& piece = *scene().Find("Piece");
  std::array<Collider*, 8> found{};
  piece.SetLayer(0);
  EXPECT_EQ(world.OverlapSphere({-1, 0, 0}, 0.1f, found, LayerBit(kPieces)), 0)
      << "a knocked-off piece is not hit again";
  EXPECT_EQ(world.OverlapSphere({-1, 0, 0}, 0.1f, found, LayerBit(0)), 0);
  Steps(1);
  EXPECT_EQ(world.OverlapSphere({-1, 0, 0}, 0.1f, found, LayerBit(0)), 1);
}

TEST_F(QueryTest, RaycastReportsTheNearestHit) {
  RaycastHit hit;
  ASSERT_TRUE(world.Raycast({-5, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Piece");
  EXPECT_NEAR(hit.point.x, -1.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);

  ASSERT_TRUE(world.Raycast({-5, 0, 0}, {1, 0, 0}, hit, 100, LayerBit(kDebris)));
  EXPECT_EQ(hit.collider->gameObject().name(), "Debris") << "the mask skips the piece";
  EXPECT_FALSE(world.Raycast({-5, 0, 0}, {1, 0, 0}, hit, 3.0f)) << "too short";
  // Zone's face is 3.5 away, inside the 3.6 limit, so the trigger mode alone decides between this
  // ray and the next.
  EXPECT_FALSE(world.Raycast({0, 0, -5}, {0, 0, 1}, hit, 3.6f)) << "the zone is a trigger";
  EXPECT_TRUE(world.Raycast({0, 0, -5}, {0, 0, 1}, hit, 3.6f, kAllLayers, QueryTriggerInteraction::Collide));
}

struct ClosestCase {
  friend void PrintTo(const ClosestCase& c, std::ostream* out) {
    *out << "point (" << c.point.x << ", " << c.point.y << ", " << c.point.z << ")";
  }
  glm::vec3 point;
  glm::vec3 expected;
};

class ClosestPointTest : public PhysicsTest, public ::testing::WithParamInterface<ClosestCase> {};

TEST_P(ClosestPointTest, OfARotatedScaledBox) {
  BoxCollider& box = Box("Box", {1, 0, 0});
  box.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  box.transform().SetLocalScale({1, 1, 4});  // 4 long along world x once turned
  box.SetCenter({0, 0.5f, 0});
  // No step has run since the changes, so the answer has to come from the transform as it is now.
  // The box covers x -1..3, y 0..1 and z -0.5..0.5.
  const glm::vec3 closest = box.ClosestPoint(GetParam().point);
  EXPECT_NEAR(closest.x, GetParam().expected.x, 1e-3f);
  EXPECT_NEAR(closest.y, GetParam().expected.y, 1e-3f);
  EXPECT_NEAR(closest.z, GetParam().expected.z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Points, ClosestPointTest,
                         ::testing::Values(ClosestCase{{10, 0.5f, 0}, {3, 0.5f, 0}}, ClosestCase{{1, 5, 0}, {1, 1, 0}},
                                           ClosestCase{{1, 0.5f, 0.2f}, {1, 0.5f, 0.2f}}));  // inside

TEST_F(PhysicsTest, CapsuleAndHullCollidersHaveTheirShapes) {
  auto& capsule = Object("Capsule", {0, 0, 0}).AddComponent<CapsuleCollider>();
  capsule.SetDimensions(0.5f, 3, {0, 1.5f, 0});
  auto& hull = Object("Hull", {5, 0, 0}).AddComponent<ConvexHullCollider>();
  const std::array<glm::vec3, 4> tetrahedron{glm::vec3(0, 0, 0), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0),
                                             glm::vec3(0, 0, 1)};
  hull.SetPoints(tetrahedron);
  std::array<Collider*, 4> found{};
  EXPECT_EQ(world.OverlapSphere({0, 2.9f, 0}, 0.05f, found), 1) << "near the top of the capsule";
  // The height of 3 includes the round ends: the capsule tops out at y = 3, and the probe's lowest
  // point is 3.05.
  EXPECT_EQ(world.OverlapSphere({0, 3.1f, 0}, 0.05f, found), 0);
  EXPECT_EQ(world.OverlapSphere({5.2f, 0.2f, 0.2f}, 0.05f, found), 1) << "inside the hull";
  // Inside the hull x + y + z stays at most 1, measured from the object; this point gives 1.8,
  // though it is within the hull's bounds.
  EXPECT_EQ(world.OverlapSphere({5.6f, 0.6f, 0.6f}, 0.05f, found), 0) << "beyond its slanted face";

  hull.SetEnabled(false);
  const std::array<glm::vec3, 2> rod{glm::vec3(0, 0, 0), glm::vec3(0, 3, 0)};
  hull.SetPoints(rod);  // rebuilt while out of the world
  hull.SetEnabled(true);
  // The tetrahedron reached y = 1, so a hit at 2.5 shows that the two-point hull replaced it.
  EXPECT_EQ(world.OverlapSphere({5, 2.5f, 0}, 0.1f, found), 1);
}

}  // namespace
}  // namespace engine::testing
