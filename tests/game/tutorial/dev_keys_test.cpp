// The development keys in the running game: what they drop can be taken like the real thing.
#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/motor/kinematic_character_motor.h"
#include "game/characters/kinematic_controller.h"
#include "tests/game/tutorial/tutorial_game.h"

namespace {

using tutorial_testing::TutorialGame;

TEST_F(TutorialGame, TheMoneyOfKeyOneIsPickedUpByWalkingOverIt) {
  Launch(TutorialController::kSkippedStep);
  const int before = data().Money();
  const glm::vec3 dropped = player().Position() + player().transform().forward() * 2.0f;
  engine::InputState& input = engine.GetSystem<engine::InputSystem>()->state();
  input.PressKey(engine::KeyCode::Alpha1);
  Frames(1);
  input.ReleaseKey(engine::KeyCode::Alpha1);
  Seconds(0.5f);
  player().KinematicController()->Motor()->SetPosition(dropped);
  Seconds(2);
  EXPECT_EQ(data().Money(), before + 50);
}

}  // namespace
