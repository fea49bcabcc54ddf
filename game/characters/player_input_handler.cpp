/*
 * Builds the direction from the camera's flattened view and right vectors, then reports it through
 * OnMove; a missing joystick or camera leaves the last values in place.
 */
#include "game/characters/player_input_handler.h"

#include "engine/core/game_object.h"
#include "engine/input/joystick.h"
#include "engine/math/vector.h"
#include "game/characters/camera_third_person.h"

void PlayerInputHandler::EnableJoystick(bool enable) {
  if (engine::Joystick* joystick = _variableJoystick.Get()) joystick->gameObject().SetActive(enable);
}

void PlayerInputHandler::Move() {
  engine::Joystick* joystick = _variableJoystick.Get();
  const CameraThirdPerson* view = camera;
  if (!joystick || !view) return;
  glm::vec3 d = view->OffsetVector * joystick->Vertical() + view->CameraTransform().right() * joystick->Horizontal();
  // Measured before the clamp, so it can exceed 1 on a diagonal, while the direction cannot.
  _inputSqrMagnitude = glm::dot(d, d);
  d = engine::ClampMagnitude(d, 1);
  _moveDirection = d;
  _velocity = {d.x, 0, d.z};
  if (OnMove) OnMove(d, _velocity, _inputSqrMagnitude);
}
