/*
 * Shakes a camera and measures the result through its view offset, which is kept apart from the
 * transform so that camera movement and shaking don't disturb each other. Frames have to run for
 * the offset to change, and it returns to exactly zero when the shake ends.
 */
#include "game/effects/camera_shake.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "tests/engine/core/engine_fixture.h"

namespace {

class CameraShakeTest : public engine::testing::EngineTest {
 protected:
  CameraShakeTest() {
    engine::GameObject& object = scene().CreateObject("Main Camera");
    object.transform().SetPosition({0, 14, -10});
    camera = &object.AddComponent<engine::Camera>();
    shake = &object.AddComponent<CameraShake>();
  }

  // The largest nudge seen over `frames` frames.
  float LargestOffset(int frames) {
    // Sampling after each frame catches the peak; a single reading could fall where the shake
    // swings through zero.
    float largest = 0;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      largest = std::max(largest, glm::length(camera->viewOffset()));
    }
    return largest;
  }

  engine::Camera* camera;
  CameraShake* shake;
};

TEST_F(CameraShakeTest, ABlastJoltsThePictureBrieflyAndLeavesTheTransformAlone) {
  shake->Shake(1);
  EXPECT_GT(LargestOffset(6), 0.05f);
  EXPECT_EQ(camera->transform().position(), glm::vec3(0, 14, -10));
  Frames(30);
  EXPECT_FALSE(shake->isShaking());
  EXPECT_EQ(camera->viewOffset(), glm::vec3(0)) << "it ends exactly where the follow camera is";
}

TEST_F(CameraShakeTest, AStrongerBlastShakesHarderAndLonger) {
  shake->Shake(1);
  const float weak = LargestOffset(4);
  // The weak shake has to die out first, or it would mix into the second measurement.
  Frames(60);
  shake->Shake(4);
  const float strong = LargestOffset(4);
  EXPECT_GT(strong, weak * 1.5f);
  Frames(20);
  EXPECT_TRUE(shake->isShaking()) << "a level-4 blast outlasts a level-1 one";
}

TEST_F(CameraShakeTest, AWeakBlastDuringAStrongShakeDoesNotDampIt) {
  shake->Shake(4);
  Frames(2);
  shake->Shake(1);
  // The bound lies well above the 0.05 asked of a level-1 blast, so it shows that the stronger
  // shake is still running.
  EXPECT_GT(LargestOffset(3), 0.25f);
}

TEST_F(CameraShakeTest, SwitchingItOffPutsThePictureBack) {
  shake->Shake(3);
  Frames(3);
  // No frame runs after this, so the offset must be cleared by the switch-off itself.
  shake->gameObject().SetActive(false);
  EXPECT_EQ(camera->viewOffset(), glm::vec3(0));
}

}  // namespace
