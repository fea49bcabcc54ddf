#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/joystick.h"

// Joystick axes taken in world axes (x right, z forward), for set-ups without a follow camera.
class JoystickInputs : public engine::Component {
 public:
  using MoveCallback = std::function<void(glm::vec3 direction, glm::vec3 velocity, float sqrMagnitude)>;

  engine::Ref<engine::Joystick> _variableJoystick;
  MoveCallback OnMove;
  bool inputsEnabled = true;

  void EnableInputs(bool enable);
  void Update() override;
  void Move();

 private:
  glm::vec3 _moveDirection{0};
  float _inputSqrMagnitude = 0;
  glm::vec3 _velocity{0};
};
