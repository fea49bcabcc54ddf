#include "game/characters/player_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/motor/kinematic_character_motor.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/characters/animation_parameters.h"
#include "game/characters/animator_handler.h"
#include "game/characters/base_data.h"
#include "game/characters/camera_third_person.h"
#include "game/characters/kinematic_controller.h"
#include "game/characters/player_input_handler.h"
#include "game/characters/stat_upgrades.h"
#include "game/data/game_data.h"

void PlayerController::Initialize() {
  engine::Log::Info("PlayerController : Initialize : ");
  if (playerInputs) {
    playerInputs->SetVariableJoystick(scene().FindFirstObjectOfType<engine::Joystick>());
    playerInputs->OnMove = [this](glm::vec3 direction, glm::vec3 velocity, float magnitude) {
      Move(direction, velocity, magnitude);
    };
  }
  BaseController::Initialize();
  UpgradeStat(StatType::None);
}

void PlayerController::UpgradeStat(StatType statType) {
  (void)statType;
  const GameData* gameData = GameData::Instance();
  if (!data || !gameData) return;
  (void)gameData;
  if (kinematicController) kinematicController->MaxStableMoveSpeed = data->stats.moveSpeed;
}

void PlayerController::UpgradeWeapon(bool needUpdate) {
  engine::Log::Info("BaseController : UpgradeWeapon : needUpdate {}", needUpdate ? "True" : "False");
  if (needUpdate) SwitchWeapon(WeaponSlot::None);
}

void PlayerController::Update() {
  if (State == ControllerState::Dead) return;
  SpawnDebugCollectables();
}

void PlayerController::SpawnDebugCollectables() {}

void PlayerController::Move(glm::vec3, glm::vec3 velocity, float magnitude) {
  if (!isInitialized || !_canMove) return;
  float vertical = 0;
  bool moving = false;
  if (magnitude >= 0.15f) {
    vertical = std::clamp(magnitude * 3, 0.5f, 1.0f);
    HandleKinematicInput(velocity);
    SetIsMoving(true);
    moving = true;
  } else {
    SetIsMoving(false);
    HandleKinematicInput(glm::vec3(0));
  }
  if (animator) {
    animator->SetAnimatorBool(AnimationParameters::Moving, moving);
    animator->SetAnimatorFloat(AnimationParameters::Horizontal, 0);
    animator->SetAnimatorFloat(AnimationParameters::Vertical, vertical);
  }
  HandleExplosivesPlanting();
  if (playerInputs && playerInputs->camera) playerInputs->camera->FollowPositionWithOffset(Position());
}

void PlayerController::HandleKinematicInput(glm::vec3 velocity) {
  if (!kinematicController) return;
  PlayerCharacterInputs inputs;
  inputs.Velocity = velocity;
  kinematicController->SetInputs(inputs);
}

void PlayerController::HandleAgentInput(glm::vec3 velocity, float magnitute) {
  if (!navMeshAgent || !navMeshAgent->enabled() || !navMeshAgent->isOnNavMesh()) return;
  navMeshAgent->Move(velocity * engine::Time::deltaTime() * data->stats.moveSpeed * magnitute);
}
