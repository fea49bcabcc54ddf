#include "game/characters/player_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/input/key_code.h"
#include "engine/math/interpolation.h"
#include "engine/math/rotation.h"
#include "engine/motor/kinematic_character_motor.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/characters/animation_parameters.h"
#include "game/characters/animator_handler.h"
#include "game/characters/base_data.h"
#include "game/characters/camera_third_person.h"
#include "game/characters/character_area.h"
#include "game/characters/kinematic_controller.h"
#include "game/characters/locomotion.h"
#include "game/characters/player_input_handler.h"
#include "game/characters/stat_upgrades.h"
#include "game/data/game_data.h"
#include "game/effects/haptic_manager.h"
#include "game/effects/sfx_pool.h"
#include "game/effects/vfx_pool.h"
#include "game/items/collectable_item.h"
#include "game/pools/pool_controller.h"
#include "game/world/mission_context.h"

void PlayerController::Start() {
  // The game core initialises the player it creates; the first frame only catches up a player
  // made some other way, so the upgrade bonuses are never counted twice.
  if (!isInitialized) Initialize();
}

void PlayerController::Initialize() {
  MissionContext* mission = MissionContext::Current();
  if (mission) mission->SetPlayer(this);
  engine::Log::Info("PlayerController : Initialize : ");
  if (playerInputs) {
    if (mission && mission->camera()) playerInputs->camera = mission->camera();
    // The interface's joystick, which lets go of presses that land on a sheet or a button.
    engine::Joystick* joystick = mission ? mission->joystick() : nullptr;
    playerInputs->SetVariableJoystick(joystick ? joystick : scene().FindFirstObjectOfType<engine::Joystick>());
    playerInputs->OnMove = [this](glm::vec3 direction, glm::vec3 velocity, float magnitude) {
      Move(direction, velocity, magnitude);
    };
  }
  BaseController::Initialize();
  UpgradeStat(StatType::None);
}

void PlayerController::UpgradeStat(StatType statType) {
  // Every call re-applies all five stats from the stored levels; a purchase also shows on the figure.
  if (statType != StatType::None) {
    VFXPool::PlayVFX(VFXType::BuffYellow, transform(), glm::vec3(0));
    SFXPool::PlaySFXPositioned(SFXType::Upgrade, Position());
    HapticManager::HapticHeavy();
  }
  const MissionContext* mission = MissionContext::Current();
  const GameData* gameData = GameData::Instance();
  if (!data) return;
  if (mission && mission->gameConfig() && gameData) {
    const UpgradeLevels levels{gameData->MoveSpeedLevel(),         gameData->ExplosiveCapacityLevel(),
                               gameData->CollectorCapacityLevel(), gameData->ExplosiveLevel(),
                               gameData->ExplosiveGrade(),         gameData->CollectorLevel(),
                               gameData->CollectorGrade()};
    ApplyUpgradeLevels(*data, *mission->gameConfig(), levels, gradeLevel);
  }
  if (characterArea) characterArea->SetRadius(data->stats.explosivesPower * 0.5f);
  if (kinematicController) kinematicController->MaxStableMoveSpeed = data->stats.moveSpeed;
}

void PlayerController::UpgradeWeapon(bool needUpdate) {
  engine::Log::Info("BaseController : UpgradeWeapon : needUpdate {}", needUpdate ? "True" : "False");
  if (needUpdate) SwitchWeapon(WeaponSlot::None);
}

void PlayerController::Update() {
  if (State == ControllerState::Dead) return;
  SpawnDebugCollectables();
  UpdateLocomotion();
  UpdatePoseLayers();
}

