#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/input/joystick.h"
#include "engine/math/rotation.h"
#include "engine/motor/kinematic_character_motor.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "game/characters/animator_handler.h"
#include "game/characters/camera_third_person.h"
#include "game/characters/kinematic_controller.h"
#include "game/characters/locomotion.h"
#include "game/characters/player_controller.h"
#include "game/characters/player_input_handler.h"
#include "game/items/collectable_item.h"
#include "tests/game/characters/character_scene.h"

namespace characters_testing {
namespace {

using ItemSystem::CollectableItem;
using ItemSystem::CollectableType;

// The player on flat ground, under a camera turned 30 degrees, with the on-screen joystick.
class PlayerControllerTest : public CharacterScene<PlayerController> {
 protected:
  PlayerControllerTest() {
    engine::GameObject& ground = scene().CreateObject("Ground");
    ground.AddComponent<engine::BoxCollider>().SetSize({100, 1, 100});
    ground.transform().SetPosition({0, -0.5f, 0});
    engine::GameObject& view = scene().CreateObject("Camera");
    view.transform().SetRotation(engine::Euler(50, 30, 0));
    view.AddComponent<engine::Camera>();
    camera = &view.AddComponent<CameraThirdPerson>();
    scene().CreateObject("Joystick").AddComponent<engine::Joystick>();

    engine::GameObject& object = character->gameObject();
    motor = &object.AddComponent<engine::KinematicCharacterMotor>();
    motor->SetInterpolate(false);
    character->kinematicController = &object.AddComponent<KinematicController>();
    character->playerInputs = &object.AddComponent<PlayerInputHandler>();
    character->playerInputs->camera = camera;
    auto& animator = object.AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool("Moving").AddFloat("Horizontal").AddFloat("Vertical").AddFloat("MoveSpeed", 1);
    controller->AddInt("Action").AddInt("TriggerNumber");
    controller->AddTrigger("Trigger");
    controller->AddLayer("Base").AddState("Idle", "Idle");
    controller->AddLayer("Carry", 0);
    controller->AddLayer("Collector", 0);
    animator.SetController(controller);
    character->animator = &object.AddComponent<AnimatorHandler>();
    character->animator->animator = &animator;
    character->Initialize();
    Frames(2);
  }
  void Stick(glm::vec2 value, int frames = 1) {
    input->state().SetScriptedStick(value);
    Frames(frames);
  }
  const engine::Animator& animator() const { return *character->animator->animator; }

