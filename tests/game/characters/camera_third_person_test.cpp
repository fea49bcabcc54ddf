#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/rotation.h"
#include "engine/nav/walkable_area.h"
#include "engine/render/camera.h"
#include "engine/routine/routines.h"
#include "game/characters/camera_third_person.h"
#include "tests/engine/core/engine_fixture.h"

namespace {

class CameraTest : public engine::testing::EngineTest {
 protected:
  CameraTest() : object(scene().CreateObject("Main Camera")) {
    object.transform().SetPosition({0, 14, -10});
    object.transform().SetRotation(engine::Euler(50, 30, 0));
    object.AddComponent<engine::Camera>();
    camera = &object.AddComponent<CameraThirdPerson>();
    house = &scene().CreateObject("House").transform();
    house->SetPosition({0, 0, 20});
  }
  glm::vec3 position() const { return object.transform().position(); }

  engine::GameObject& object;
  CameraThirdPerson* camera = nullptr;
  engine::Transform* house = nullptr;
};

TEST_F(CameraTest, OffsetVectorIsTheFlattenedViewDirection) {
  Frames(1);
  // The fixture's yaw of 30 degrees gives (0.5, 0, 0.866), a vector of length 1. The 50 degree
  // pitch must leave no trace, neither in y nor as a shortened x and z.
  EXPECT_NEAR(camera->OffsetVector.x, std::sin(glm::radians(30.0f)), 1e-5f);
  EXPECT_NEAR(camera->OffsetVector.y, 0, 1e-5f);
  EXPECT_NEAR(camera->OffsetVector.z, std::cos(glm::radians(30.0f)), 1e-5f);
}

TEST_F(CameraTest, FollowsThePlayerSmoothlyAndHoldsWhileFocused) {
  for (int i = 0; i < 240; ++i) {
    camera->FollowPositionWithOffset({5, 0, 5});
    Frames(1);
  }
  EXPECT_LT(glm::length(position() - (glm::vec3(5, 0, 5) + camera->offset)), 0.01f);
  camera->IsFocusActive = true;
  // A copy taken after the focus flag is set. The later comparison is exact, so even a tiny drift
  // over the 30 frames fails.
  const glm::vec3 held = position();
  for (int i = 0; i < 30; ++i) {
    camera->FollowPositionWithOffset({-5, 0, 0});
    Frames(1);
  }
  EXPECT_EQ(position(), held) << "the focus holds the camera although the player moves";
}

TEST_F(CameraTest, ExplosionOffsetPerHouseSize) {
  // House sizes count from one: size 1 reads entry 0 and size 3 reads entry 2. Sizes beyond either
  // end take the nearest entry, so 7 gives the last and 0 the first.
  camera->explosionOffsets = {{0, 10, -8}, {0, 14, -12}, {0, 18, -15}};
  EXPECT_EQ(camera->ExplosionOffsetFor(1), glm::vec3(0, 10, -8));
  EXPECT_EQ(camera->ExplosionOffsetFor(3), glm::vec3(0, 18, -15));
  // Cleared here so that the count of two below comes from the sizes 7 and 0 alone.
  engine::Log::ClearHistory();
  EXPECT_EQ(camera->ExplosionOffsetFor(7), glm::vec3(0, 18, -15));
  EXPECT_EQ(camera->ExplosionOffsetFor(0), glm::vec3(0, 10, -8));
  EXPECT_EQ(engine::Log::Count("CameraThirdPerson : ExplosionOffsetFor : house size"), 2u);
}

TEST_F(CameraTest, FocusFramesTheHouseThenReleasesTheTarget) {
  const glm::vec3 offset{0, 12, -12};
  StartRoutine(*camera, camera->FocusCameraRoutine(house, offset, 1.0f));
  // No frame has run yet, so the routine has to claim the focus in the part it executes on being
  // started.
  EXPECT_TRUE(camera->IsFocusActive);
  Frames(59);
  EXPECT_LT(glm::length(position() - (house->position() + offset)), 0.3f) << "framed the house";
  Frames(3);
  EXPECT_EQ(camera->CameraTargetTransform(), nullptr);
  // Releasing the target and ending the focus are separate steps. Until the caller clears the
  // flag, following stays held.
  EXPECT_TRUE(camera->IsFocusActive) << "the caller ends the focus";
  EXPECT_FLOAT_EQ(camera->cameraSmoothDamp(), 0.5f);
  EXPECT_FLOAT_EQ(camera->PositionSmoothDamp, 0.5f);
}

TEST_F(CameraTest, FocusWaitsForAnotherTarget) {
  engine::Transform& zoom = scene().CreateObject("Magnifier").transform();
  // Occupies the camera with another target first, so the focus routine started next has to wait.
  // Clearing the target further down is what lets it go on.
  camera->SetCameraTarget(&zoom, camera->zoomOffset, 0.5f);
  StartRoutine(*camera, camera->FocusCameraRoutine(house, {0, 12, -12}, 1.0f));
  Frames(10);
  EXPECT_FALSE(camera->IsFocusActive);
  camera->SetCameraTarget(nullptr, 0.5f);
  Frames(2);
  EXPECT_TRUE(camera->IsFocusActive);
  EXPECT_EQ(camera->CameraTargetTransform(), house);
}

TEST_F(CameraTest, UpgradeScreenOffsetIsEasedInAndOut) {
  camera->OverrideCameraOffset(camera->focusOffset, 0.5f, true);
  for (int i = 0; i < 180; ++i) {
    camera->FollowPositionWithOffset(glm::vec3(0));
    Frames(1);
  }
  EXPECT_LT(glm::length(camera->cameraOffset() - camera->focusOffset), 0.01f);
  camera->OverrideCameraOffset(camera->offset, 0.5f, false);
  // A single follow step with no frame after it. An override that jumped straight to the new
  // offset would already be far from the focus offset.
  camera->FollowPositionWithOffset(glm::vec3(0));
  EXPECT_LT(glm::length(camera->cameraOffset() - camera->focusOffset), 0.5f) << "smoothly, not at once";
}

TEST_F(CameraTest, PointsOutsideTheViewLieOnWalkableGroundJustOutOfSight) {
  // A request for zero points gives an empty list, here even before there is ground in the scene.
  EXPECT_TRUE(camera->GetPointsOutsideCamera(glm::vec3(0), 0).empty());
  object.transform().SetPositionAndRotation({0, 14, -10}, engine::Euler(50, 0, 0));
  scene().CreateObject("Ground").AddComponent<engine::WalkableArea>().AddRectangle({0, 0}, {400, 400}, 0);
  const std::vector<glm::vec3> points = camera->GetPointsOutsideCamera(glm::vec3(0), 12);
  ASSERT_EQ(points.size(), 12u);
  for (const glm::vec3& point : points) {
    EXPECT_NEAR(point.y, 0, 1e-3f);
    EXPECT_FALSE(camera->CameraContainsPoint(point)) << point.x << ", " << point.z;
  }
  // Receives the point through the last argument; the return value tells whether one was found.
  // The span from x -5 to 5 succeeds, the one from 50 to 60 is refused.
  glm::vec3 between{0};
  EXPECT_TRUE(camera->RandomBetweenPoints({-5, 0, 0}, {5, 0, 0}, between));
  EXPECT_LE(std::abs(between.x), 5);
  EXPECT_FALSE(camera->RandomBetweenPoints({50, 0, 0}, {60, 0, 0}, between)) << "outside the bounds";
}

}  // namespace
