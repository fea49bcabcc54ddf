// The upgrades sheet and the screen-edge tracker in the running game, at the window sizes of a
// small phone, a tall phone and a landscape screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/motor/kinematic_character_motor.h"
#include "engine/ui/rect_transform.h"
#include "game/characters/kinematic_controller.h"
#include "game/tutorial/ui_tracker_pointer.h"
#include "game/tutorial/ui_tracker_screen.h"
#include "game/ui/ui_upgrades_screen.h"
#include "game/world/interaction_trigger.h"
#include "game/world/upgrades_object.h"
#include "tests/game/tutorial/tutorial_game.h"

namespace {

using tutorial_testing::TutorialGame;

class ScreenTouch : public TutorialGame, public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  void SetUp() override {
    engine.SetScreenSize(GetParam());
    Launch(TutorialController::kSkippedStep);
  }
  void Teleport(glm::vec3 position) {
    player().KinematicController()->Motor()->SetPosition(position);
    Frames(2);
  }
  engine::InputState& input() { return engine.GetSystem<engine::InputSystem>()->state(); }
  static glm::vec2 Centre(const engine::RectTransform& rect, glm::vec2 along = {0.5f, 0.5f}) {
    const auto corners = rect.GetWorldCorners();
    return glm::mix(glm::vec2(corners[0]), glm::vec2(corners[2]), along);
  }
};

TEST_P(ScreenTouch, ASwipeOnTheLowerRowsScrollsTheListAndNeverReachesTheJoystick) {
  UISystem::UIUpgradesScreen& sheet = *GameUI::Instance()->UpgradesScreen;
  const UpgradesObject* station = level().TryGetInteractionObject<UpgradesObject>();
  ASSERT_NE(station, nullptr);
  Teleport(station->trigger->transform().position());
  for (int i = 0; i < 120 && !sheet.isOpen(); ++i) Frames(1);
  ASSERT_TRUE(sheet.isOpen());
  Seconds(0.6f);  // the camera settles on its focus offset
  const glm::vec3 standing = player().Position();

  const engine::Joystick& joystick = *GameUI::Instance()->Joystick;

  // On the last row's level text, clear of its buy button, then upwards and back down.
  engine::Transform& rows = sheet.content->transform();
  const glm::vec2 start =
      Centre(engine::RequireRectTransform(rows.GetChild(rows.childCount() - 1)->gameObject()), {0.3f, 0.5f});
  input().PressMouse(start);
  Frames(1);
  for (int step = 1; step <= 12; ++step) {
    input().MoveMouse(start + glm::vec2(0, step * 25.0f));
    Frames(1);
    EXPECT_FALSE(joystick.isPressed()) << "step " << step;
  }
  input().ReleaseMouse(start + glm::vec2(0, 300));
  Seconds(1);

  EXPECT_TRUE(sheet.isOpen());
  EXPECT_LT(glm::distance(player().Position(), standing), 0.05f) << "the player stays on the pad";
}

TEST_P(ScreenTouch, TheTrackersArrowStaysWhollyInsideTheWindowWhateverSideItsTargetLies) {
  UITrackerScreen& screen = *GameUI::Instance()->TrackerScreen;
  UITrackerPointer& tracker = *screen.TutorialTracker;
  engine::GameObject& target = scene().CreateObject("FarTarget");
  screen.Open();
  tracker.Enable(true);
  tracker.SetTarget(&target.transform(), glm::vec3(0));
  const glm::vec2 window(GetParam());
  const engine::RectTransform& arrow =
      engine::RequireRectTransform(tracker.pointerRectTransform->transform().GetChild(0)->gameObject());
  for (const glm::vec3 away : {glm::vec3(60, 0, 0), glm::vec3(-60, 0, 0), glm::vec3(0, 0, 60), glm::vec3(0, 0, -60),
                               glm::vec3(40, 0, 40), glm::vec3(-40, 0, -40)}) {
    SCOPED_TRACE(testing::Message() << "target " << away.x << ", " << away.z << " from the player");
    target.transform().SetPosition(player().Position() + away);
    Frames(2);
    ASSERT_TRUE(tracker.IsOffScreen());
    ASSERT_GT(tracker.transform().localScale().x, 0.5f);
    for (const glm::vec3& corner : arrow.GetWorldCorners()) {
      EXPECT_GE(corner.x, 0);
      EXPECT_LE(corner.x, window.x);
      EXPECT_GE(corner.y, 0);
      EXPECT_LE(corner.y, window.y);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenTouch,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 2340), glm::ivec2(960, 540)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
