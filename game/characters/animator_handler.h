#pragma once

#include "engine/core/component.h"
#include "game/characters/animator_enums.h"

namespace engine {
class Animator;
}
class HandsIK;

// Drives the character's animator through its hashed parameters and the one shared trigger:
// "TriggerNumber" names the transition, "Action", "Attack" or "Weapon" the variant.
class AnimatorHandler : public engine::Component {
 public:
  engine::Animator* animator = nullptr;
  ::HandsIK* handsIK = nullptr;

  ::HandsIK* HandsIK() const { return handsIK; }

  // Rebinds the animator and plays "Idle" on the base layer from its start.
  void ResetAnimator();
  void SetLayerWeight(int index, float weight);
  void SetAnimatorTrigger(AnimatorTrigger trigger);
  void SetActionTrigger(AnimatorTrigger trigger, int actionNumber);
  void SetAttackTrigger(AnimatorTrigger trigger, int attackNumber);
  void SetWeaponTrigger(AnimatorTrigger trigger, int weaponNumber);
  void TriggerInteraction(InteractionType type) {
    SetActionTrigger(AnimatorTrigger::InteractionTrigger, static_cast<int>(type));
  }
  void TriggerPlant(PlantType type) { SetActionTrigger(AnimatorTrigger::PlantingTrigger, static_cast<int>(type)); }
  void SetAnimatorInteger(int id, int value);
  void SetAnimatorBool(int id, bool value);
  void SetAnimatorFloat(int id, float value);
  // Eased towards value over about dampTime seconds, alike at every frame rate.
  void SetAnimatorFloat(int id, float value, float dampTime, float deltaTime);
};
