#include "game/unwired/joystick_inputs.h"

#include "engine/core/game_object.h"
#include "engine/input/joystick.h"
#include "engine/math/vector.h"

void JoystickInputs::EnableInputs(bool enable) {
  if (engine::Joystick* joystick = _variableJoystick.Get()) joystick->gameObject().SetActive(enable);
  inputsEnabled = enable;
}

void JoystickInputs::Update() {
  if (inputsEnabled) Move();
}

void JoystickInputs::Move() {
  engine::Joystick* joystick = _variableJoystick.Get();
  if (!joystick) return;
  glm::vec3 d{joystick->Horizontal(), 0, joystick->Vertical()};
  _inputSqrMagnitude = glm::dot(d, d);
  d = engine::ClampMagnitude(d, 1);
  _moveDirection = d;
  _velocity = {d.x, 0, d.z};
  if (OnMove) OnMove(d, _velocity, _inputSqrMagnitude);
}
