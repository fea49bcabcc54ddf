#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "tests/engine/core/engine_fixture.h"
#include "tests/engine/core/expect_near.h"

namespace engine {
namespace {

using testing::ExpectNear;

// Absolute tolerance, applied to pixels as well as to world units.
constexpr float kTolerance = 1e-3f;

// The game's camera: behind and above the origin, looking at it, on a portrait screen.
class CameraTest : public testing::EngineTest {
 protected:
  // The eye is 10 up and 10 back, so the origin lies sqrt(10² + 10²) = sqrt(200), about 14.14
  // units, straight ahead. The expected centre of 270, 480 depends on the default size being 540
  // by 960.
  CameraTest() {
    Screen::SetSize(Screen::kDefaultSize);
    GameObject& object = scene().CreateObject("Camera");
    object.transform().SetPosition({0, 10, -10});
    object.transform().LookAt(glm::vec3(0));
    camera = &object.AddComponent<Camera>();
  }
  Camera* camera;
};

TEST_F(CameraTest, OriginProjectsToTheScreenCentreAtItsDistance) {
  ExpectNear(camera->WorldToScreenPoint(glm::vec3(0)), {270, 480, glm::sqrt(200.0f)}, kTolerance);
  ExpectNear(camera->WorldToViewportPoint(glm::vec3(0)), {0.5f, 0.5f, glm::sqrt(200.0f)}, kTolerance);
}

TEST_F(CameraTest, WorldAxesKeepTheirScreenDirections) {
  const glm::vec3 centre = camera->WorldToScreenPoint(glm::vec3(0));
  EXPECT_GT(camera->WorldToScreenPoint({1, 0, 0}).x, centre.x) << "+x is to the right";
  EXPECT_GT(camera->WorldToScreenPoint({0, 0, 1}).y, centre.y) << "+z (away from the camera) is up the screen";
  EXPECT_GT(camera->WorldToScreenPoint({0, 1, 0}).y, centre.y) << "+y is up";
  EXPECT_GT(camera->WorldToScreenPoint({0, 0, 1}).z, centre.z) << "+z is further along the view";
}

TEST_F(CameraTest, ScreenAndViewportPointsRoundTrip) {
  const glm::vec3 points[] = {{0, 0, 0}, {3, 1, 2}, {-4, 0.5f, -3}, {10, 5, 20}, {0.1f, -2, 7}};
  for (const glm::vec3& world : points) {
    SCOPED_TRACE(::testing::Message() << world.x << ", " << world.y << ", " << world.z);
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world, kTolerance);
    ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world, kTolerance);
  }
}

TEST_F(CameraTest, AViewOffsetMovesThePictureButNotTheTransform) {
  const glm::vec3 before = camera->WorldToScreenPoint(glm::vec3(0));
  camera->SetViewOffset({0.5f, 0, 0});
  EXPECT_LT(camera->WorldToScreenPoint(glm::vec3(0)).x, before.x) << "the eye moved right, the world slides left";
  ExpectNear(camera->transform().position(), {0, 10, -10}, kTolerance);
  const glm::vec3 screen = camera->WorldToScreenPoint({2, 0, 3});
  ExpectNear(camera->ScreenToWorldPoint(screen), {2, 0, 3}, kTolerance);
  const Ray ray = camera->ScreenPointToRay(screen);
  // The direction has unit length, so this dot product is the distance along the ray to the place
  // nearest the point. If the ray really passes through the point, walking that far lands on it.
  const float along = glm::dot(glm::vec3(2, 0, 3) - ray.origin, ray.direction);
  ExpectNear(ray.origin + along * ray.direction, {2, 0, 3}, kTolerance);
  // A zero offset must restore the first picture exactly, so that repeated offsets cannot add up
  // to a drift.
  camera->SetViewOffset(glm::vec3(0));
  ExpectNear(camera->WorldToScreenPoint(glm::vec3(0)), before, kTolerance);
}

