#pragma once

#include <cstdint>

namespace engine {

// The clock of the current engine. Inside FixedUpdate, deltaTime is the fixed step.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float time();
  static float unscaledTime();
  static float fixedTime();
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values are taken as 0
  static std::int64_t frameCount();
  static double realtimeSinceStartup();  // wall clock
};

// The values behind Time, advanced by the engine.
struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 0.3333f;
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  float timeScale = 1;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
  // Scaled time not yet simulated, in fixed steps (0..1): where rendering stands between two steps.
  float fixedStepProgress = 0;
};

}  // namespace engine
