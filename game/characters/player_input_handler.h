#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/joystick.h"

class CameraThirdPerson;

// Reads the on-screen joystick every frame and turns it, relative to the follow camera, into a
// walking direction for the player: pushing up walks away from the camera.
class PlayerInputHandler : public engine::Component {
 public:
  using MoveCallback = std::function<void(glm::vec3 direction, glm::vec3 velocity, float sqrMagnitude)>;

  MoveCallback OnMove;
  // The follow camera whose flattened view turns the stick; no camera, no input.
  CameraThirdPerson* camera = nullptr;

  void SetVariableJoystick(engine::Joystick* joystick) { _variableJoystick = joystick; }
  void EnableJoystick(bool enable);
  void Update() override { Move(); }
  void Move();

  glm::vec3 moveDirection() const { return _moveDirection; }
  float inputSqrMagnitude() const { return _inputSqrMagnitude; }

 private:
  engine::Ref<engine::Joystick> _variableJoystick;
  glm::vec3 _moveDirection{0};
  float _inputSqrMagnitude = 0;
  glm::vec3 _velocity{0};
};
