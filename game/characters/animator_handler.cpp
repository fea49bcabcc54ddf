#include "game/characters/animator_handler.h"

#include "engine/anim/animator.h"
#include "game/characters/animation_parameters.h"

void AnimatorHandler::ResetAnimator() {
  if (!animator) return;
  animator->Rebind();
  animator->Play("Idle", 0, 0);
}

void AnimatorHandler::SetLayerWeight(int index, float weight) {
  if (animator) animator->SetLayerWeight(index, weight);
}

void AnimatorHandler::SetAnimatorTrigger(AnimatorTrigger trigger) {
  // The number goes in before the trigger fires; the other way round, the trigger could be taken
  // with the previous transition's number.
  SetAnimatorInteger(AnimationParameters::TriggerNumber, static_cast<int>(trigger));
  if (animator) animator->SetTrigger(AnimationParameters::Trigger);
}

void AnimatorHandler::SetActionTrigger(AnimatorTrigger trigger, int actionNumber) {
  // The variant stays set after the transition, so each call writes it again, with 0 standing for
  // none.
  SetAnimatorInteger(AnimationParameters::Action, actionNumber);
  SetAnimatorTrigger(trigger);
}

void AnimatorHandler::SetAttackTrigger(AnimatorTrigger trigger, int attackNumber) {
  SetAnimatorInteger(AnimationParameters::Attack, attackNumber);
  SetAnimatorTrigger(trigger);
}

void AnimatorHandler::SetWeaponTrigger(AnimatorTrigger trigger, int weaponNumber) {
  SetAnimatorInteger(AnimationParameters::Weapon, weaponNumber);
  SetAnimatorTrigger(trigger);
}

void AnimatorHandler::SetAnimatorInteger(int id, int value) {
  if (animator) animator->SetInteger(id, value);
}

void AnimatorHandler::SetAnimatorBool(int id, bool value) {
  if (animator) animator->SetBool(id, value);
}

void AnimatorHandler::SetAnimatorFloat(int id, float value) {
  if (animator) animator->SetFloat(id, value);
}
void AnimatorHandler::SetAnimatorFloat(int id, float value, float dampTime, float deltaTime) {
  if (animator) animator->SetFloat(id, value, dampTime, deltaTime);
}
