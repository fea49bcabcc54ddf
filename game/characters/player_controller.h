#pragma once

#include <glm/glm.hpp>

#include <cstddef>

#include "game/characters/base_controller.h"

class KinematicController;
class PlayerInputHandler;
struct GameConfigSO;

// The character the user steers: the joystick, taken relative to the camera, becomes the motor's
// input; it drives the walk animation, plants explosives where the player stands still and keeps
// the follow camera on the player.
class PlayerController : public BaseController {
 public:
  PlayerInputHandler* playerInputs = nullptr;
  ::KinematicController* kinematicController = nullptr;
  int gradeLevel = 5;
  // Ground speeds the walk and the run clips cover at their own pace: the walk blend and the clips'
  // pace follow the speed the motor really reaches, so the feet keep to the ground (set by the figure).
  float walkAnimationSpeed = 1.7f;
  float runAnimationSpeed = 4.0f;
  float locomotionDamp = 0.1f;  // seconds the blend and the pace take to cover about two thirds of a change

  ::KinematicController* KinematicController() const { return kinematicController; }

  void Start() override;
  void Update() override;

  void Initialize() override;
  void UpgradeStat(StatType statType) override;
  void UpgradeWeapon(bool needUpdate) override;
  void UpdateWeaponStats() {}
  void AttackTarget(BaseController*) override {}
  void SetState(ControllerState state) override { State = state; }

  // Turning movement off also ends a walk in progress: the motor would keep the last input it had.
  void EnableMovement(bool enable) override;
  // Receives each reading of the input handler.
  void Move(glm::vec3 direction, glm::vec3 velocity, float magnitude);
  void HandleKinematicInput(glm::vec3 velocity);
  void HandleAgentInput(glm::vec3 velocity, float magnitute);

  static constexpr std::size_t kDebugDrop = 50;
  static constexpr std::size_t kMostOutPerKind = 1000;

 private:
  // The animator layers of the carrying and the collector-holding poses.
  static constexpr int kCarryPoseLayer = 1;
  static constexpr int kCollectorPoseLayer = 2;

  // Keys 1 to 4 drop 50 money, wood, stone or metal in front of the player, while fewer than
  // kMostOutPerKind items of that kind are out of the pools.
  void SpawnDebugCollectables();
  // Eases the carrying pose in while explosives are carried, the collector pose while it is held.
  void UpdatePoseLayers();
  void SetWalkAnimation(bool moving);
  // "Vertical" (idle 0, walk 0.5, run 1) and the clips' pace "MoveSpeed" from the motor's speed.
  void UpdateLocomotion();

  float carryWeight_ = 0;
  float collectorWeight_ = 0;
};
