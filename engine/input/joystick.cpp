/*
 * Works out one stick value per frame from the first source that offers one: a held press, the
 * script, the keyboard, then the gamepad. The grip carries a press from frame to frame: TryGrab
 * starts it, FollowGrip reads its position or ends it, and Release returns the stick to rest.
 * InputSystem calls Process between OnEnable and OnDisable.
 */
#include "engine/input/joystick.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"

namespace engine {

void Joystick::SetArea(const ScreenRect& area) {
  area_ = area;
  // A held stick keeps its centre, so the value does not jump in mid-press; Release later moves it
  // to the new area.
  if (!hasRestCentre_ && !isPressed()) centre_ = area_.centre();
}

// At least 1, because Process divides by the radius.
void Joystick::SetRadius(float pixels) { radius_ = std::max(1.0f, pixels); }

void Joystick::SetDeadZone(float deadZone) { deadZone_ = std::clamp(deadZone, 0.0f, 0.9f); }

void Joystick::SetRestCentre(glm::vec2 centre) {
  hasRestCentre_ = true;
  restCentre_ = centre;
  if (!isPressed()) centre_ = centre;
}

void Joystick::Hide() {
  shown_ = false;
  ResetInput();
}

void Joystick::ResetInput() {
  Release();
  value_ = glm::vec2(0);
}

void Joystick::OnEnable() {
  system_ = scene().engine().GetSystem<InputSystem>();
  if (system_ == nullptr) {
    Log::Warning("Joystick : OnEnable : the engine has no input system; the joystick stays at rest");
    return;
  }
  system_->AddJoystick(*this);
}

void Joystick::OnDisable() {
  if (system_ != nullptr) system_->RemoveJoystick(*this);
  system_ = nullptr;
  ResetInput();
}

void Joystick::Process(const InputState& input) {
  if (!shown_) return;
  if (grip_ == Grip::None) TryGrab(input);

  glm::vec2 held;
  // FollowGrip lets go when the press has ended, and the other sources then count in this same
  // frame. With radius 100, a press 60 pixels right of the centre gives 0.6, and one 150 pixels
  // away is cut to 1.
  if (grip_ != Grip::None && FollowGrip(input, held)) {
    const glm::vec2 unit = ClampToUnitDisc((held - centre_) / radius_);
    handleOffset_ = unit * radius_;
    value_ = unit;
  } else if (input.scriptedStick() != glm::vec2(0)) {
    value_ = ClampToUnitDisc(input.scriptedStick());
  } else if (const glm::vec2 keys = KeyboardValue(input); keys != glm::vec2(0)) {
    value_ = keys;
  } else {
    value_ = ClampToUnitDisc(input.gamepadLeftStick());
  }
  if (grip_ == Grip::None) handleOffset_ = value_ * radius_;
  // Applied after the handle is placed: at radius 100 and dead zone 0.05, a 3 pixel push moves the
  // handle but reads zero.
  if (glm::length(value_) < deadZone_) value_ = glm::vec2(0);
}

bool Joystick::AcceptsPress(glm::vec2 position) const {
  return area_.Contains(position) && !(isOverUi_ && isOverUi_(position));
}

void Joystick::TryGrab(const InputState& input) {
  const Pointer& pointer = input.pointer();
  // A pointer that is a touch is left to the loop below, which records its finger id.
  if (pointer.down && !pointer.isTouch && AcceptsPress(pointer.position)) {
    Grab(Grip::Pointer, 0, pointer.position);
    return;
  }
  for (const Touch& touch : input.touches()) {
    if (touch.phase == TouchPhase::Began && AcceptsPress(touch.position)) {
      Grab(Grip::Touch, touch.fingerId, touch.position);
      return;
    }
  }
}

void Joystick::Grab(Grip grip, std::int64_t fingerId, glm::vec2 position) {
  grip_ = grip;
  fingerId_ = fingerId;
  // A floating stick starts at zero under the press; a fixed one is pushed at once by an
  // off-centre press.
  centre_ = mode_ == JoystickMode::Floating ? position : (hasRestCentre_ ? restCentre_ : area_.centre());
}

bool Joystick::FollowGrip(const InputState& input, glm::vec2& position) {
  if (grip_ == Grip::Pointer) {
    const Pointer& pointer = input.pointer();
    if (pointer.held && !pointer.isTouch) {
      position = pointer.position;
      return true;
    }
  } else {
    for (const Touch& touch : input.touches()) {
      if (touch.fingerId != fingerId_) continue;
      // An ended finger, like one no longer listed, falls through to Release.
      if (touch.phase == TouchPhase::Ended) break;
      position = touch.position;
      return true;
    }
  }
  Release();
  return false;
}

void Joystick::Release() {
  grip_ = Grip::None;
  handleOffset_ = glm::vec2(0);
  centre_ = hasRestCentre_ ? restCentre_ : area_.centre();
}

glm::vec2 Joystick::KeyboardValue(const InputState& input) {
  auto held = [&input](KeyCode a, KeyCode b) { return input.GetKey(a) || input.GetKey(b); };
  const glm::vec2 value{static_cast<float>(held(KeyCode::D, KeyCode::RightArrow)) -
                            static_cast<float>(held(KeyCode::A, KeyCode::LeftArrow)),
                        static_cast<float>(held(KeyCode::W, KeyCode::UpArrow)) -
                            static_cast<float>(held(KeyCode::S, KeyCode::DownArrow))};
  // Opposite keys cancel out; W and D give (1, 1), cut to about (0.71, 0.71) so diagonals are not
  // stronger.
  return ClampToUnitDisc(value);
}

glm::vec2 Joystick::ClampToUnitDisc(glm::vec2 value) {
  const float length = glm::length(value);
  return length > 1.0f ? value / length : value;
}

}  // namespace engine
