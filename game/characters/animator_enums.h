#pragma once

// The animation vocabulary shared by every character: which transition the one trigger takes
// ("TriggerNumber") and the variants of each family ("Action", "Attack", "Weapon").
enum class AnimatorTrigger {
  NoTrigger = 0,
  IdleTrigger = 1,
  InteractionTrigger = 2,
  PlantingTrigger = 3,
  InstantSwitchTrigger = 99
};
enum class InteractionType { None = 0, Mining = 1, Working1 = 2, Working2 = 3, Working3 = 4, PhoneCall = 5 };
enum class PlantType { None = 0, Plant = 1 };
enum class DeathType { None = 0, Death1 = 1, Death2 = 2 };
enum class ZombieAttackType { None = 0, Attack1 = 1, Attack2 = 2 };
enum class MeleeAttackType { None = 0, Attack1 = 1, Attack2 = 2, Attack3 = 3, Attack4 = 4, Attack5 = 5 };
enum class EmotionType {
  None = 0,
  Dance1 = 1,
  Dance2 = 2,
  Dance3 = 3,
  Angry1 = 4,
  Angry2 = 5,
  Angry3 = 6,
  Neutral1 = 7,
  Neutral2 = 8,
  Neutral3 = 9,
  Happy1 = 10,
  Happy2 = 11,
  Happy3 = 12,
};
