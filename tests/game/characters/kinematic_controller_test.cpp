/*
 * Walks a KinematicController over a flat box and reads the result back from its motor. Walk hands
 * over one input and runs frames of 0.02 seconds; the input stays in force for all of them.
 * Speeds, facing and distances are then compared with values worked out from the controller's
 * settings.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/motor/kinematic_character_motor.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "game/characters/kinematic_controller.h"
#include "tests/engine/core/engine_fixture.h"

namespace {

class KinematicControllerTest : public engine::testing::EngineTest {
 protected:
  KinematicControllerTest() {
    engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
    engine::GameObject& ground = scene().CreateObject("Ground");
    ground.AddComponent<engine::BoxCollider>().SetSize({100, 1, 100});
    // The box is one unit high, so lowering its centre by half puts the walking surface at y 0.
    ground.transform().SetPosition({0, -0.5f, 0});
    engine::GameObject& character = scene().CreateObject("Character");
    motor = &character.AddComponent<engine::KinematicCharacterMotor>();
    motor->SetInterpolate(false);
    controller = &character.AddComponent<KinematicController>();
    // Lets the character settle on the ground before a test gives it input.
    Frames(3, 0.02f);
  }
  void Walk(glm::vec3 velocity, int steps) {
    PlayerCharacterInputs inputs;
    inputs.Velocity = velocity;
    controller->SetInputs(inputs);
    Frames(steps, 0.02f);
  }
  engine::KinematicCharacterMotor* motor = nullptr;
  KinematicController* controller = nullptr;
};

TEST_F(KinematicControllerTest, HalfInputTendsToHalfTheStableSpeed) {
  controller->MaxStableMoveSpeed = 6;
  // Half input times the maximum of 6 gives 3. Sixty steps are 1.2 seconds, long enough for the
  // speed to come within 0.01 of it.
  Walk({0.5f, 0, 0}, 60);
  EXPECT_NEAR(motor->baseVelocity().x, 3, 0.01f);
  EXPECT_NEAR(motor->baseVelocity().z, 0, 0.01f);
  EXPECT_GT(glm::dot(motor->characterForward(), glm::vec3(1, 0, 0)), 0.999f) << "faces where it walks";
}

TEST_F(KinematicControllerTest, ReleasedInputDecaysWithItsSharpness) {
  Walk({0, 0, 1}, 60);
  const float walking = glm::length(motor->baseVelocity());
  const glm::vec3 facing = motor->characterForward();
  Walk(glm::vec3(0), 1);
  // One step without input leaves exp(-0.3), about 0.74, of the walking speed. Comparing the ratio
  // keeps the check independent of the maximum speed.
  EXPECT_NEAR(glm::length(motor->baseVelocity()) / walking, std::exp(-15 * 0.02f), 0.01f);
  EXPECT_GT(glm::dot(motor->characterForward(), facing), 0.9999f) << "facing does not change";
}

TEST_F(KinematicControllerTest, OtherStatesIgnoreInput) {
  // A state other than the one the controller starts in; the same walking input must then move it
  // nowhere.
  controller->TransitionToState(static_cast<CharacterState>(1));
  Walk({0, 0, 1}, 30);
  EXPECT_NEAR(glm::length(glm::vec2(motor->transientPosition().x, motor->transientPosition().z)), 0, 1e-3f);
}

TEST_F(KinematicControllerTest, IgnoredCollidersArePassedThrough) {
  engine::GameObject& wall = scene().CreateObject("Wall");
  auto& collider = wall.AddComponent<engine::BoxCollider>();
  collider.SetSize({4, 3, 0.5f});
  // The wall is 0.5 deep, so it spans z 1.75 to 2.25. Stopping short of 1.6 means it blocked, and
  // getting past 3 means the character went through.
  wall.transform().SetPosition({0, 1.5f, 2});
  EXPECT_TRUE(controller->IsColliderValidForCollisions(collider));
  Walk({0, 0, 1}, 60);
  EXPECT_LT(motor->transientPosition().z, 1.6f) << "stopped by the wall";
  // The list holds plain pointers, so a collider has to stay alive while it is listed.
  controller->IgnoredColliders.push_back(&collider);
  Walk({0, 0, 1}, 60);
  EXPECT_GT(motor->transientPosition().z, 3) << "walked through it";
}

}  // namespace
