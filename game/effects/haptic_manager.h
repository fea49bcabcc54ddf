#pragma once

#include "engine/core/component.h"

// The game's vibration feedback: one device pattern per call, and nothing at all while the player
// has switched vibration off (the saved setting is read on every call). Callers that pulse
// repeatedly pace themselves. The component may sit in the scene; it holds no state.
class HapticManager : public engine::Component {
 public:
  static void HapticSuperLight();
  static void HapticLight();
  static void HapticMedium();
  static void HapticHeavy();
  static void HapticLevelPassed();
  static void HapticGameOver();
};
