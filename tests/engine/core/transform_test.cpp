#include <gmock/gmock.h>

#include "engine/math/rotation.h"
#include "engine_fixture.h"
#include "tests/engine/core/expect_near.h"

namespace engine::testing {
namespace {

TEST(RotationTest, AxesFollowTheEngineConventions) {
  ExpectNear(Euler(0, 90, 0) * kForward, {1, 0, 0});   // yaw turns +z towards +x
  ExpectNear(Euler(90, 0, 0) * kForward, {0, -1, 0});  // pitch tilts +z down
  ExpectNear(Euler(0, 0, 90) * kRight, {0, 1, 0});
}

TEST(RotationTest, CameraAtFiftyThirtyHasFlattenedForwardOfThirtyDegrees) {
  glm::vec3 forward = Euler(50, 30, 0) * kForward;
  forward.y = 0;
  // Tilting down shortens the horizontal part without turning it, so after flattening only the 30
  // degree yaw is left: (0.5, 0, 0.866).
  ExpectNear(glm::normalize(forward), {std::sin(glm::radians(30.0f)), 0, std::cos(glm::radians(30.0f))});
}

TEST(RotationTest, EulerRoundTripsIntoZeroTo360) {
  const glm::vec3 cases[] = {{10, 20, 30}, {350, 190, 5}, {45, 0, 270}, {0, 359, 0}};
  for (glm::vec3 angles : cases) {
    const glm::vec3 back = ToEuler(Euler(angles));
    // The axes prove that the rotation is the same; the comparison of angles below also proves
    // that ToEuler picked the values in the range 0 to 360.
    ExpectNear(Euler(back) * kForward, Euler(angles) * kForward);
    ExpectNear(Euler(back) * kUp, Euler(angles) * kUp);
    ExpectNear(back, angles, 1e-2f);
  }
  // Looking straight up, yaw and roll turn about the same line and cannot be told apart. The
  // expected answer puts the whole turn into yaw, -30 becoming 330, and leaves roll at 0.
  ExpectNear(ToEuler(Euler(-90, -30, 0)), {270, 330, 0}, 1e-2f);
}

TEST(RotationTest, LookRotationPointsForwardAndKeepsUp) {
  const glm::quat q = LookRotation({1, 0, 1});
  ExpectNear(q * kForward, glm::normalize(glm::vec3(1, 0, 1)));
  ExpectNear(q * kUp, {0, 1, 0});
  // A zero vector has no direction to look in, so the result is the identity rather than NaN.
  const glm::quat identity = LookRotation({0, 0, 0});
  ExpectNear(identity * kForward, kForward);
  ExpectNear(LookRotation({0, 1, 0}) * kForward, {0, 1, 0});  // forward parallel to up still works
}

TEST(RotationTest, LookingStraightDownOrUpKeepsTheRollOfATiltedForwardLook) {
  // A camera facing +z and tilted to vertical: no sudden quarter turn of the picture at the end.
  for (const float vertical : {-1.0f, 1.0f}) {
    SCOPED_TRACE(vertical);
    const glm::quat exact = LookRotation({0, vertical, 0});
    // This direction is about 0.057 degrees off the vertical, so the two rotations may differ by
    // that much but not by a jump in roll.
    const glm::quat nearly = LookRotation({0, vertical, 0.001f});
    ExpectNear(exact * kForward, {0, vertical, 0});
    ExpectNear(exact * kRight, {1, 0, 0});
    EXPECT_LT(Angle(exact, nearly), 0.1f);
  }
}

TEST(RotationTest, AngleMeasuresSmallTurns) {
  EXPECT_NEAR(Angle(Euler(0, 0.1f, 0), glm::quat(1, 0, 0, 0)), 0.1f, 1e-3f);
  // The cosine of half this turn differs from 1 by about 4e-9, which a float rounds away. A
  // measure based on the cosine alone would report 0.
  EXPECT_NEAR(Angle(Euler(0, 0, 0.01f), glm::quat(1, 0, 0, 0)), 0.01f, 1e-3f);
  EXPECT_NEAR(Angle(Euler(0, 90, 0), Euler(0, -90, 0)), 180, 1e-3f);
  // RotateTowards takes a small step instead of snapping across a turn it cannot see.
  EXPECT_NEAR(Angle(RotateTowards(glm::quat(1, 0, 0, 0), Euler(0, 0.1f, 0), 0.05f), glm::quat(1, 0, 0, 0)), 0.05f,
              1e-3f);
}

class TransformTest : public EngineTest {
 protected:
  Transform& Make(const char* name, Transform* parent = nullptr) {
    return scene().CreateObject(name, parent).transform();
  }
};

TEST_F(TransformTest, WorldPoseComposesTranslateRotateScale) {
  Transform& parent = Make("Parent");
  parent.SetPosition({10, 0, 0});
  parent.SetRotation(Euler(0, 90, 0));
  parent.SetLocalScale({2, 2, 2});
  Transform& child = Make("Child", &parent);
  child.SetLocalPosition({0, 0, 1});
  // The local offset (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0) and then
  // moved by the parent's position to (12, 0, 0).
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(child.forward(), {1, 0, 0});
  ExpectNear(child.lossyScale(), {2, 2, 2});
  child.SetPosition({10, 0, 4});
  // The world offset from the parent is (0, 0, 4). Undoing the yaw turns it to (-4, 0, 0), and
  // undoing the scale of 2 gives (-2, 0, 0).
  ExpectNear(child.localPosition(), {-2, 0, 0});
  ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
  Transform& parent = Make("Parent");
  parent.SetPosition({5, 1, 0});
  parent.SetRotation(Euler(0, 45, 0));
  Transform& kept = Make("Kept");
  kept.SetPosition({1, 2, 3});
  // By default the world pose is kept and the local values are recomputed. Passing false, as
  // below, keeps the local values and lets the object jump along with its new parent.
  kept.SetParent(&parent);
  ExpectNear(kept.position(), {1, 2, 3});

  Transform& local = Make("Local");
  local.SetLocalPosition({1, 2, 3});
  local.SetParent(&parent, false);
  ExpectNear(local.localPosition(), {1, 2, 3});
  ExpectNear(local.position(), parent.TransformPoint({1, 2, 3}));
}

TEST_F(TransformTest, ChildrenKeepAttachOrderAndSiblingIndexMoves) {
  Transform& parent = Make("Parent");
  Transform& a = Make("A", &parent);
  Transform& b = Make("B", &parent);
  Transform& c = Make("C", &parent);
  EXPECT_EQ(parent.GetChild(0), &a);
  EXPECT_EQ(parent.GetChild(2), &c);
  // The order becomes C, A, B: the others move up by one and keep their order among themselves.
  c.SetSiblingIndex(0);
  EXPECT_EQ(parent.GetChild(0), &c);
  EXPECT_EQ(parent.GetChild(1), &a);
  EXPECT_EQ(b.GetSiblingIndex(), 2);
  EXPECT_EQ(parent.Find("B"), &b);
  a.SetParent(&c);  // moving into a sibling
  EXPECT_EQ(parent.childCount(), 2);
  // The chain now runs from parent to C to A, so this call would close a loop. It is logged and
  // the parent stays a root.
  parent.SetParent(&a);  // a cycle is refused
  EXPECT_EQ(parent.parent(), nullptr);
  EXPECT_TRUE(Log::Contains("its own descendant"));
}

TEST_F(TransformTest, ZeroScaleParentNeverYieldsNaN) {
  // A pop-in animation starts its parent at scale zero; children placed meanwhile must stay usable.
  Transform& parent = Make("Popup");
  parent.SetPosition({1, 2, 3});
  // World placement divides by the parent's scale, which has no inverse at zero. Both ways into it
  // are covered: placing an existing child, and adopting an object while keeping its world pose.
  parent.SetLocalScale(glm::vec3(0));
  Transform& placed = Make("Placed", &parent);
  placed.SetPosition({5, 5, 5});
  Transform& adopted = Make("Adopted");
  adopted.SetPosition({4, 0, 0});
  adopted.SetParent(&parent);
  // Brought back to normal before the checks, so that a NaN stored in a child's local values in
  // the meantime would show up in its world position too.
  parent.SetLocalScale(glm::vec3(1));
  for (const Transform* t : {&placed, &adopted}) {
    EXPECT_FALSE(glm::any(glm::isnan(t->localPosition())));
    EXPECT_FALSE(glm::any(glm::isnan(t->position())));
  }
  // The inverse must follow the restored scale: (2, 2, 3) minus the position (1, 2, 3) is (1, 0,
  // 0).
  ExpectNear(parent.InverseTransformPoint({2, 2, 3}), {1, 0, 0});
}

TEST_F(TransformTest, WorldPlacementFollowsAnAncestorThatMovedSinceTheLastOne) {
  // Placing in world space reuses the parent's inverse while the chain stays put; every change up
  // the chain must be seen by the next placement.
  Transform& root = Make("Root");
  Transform& parent = Make("Parent", &root);
  parent.SetLocalPosition({0, 1, 0});
  Transform& child = Make("Child", &parent);
  child.SetPositionAndRotation({1, 2, 3}, Euler(0, 30, 0));
  struct Change {
    const char* what;
    void (*apply)(Transform& root, Transform& parent);
  };
  const Change changes[] = {
      {"root moved",
       [](Transform& r, Transform&) {
         r.SetPosition({4, 0, -2});
       }},
      {"root turned", [](Transform& r, Transform&) { r.SetRotation(Euler(0, 90, 0)); }},
      {"parent scaled",
       [](Transform&, Transform& p) {
         p.SetLocalScale({2, 1, 0.5f});
       }},
      {"parent turned", [](Transform&, Transform& p) { p.SetLocalRotation(Euler(20, 0, 10)); }},
  };
  for (const Change& change : changes) {
    change.apply(root, parent);
    child.SetPositionAndRotation({1, 2, 3}, Euler(0, 30, 0));
    ExpectNear(child.position(), {1, 2, 3});
    EXPECT_LT(Angle(child.rotation(), Euler(0, 30, 0)), 0.01f) << change.what;
  }
}

TEST_F(TransformTest, WorldVersionGrowsWhenAnAncestorMoves) {
  Transform& parent = Make("Parent");
  Transform& child = Make("Child", &parent);
  const auto before = child.worldVersion();
  parent.SetPosition({1, 0, 0});
  // Only the parent was touched, so the child's version has to take its ancestors' changes into
  // account.
  EXPECT_GT(child.worldVersion(), before);
  ExpectNear(child.position(), {1, 0, 0});
}

}  // namespace
}  // namespace engine::testing
