#include "game/unwired/slide_inputs.h"

#include "engine/input/input.h"

void SlideInputs::Update() {
  if (!inputsEnabled) return;
  if (engine::Input::GetPointerDown()) {
    _startTouchPosition = engine::Input::pointerPosition();
    _touchedPosition = _startTouchPosition;
  }
  if (engine::Input::GetPointer()) {
    _touchedPosition = engine::Input::pointerPosition();
    const glm::vec2 drag = _touchedPosition - _startTouchPosition;
    if (OnMove) OnMove({drag.x, drag.y, 0});
  }
  if (engine::Input::GetPointerUp() && OnMove) OnMove(glm::vec3(0));
}