  CameraThirdPerson* camera = nullptr;
  engine::KinematicCharacterMotor* motor = nullptr;
};

TEST_F(PlayerControllerTest, StickUpWalksAlongTheCamerasFlattenedForward) {
  Stick({0, 1}, 30);
  // Stick up under a yaw of 30 degrees should lead along (0.5, 0, 0.866); the camera's downward
  // pitch must not leak into the direction.
  const glm::vec3 wanted{std::sin(glm::radians(30.0f)), 0, std::cos(glm::radians(30.0f))};
  EXPECT_GT(glm::dot(character->playerInputs->moveDirection(), wanted), 0.9999f);
  const glm::vec3 walked = motor->transientPosition();
  // The height is dropped before normalising, so a small vertical settling cannot tilt the
  // measured direction.
  EXPECT_GT(glm::dot(glm::normalize(glm::vec3(walked.x, 0, walked.z)), wanted), 0.999f);
  EXPECT_GT(glm::dot(character->transform().forward(), wanted), 0.95f) << "turned towards where it walks";
  EXPECT_NEAR(walked.y, 0, 0.05f) << "stays on the ground";
}

TEST_F(PlayerControllerTest, StickThresholdSetsMoving) {
  struct Case {
    glm::vec2 stick;
    bool moving;
  };
  for (const Case& c : {Case{{0, 0}, false}, Case{{0, 0.3f}, false}, Case{{0.18f, 0.18f}, false}, Case{{0, 0.4f}, true},
                        Case{{0, 1}, true}}) {
    Stick(c.stick, 2);
    EXPECT_EQ(character->isMoving(), c.moving) << c.stick.x << ", " << c.stick.y;
    EXPECT_EQ(animator().GetBool("Moving"), c.moving) << c.stick.x << ", " << c.stick.y;
    EXPECT_EQ(character->kinematicController->moveInput() == glm::vec3(0), !c.moving);
  }
}

TEST(LocomotionTest, TheBlendMatchesTheStrideToTheSpeedAndThePaceGoesOnFromTheRun) {
  struct Case {
    float speed;
    float blend;
    float pace;
  };
  // The walk clip covers 2 units/s at its own pace, the run 4.
  for (const Case& c : {Case{-1, 0, 1}, Case{0, 0, 1}, Case{1, 0.25f, 1}, Case{2, 0.5f, 1}, Case{3, 0.75f, 1},
                        Case{4, 1, 1}, Case{5, 1, 1.25f}, Case{7.5f, 1, 1.875f}}) {
    const Locomotion at = LocomotionAt(c.speed, 2, 4);
    EXPECT_NEAR(at.blend, c.blend, 1e-5f) << "speed " << c.speed;
    EXPECT_NEAR(at.pace, c.pace, 1e-5f) << "speed " << c.speed;
  }
  const Locomotion clamped = LocomotionAt(3, 5, 1);
  EXPECT_TRUE(clamped.blend >= 0 && clamped.blend <= 1 && clamped.pace >= 1) << "a run slower than the walk is mended";
}

// The blend and the pace follow the speed the motor reaches, not the stick, eased in.
TEST_F(PlayerControllerTest, TheWalkBlendAndPaceFollowTheSpeedReached) {
  character->walkAnimationSpeed = 1.7f;
  character->runAnimationSpeed = 4.0f;
  const float top = data->stats.moveSpeed;
  ASSERT_GT(top, 4.0f);
  Stick({0, 1}, 1);
  EXPECT_LT(animator().GetFloat("Vertical"), 0.5f) << "no snap from idle to run in one frame";
  Stick({0, 1}, 60);
  EXPECT_NEAR(animator().GetFloat("Vertical"), 1, 0.01f);
  EXPECT_NEAR(animator().GetFloat("MoveSpeed"), top / 4.0f, 0.02f);
  Stick({0, 0}, 60);
  EXPECT_NEAR(animator().GetFloat("Vertical"), 0, 0.01f);
  EXPECT_NEAR(animator().GetFloat("MoveSpeed"), 1, 0.01f);
}

// Pushing the stick straight into a wall, the character is moving but its feet stand; along a
// wall met at a slant it slides, and its stride fits the slide.
TEST_F(PlayerControllerTest, IntoAWallTheStridePacesTheSpeedLeft) {
  struct Case {
    float wallYaw;  // degrees from square to the way the stick points
    float vertical;
  };
  for (const Case& c : {Case{0, 0}, Case{30, 0.5f + 0.5f * (2.5f - 1.7f) / 2.3f}}) {
    SCOPED_TRACE(::testing::Message() << "wall turned " << c.wallYaw);
    character->walkAnimationSpeed = 1.7f;
    character->runAnimationSpeed = 4.0f;
    const glm::vec3 way = character->playerInputs->camera->OffsetVector;
    engine::GameObject& wall = scene().CreateObject("Wall");
    wall.AddComponent<engine::BoxCollider>().SetSize({20, 4, 1});
    wall.transform().SetRotation(engine::Euler(0, 30 + c.wallYaw, 0));
    wall.transform().SetPosition(character->Position() + way * 2.0f);
    Stick({0, 1}, 120);
    EXPECT_TRUE(animator().GetBool("Moving"));
    EXPECT_NEAR(animator().GetFloat("Vertical"), c.vertical, 0.05f);
    EXPECT_NEAR(animator().GetFloat("MoveSpeed"), 1, 0.01f);
    scene().Destroy(wall);
    Stick({0, 0}, 60);
  }
}

// Kneeling to plant, the hands leave the shoulder straps of the stack.
TEST_F(PlayerControllerTest, ThePlantKneelTakesTheArmsFromTheCarryPose) {
  Carry();
  Stick({0, 1}, 40);
  EXPECT_NEAR(animator().GetLayerWeight(1), 1, 1e-5f) << "walking with the stack, hands on the straps";
  Stick({0, 0}, 3);
  ASSERT_TRUE(character->isPlanting());
  Stick({0, 0}, 20);
  ASSERT_TRUE(character->isPlanting());
  EXPECT_NEAR(animator().GetLayerWeight(1), 0, 1e-5f) << "the kneel has the arms";
}

TEST_F(PlayerControllerTest, WithMovementOffNothingIsTouched) {
  character->EnableMovement(false);
  // Taken after movement is switched off and before the stick is pushed, so a camera that still
  // followed the player would show up as a difference.
  const glm::vec3 cameraAt = camera->transform().position();
  Stick({0, 1}, 10);
  EXPECT_FALSE(animator().GetBool("Moving"));
  EXPECT_NEAR(glm::length(glm::vec2(motor->transientPosition().x, motor->transientPosition().z)), 0, 1e-3f);
  EXPECT_EQ(camera->transform().position(), cameraAt);
}

// The outro and the intro turn movement off while the player may be walking.
TEST_F(PlayerControllerTest, TurningMovementOffMidWalkStopsTheWalk) {
  Stick({0, 1}, 30);
  ASSERT_TRUE(animator().GetBool("Moving"));
  character->EnableMovement(false);
  Stick({0, 1}, 20);  // the motor eases out of its speed
  const glm::vec3 stopped = motor->transientPosition();
  Stick({0, 1}, 60);
  EXPECT_LT(glm::distance(motor->transientPosition(), stopped), 0.05f) << "walked on by itself";
  EXPECT_FALSE(character->isMoving());
  EXPECT_FALSE(animator().GetBool("Moving"));
  EXPECT_NEAR(animator().GetFloat("Vertical"), 0, 1e-3f);

  character->EnableMovement(true);
  Stick({0, 1}, 30);
  EXPECT_GT(glm::distance(motor->transientPosition(), stopped), 1.0f) << "walks again when movement is back";
}

TEST_F(PlayerControllerTest, FasterMoveSpeedWalksFurther) {
  Stick({0, 1}, 60);
  const float slow = glm::length(motor->baseVelocity());
  // The walking speed comes from the character's stats, 5 in this scene. Raising the controller's
  // maximum by half should then give 7.5, which is checked as a ratio of 1.5.
  EXPECT_NEAR(slow, data->stats.moveSpeed, 0.05f);
  character->kinematicController->MaxStableMoveSpeed *= 1.5f;
  Stick({0, 1}, 60);
  EXPECT_NEAR(glm::length(motor->baseVelocity()) / slow, 1.5f, 0.01f);
}

TEST_F(PlayerControllerTest, DebugKeysSpawnWithoutTemplateLogAndGoOn) {
  engine::Log::ClearHistory();
  // Both keys go down in the same frame. The pools of this scene were given no money or metal
  // template, so both spawns fail, and the first failure must not keep the second from being
  // tried.
  input->state().PressKey(engine::KeyCode::Alpha1);
  input->state().PressKey(engine::KeyCode::Alpha4);
  Frames(1);
  EXPECT_TRUE(engine::Log::Contains("Error! id: Money"));
  EXPECT_TRUE(engine::Log::Contains("Error! id: Metal"));
}

// 2 000 presses of a development key dropped 100 000 items and the game ran for minutes; the
// drops stop once a kind has its cap out of the pools.
TEST_F(PlayerControllerTest, DebugKeysDropNoMoreThanTheCapOfAKind) {
  pools->collectableItemItemsData.Items = {{&engine.blueprints().Register("TestWood",
                                                                          [](engine::GameObject& root) {
                                                                            root.AddComponent<CollectableItem>().type =
                                                                                CollectableType::Wood;
                                                                          }),
                                            CollectableType::Wood}};
  pools->Initialize();
  engine::Log::ClearHistory();
  const std::size_t presses = PlayerController::kMostOutPerKind / PlayerController::kDebugDrop + 5;
  for (std::size_t i = 0; i < presses; ++i) {
    input->state().PressKey(engine::KeyCode::Alpha2);
    Frames(1);
    input->state().ReleaseKey(engine::KeyCode::Alpha2);
    Frames(1);
  }
  const auto wood = pools->GetActiveResources(CollectableType::Wood);
  ASSERT_TRUE(wood);
  EXPECT_EQ(wood->size(), PlayerController::kMostOutPerKind);
  EXPECT_EQ(engine::Log::Count("PlayerController : debug drop : 1000 Wood lie out already, none dropped"), 5);
}

}  // namespace
}  // namespace characters_testing
