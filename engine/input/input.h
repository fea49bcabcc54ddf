#pragma once

#include <glm/glm.hpp>

#include <span>

#include "engine/input/input_state.h"
#include "engine/input/key_code.h"

namespace engine {

// This frame's input of the current engine's InputSystem; neutral values when it has none.
class Input {
 public:
  static bool GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
  static bool GetKey(KeyCode key) { return State().GetKey(key); }
  static bool GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }

  // The primary pointer (left mouse button or first touch), positions in pixels from the bottom left.
  static bool GetPointerDown() { return State().pointer().down; }
  static bool GetPointer() { return State().pointer().held; }
  static bool GetPointerUp() { return State().pointer().up; }
  static glm::vec2 pointerPosition() { return State().pointer().position; }

  static int touchCount() { return static_cast<int>(State().touches().size()); }
  static const Touch& GetTouch(int index) { return State().touches()[static_cast<std::size_t>(index)]; }
  static std::span<const Touch> touches() { return State().touches(); }

  static glm::vec2 mousePosition() { return State().mousePosition(); }
  // Left stick of the first gamepad, y up, past its dead zone; zero without a gamepad.
  static glm::vec2 gamepadLeftStick() { return State().gamepadLeftStick(); }

  static const InputState& State();
};

}  // namespace engine
