#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/transform.h"

// The car's look in motion: the wheels roll with the distance driven, and the body pitches
// forward on a spring as the car brakes and rocks back when it pulls away.
class CarMotion : public engine::Component {
 public:
  std::vector<engine::Transform*> wheels;
  engine::Transform* body = nullptr;
  float wheelRadius = 0.38f;
  float kick = 9;  // degrees/s of body swing per unit/s the speed changes by
  float maxPitch = 8;
  float stiffness = 90;
  float damping = 9;

  void Start() override;
  void LateUpdate() override;

  float pitch() const { return _pitch; }

 private:
  glm::vec3 lastPosition{0};
  float lastSpeed = 0;
  float wheelAngle = 0;
  float _pitch = 0;
  float pitchVelocity = 0;
};