TEST_F(CameraTest, RaysThroughAScreenPointHitWhatProjectsThere) {
  const glm::vec3 points[] = {{0, 0, 0}, {2, 0, 3}, {-5, 1, 8}};
  for (const glm::vec3& world : points) {
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    const Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, kTolerance);
    // The ray starts on the near plane and passes through the point.
    EXPECT_NEAR(camera->WorldToViewportPoint(ray.origin).z, camera->nearClipPlane(), kTolerance);
    const float along = glm::dot(world - ray.origin, ray.direction);
    // Looser than kTolerance, because errors in the origin, the direction and the distance add up
    // here.
    ExpectNear(ray.GetPoint(along), world, 2e-3f);
  }
}

TEST_F(CameraTest, CentreRayMeetsTheGroundAtTheOrigin) {
  const Ray ray = camera->ViewportPointToRay({0.5f, 0.5f, 0});
  float enter = 0;
  // The ground is the plane through the origin with its normal up. Raycast reports the distance to
  // the hit through enter.
  ASSERT_TRUE(Plane(glm::vec3(0, 1, 0), 0.0f).Raycast(ray, enter));
  ExpectNear(ray.GetPoint(enter), glm::vec3(0), kTolerance);
}

TEST_F(CameraTest, ViewportRectShiftsScreenPoints) {
  // The rectangle is x, y, width and height as fractions of the screen. It covers pixels 270 to
  // 540 across, so its centre is at 270 + 135 = 405, while the vertical centre stays at 480.
  camera->SetRect({0.5f, 0, 0.5f, 1});  // right half
  const glm::vec3 screen = camera->WorldToScreenPoint(glm::vec3(0));
  EXPECT_NEAR(screen.x, 405, kTolerance);
  EXPECT_NEAR(screen.y, 480, kTolerance);
  ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint({1, 2, 3})), {1, 2, 3}, kTolerance);
}

TEST_F(CameraTest, OrthographicRaysRunAlongTheView) {
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(6);
  ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint({2, 1, 4})), {2, 1, 4}, kTolerance);
  // A point away from the centre is used on purpose: a perspective ray there would fan out from
  // the view direction, an orthographic one must not.
  ExpectNear(camera->ViewportPointToRay({0.1f, 0.9f, 0}).direction, camera->forward(), kTolerance);
  // Half the view height is orthographicSize: the top edge of the viewport is 6 units up.
  const glm::vec3 top = camera->ViewportToWorldPoint({0.5f, 1, glm::sqrt(200.0f)});
  // At depth sqrt(200) the viewport's centre is the origin itself, so the distance from the origin
  // to the top edge is the half height.
  EXPECT_NEAR(glm::distance(top, glm::vec3(0)), 6, kTolerance);
}

TEST_F(CameraTest, FrustumPlanesClassifyPoints) {
  camera->SetClipPlanes(0.3f, 50);
  const FrustumPlanes planes = camera->CalculateFrustumPlanes();
  struct Case {
    glm::vec3 point;
    bool inside;
  };
  const Case cases[] = {
      {{0, 0, 0}, true},         // the look-at point
      {{0, 9.5f, -9.5f}, true},  // just in front of the camera
      {{0, 10, -10.1f}, false},  // behind the camera
      {{40, 0, 0}, false},       // far to the right
      {{-40, 0, 0}, false},      // far to the left
      {{0, 0, 60}, false},       // beyond the far plane
      {{0, -30, 0}, false},      // below the bottom edge
  };
  for (const Case& c : cases) {
    bool inside = true;
    for (const Plane& plane : planes) inside = inside && plane.GetDistanceToPoint(c.point) >= 0;
    EXPECT_EQ(inside, c.inside) << c.point.x << ", " << c.point.y << ", " << c.point.z;
  }
  EXPECT_TRUE(IntersectsFrustum(planes, {40, 0, 0}, glm::vec3(39)));
  EXPECT_FALSE(IntersectsFrustum(planes, {40, 0, 0}, glm::vec3(1)));
}

TEST_F(CameraTest, MainIsTheEnabledCameraWithTheLowestDepth) {
  EXPECT_EQ(Camera::main(), camera);
  auto& second = scene().CreateObject("Second").AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera) << "the first enabled wins a tie";
  second.SetDepth(-1);
  EXPECT_EQ(Camera::main(), &second);
  // An inactive object and a disabled component both take a camera out of the running; with none
  // left, main is null.
  second.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
