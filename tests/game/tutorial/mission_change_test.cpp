// Moving on to the next mission: the car drives off, the screen goes black for the build only.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/motor/kinematic_character_motor.h"
#include "engine/ui/image.h"
#include "game/characters/kinematic_controller.h"
#include "game/world/interaction_trigger.h"
#include "game/world/next_level_object.h"
#include "tests/game/tutorial/tutorial_game.h"

namespace {

using tutorial_testing::TutorialGame;

TEST_F(TutorialGame, TheScreenIsBlackForLessThanASecondBetweenMissions) {
  Launch(TutorialController::kSkippedStep);
  level().removedPiecesCount = level().totalPiecesCount;
  level().UpdateProgress();
  auto* next = level().TryGetInteractionObject<NextLevelObject>();
  for (int frame = 0; frame < 60 * 15 && !next->gameObject().activeInHierarchy(); ++frame) Frames(1);
  ASSERT_TRUE(next->gameObject().activeInHierarchy());
  player().KinematicController()->Motor()->SetPosition(next->trigger->transform().position());
  const engine::Image& fade = *GameUI::Instance()->TransitionFadeImage;
  const int mission = data().Level();
  int blackFrames = 0;
  bool faded = false;
  for (int frame = 0; frame < 60 * 15 && !(faded && !fade.gameObject().activeSelf()); ++frame) {
    Frames(1);
    const bool black = fade.gameObject().activeSelf() && fade.color().w > 0.98f;
    faded = faded || black;
    blackFrames += black ? 1 : 0;
  }
  EXPECT_TRUE(faded);
  EXPECT_NE(data().Level(), mission) << "the next mission is built";
  EXPECT_LT(blackFrames, 60) << blackFrames / 60.0f << " s of black";
}

}  // namespace