void PlayerController::SpawnDebugCollectables() {
  using ItemSystem::CollectableType;
  constexpr std::pair<engine::KeyCode, CollectableType> kKeys[] = {{engine::KeyCode::Alpha1, CollectableType::Money},
                                                                   {engine::KeyCode::Alpha2, CollectableType::Wood},
                                                                   {engine::KeyCode::Alpha3, CollectableType::Stone},
                                                                   {engine::KeyCode::Alpha4, CollectableType::Metal}};
  for (const auto& [key, type] : kKeys) {
    if (!engine::Input::GetKeyDown(key)) continue;
    PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance();
    if (!pools) return;
    // Hammering a key must not bury the plot under colliders: what lies out of a kind is capped.
    const auto out = pools->GetActiveResources(type);
    const std::size_t lying = out ? out->size() : 0;
    const int drop =
        static_cast<int>(std::min<std::size_t>(kDebugDrop, kMostOutPerKind - std::min(lying, kMostOutPerKind)));
    if (drop == 0) {
      engine::Log::Warning("PlayerController : debug drop : {} {} lie out already, none dropped", lying,
                           ItemSystem::ToString(type));
    }
    for (int i = 0; i < drop; ++i) {
      ItemSystem::CollectableItem* item = pools->GetCollectable(type);
      if (!item) break;  // the pool has logged that it has no template
      item->transform().SetLocalRotation(engine::Euler(0, engine::Random::Range(-30.0f, 30.0f), 0));
      item->gameObject().SetActive(true);
      item->Initialize();
      // Money is walked over, as at the sell point; resources stay solid for the vacuum.
      item->EnableCollider(true, type == CollectableType::Money);
      item->transform().SetPosition(Position() + transform().forward() * 2.0f);
    }
  }
}

void PlayerController::UpdatePoseLayers() {
  if (!animator) return;
  const float step = engine::Time::deltaTime() * 6;
  auto ease = [step](float& weight, bool on) { weight = engine::MoveTowards(weight, on ? 1.0f : 0.0f, step); };
  // Kneeling to plant, the hands leave the straps and set the charge down.
  ease(carryWeight_, hasExplosives() && !hasCleaner() && !isPlanting());
  ease(collectorWeight_, hasCleaner());
  animator->SetLayerWeight(kCarryPoseLayer, carryWeight_);
  animator->SetLayerWeight(kCollectorPoseLayer, collectorWeight_);
}

void PlayerController::Move(glm::vec3, glm::vec3 velocity, float magnitude) {
  if (!isInitialized || !_canMove) return;
  bool moving = false;
  if (magnitude >= 0.15f) {
    HandleKinematicInput(velocity);
    SetIsMoving(true);
    moving = true;
  } else {
    SetIsMoving(false);
    HandleKinematicInput(glm::vec3(0));
  }
  SetWalkAnimation(moving);
  HandleExplosivesPlanting();
  if (playerInputs && playerInputs->camera) playerInputs->camera->FollowPositionWithOffset(Position());
}

void PlayerController::EnableMovement(bool enable) {
  BaseController::EnableMovement(enable);
  if (enable) return;
  SetIsMoving(false);
  HandleKinematicInput(glm::vec3(0));
  SetWalkAnimation(false);
}

void PlayerController::SetWalkAnimation(bool moving) {
  if (!animator) return;
  animator->SetAnimatorBool(AnimationParameters::Moving, moving);
  animator->SetAnimatorFloat(AnimationParameters::Horizontal, 0);
}

void PlayerController::UpdateLocomotion() {
  if (!animator) return;
  const engine::KinematicCharacterMotor* motor = kinematicController ? kinematicController->Motor() : nullptr;
  const glm::vec3 velocity = motor ? motor->baseVelocity() : glm::vec3(0);
  // The speed the motor reached, not the stick's: walking into a wall it is nought, and so is the stride.
  const Locomotion target =
      LocomotionAt(glm::length(glm::vec2(velocity.x, velocity.z)), walkAnimationSpeed, runAnimationSpeed);
  const float dt = engine::Time::deltaTime();
  animator->SetAnimatorFloat(AnimationParameters::Vertical, target.blend, locomotionDamp, dt);
  animator->SetAnimatorFloat(AnimationParameters::MoveSpeed, target.pace, locomotionDamp, dt);
}

void PlayerController::HandleKinematicInput(glm::vec3 velocity) {
  if (!kinematicController) return;
  // A fresh struct leaves the jump and crouch flags false, so walking never triggers either.
  PlayerCharacterInputs inputs;
  inputs.Velocity = velocity;
  kinematicController->SetInputs(inputs);
}

void PlayerController::HandleAgentInput(glm::vec3 velocity, float magnitute) {
  // The agent can be moved only while it is enabled and placed on the mesh.
  if (!navMeshAgent || !navMeshAgent->enabled() || !navMeshAgent->isOnNavMesh()) return;
  // An offset for this frame: direction length 1, speed 5 and magnitude 1 over 0.02 s move it 0.1.
  navMeshAgent->Move(velocity * engine::Time::deltaTime() * data->stats.moveSpeed * magnitute);
}
