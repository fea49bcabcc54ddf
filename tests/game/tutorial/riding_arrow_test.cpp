// The arrow riding with the player on mission 1, where the stations stand a few units apart.
#include <gtest/gtest.h>

#include "engine/motor/kinematic_character_motor.h"
#include "game/characters/kinematic_controller.h"
#include "game/world/explosives_object.h"
#include "game/world/interaction_trigger.h"
#include "tests/game/tutorial/tutorial_game.h"

namespace {

using tutorial_testing::TutorialGame;

TEST_F(TutorialGame, TheRidingArrowGuidesUntilThePlayerIsAboutOnThePad) {
  Launch(0);  // "Get explosives"
  Seconds(1);
  ArrowPointer* arrow = tutorial().PlayerArrow();
  const ExplosivesObject* station = level().TryGetInteractionObject<ExplosivesObject>();
  ASSERT_NE(arrow, nullptr);
  ASSERT_NE(station, nullptr);
  const glm::vec3 pad = station->trigger->transform().position();
  const glm::vec3 house = level().HousePoint()->position();
  const glm::vec3 towardsHouse = glm::normalize(glm::vec3(house.x - pad.x, 0, house.z - pad.z));
  const struct {
    float distance;
    bool shown;
  } cases[] = {{6, true}, {4, true}, {1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " units from the pad");
    player().KinematicController()->Motor()->SetPosition(pad + towardsHouse * c.distance);
    Seconds(0.5f);
    EXPECT_NEAR(arrow->transform().localScale().x, c.shown ? 1.0f : 0.0f, 1e-3f);
  }
}

}  // namespace
