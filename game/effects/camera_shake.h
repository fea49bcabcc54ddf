#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {
class Camera;
}

// A short, fading jolt of the camera it sits on, stronger and longer for a stronger blast. It
// nudges only the picture (the camera's view offset), so the follow camera keeps steering the
// transform undisturbed. Overlapping shakes keep the strongest; time is unscaled.
class CameraShake : public engine::Component {
 public:
  float baseStrength = 0.12f;  // world units at power level 0
  float strengthPerLevel = 0.08f;
  float baseDuration = 0.22f;  // seconds at power level 0
  float durationPerLevel = 0.06f;
  float frequency = 26;  // wobbles per second

  // The shake of `camera`'s object, or none.
  static CameraShake* Of(engine::Camera* camera);

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

  // A blast of this power level (1 to 4) goes off.
  void Shake(int powerLevel);
  bool isShaking() const { return remaining > 0; }

 private:
  engine::Camera* camera = nullptr;
  float strength = 0;
  float duration = 0;
  float remaining = 0;
};
