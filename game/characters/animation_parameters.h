#pragma once

#include <vector>

#include "engine/anim/animator_controller.h"
#include "game/characters/animator_enums.h"

// The animator's hash of each parameter name, computed once.
struct AnimationParameters {
  // AnimatorHandler writes this integer before it fires Trigger, so the number is in place when
  // the animator acts on the trigger.
  static inline const int TriggerNumber = engine::AnimatorStringToHash("TriggerNumber");
  static inline const int Trigger = engine::AnimatorStringToHash("Trigger");
  static inline const int Idle = engine::AnimatorStringToHash("Idle");
  // BaseController::ResetMovement clears this and zeroes Vertical together, which is how a
  // character is put back to standing.
  static inline const int Moving = engine::AnimatorStringToHash("Moving");
  static inline const int Attacking = engine::AnimatorStringToHash("Attacking");
  static inline const int MoveSpeed = engine::AnimatorStringToHash("MoveSpeed");
  static inline const int AttackSpeed = engine::AnimatorStringToHash("AttackSpeed");
  static inline const int Action = engine::AnimatorStringToHash("Action");
  static inline const int Interaction = engine::AnimatorStringToHash("Interaction");
  static inline const int Attack = engine::AnimatorStringToHash("Attack");
  static inline const int Death = engine::AnimatorStringToHash("Death");
  static inline const int Emotion = engine::AnimatorStringToHash("Emotion");
  static inline const int Weapon = engine::AnimatorStringToHash("Weapon");
  static inline const int Horizontal = engine::AnimatorStringToHash("Horizontal");
  static inline const int Vertical = engine::AnimatorStringToHash("Vertical");
};

// The variants of each animation family.
struct AnimationVariations {
  static inline const std::vector<EmotionType> Emotion = {EmotionType::Dance1, EmotionType::Dance2,
                                                          EmotionType::Dance3};
  static inline const std::vector<EmotionType> Angry = {EmotionType::Angry1, EmotionType::Angry2, EmotionType::Angry3};
  static inline const std::vector<EmotionType> Neutral = {EmotionType::Neutral1, EmotionType::Neutral2,
                                                          EmotionType::Neutral3};
  static inline const std::vector<EmotionType> Happy = {EmotionType::Happy1, EmotionType::Happy2, EmotionType::Happy3};
  static inline const std::vector<MeleeAttackType> MeleeAttack = {MeleeAttackType::Attack1, MeleeAttackType::Attack2};
  static inline const std::vector<ZombieAttackType> ZombieAttack = {ZombieAttackType::Attack1,
                                                                    ZombieAttackType::Attack2};
  static inline const std::vector<DeathType> Death = {DeathType::Death1, DeathType::Death2};
};
