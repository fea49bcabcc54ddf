#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/input/input_state.h"

namespace engine {

class InputSystem;

// A rectangle of the screen in pixels, origin at the bottom left.
struct ScreenRect {
  glm::vec2 position{0};  // bottom-left corner
  glm::vec2 size{0};
  bool Contains(glm::vec2 point) const {
    return point.x >= position.x && point.y >= position.y && point.x <= position.x + size.x &&
           point.y <= position.y + size.y;
  }
  glm::vec2 centre() const { return position + size * 0.5f; }
};

enum class JoystickMode {
  Fixed,     // the stick stays at its rest centre; a press anywhere on the area pushes it
  Floating,  // the stick recentres where the press begins
};

// The on-screen joystick. A press that starts on the area (and not over another UI element)
// grabs the stick; it follows that finger or the mouse until released. Horizontal and Vertical are
// offset / radius, clamped to the unit disc, zero inside the dead zone. On desktops WASD, the
// arrow keys and a gamepad's left stick feed the same values while no finger holds the stick.
// Hidden, it reads zero and takes no input; transparent, it is not drawn but works as usual.
// Values are updated by the InputSystem right after it reads the frame's input.
class Joystick : public Component {
 public:
  float Horizontal() const { return value_.x; }
  float Vertical() const { return value_.y; }
  glm::vec2 Direction() const { return value_; }

  void SetArea(const ScreenRect& area);
  const ScreenRect& area() const { return area_; }
  void SetRadius(float pixels);
  float radius() const { return radius_; }
  void SetMode(JoystickMode mode) { mode_ = mode; }
  JoystickMode mode() const { return mode_; }
  void SetDeadZone(float deadZone);  // a fraction of the radius, 0..0.9
  float deadZone() const { return deadZone_; }
  // Where the stick sits when nothing holds it; the area's centre until set.
  void SetRestCentre(glm::vec2 centre);
  // Answers whether a screen point lies over another UI element, which then keeps the press.
  void SetIsOverUi(std::function<bool(glm::vec2)> isOverUi) { isOverUi_ = std::move(isOverUi); }

  void Show() { shown_ = true; }
  void Hide();
  bool shown() const { return shown_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }
  bool transparent() const { return transparent_; }
  // Values 0, handle centred, any held press let go (a new press is needed to grab it again).
  void ResetInput();

  // What a view draws: the stick's centre in screen pixels, the handle's offset from it (within
  // the radius) and whether a finger or the mouse holds it.
  glm::vec2 centre() const { return centre_; }
  glm::vec2 handleOffset() const { return handleOffset_; }
  bool isPressed() const { return grip_ != Grip::None; }
  // The finger steering it, when a touch does.
  std::optional<std::int64_t> touchFinger() const {
    return grip_ == Grip::Touch ? std::optional<std::int64_t>(fingerId_) : std::nullopt;
  }

  // Reads this frame's input; called by the InputSystem.
  void Process(const InputState& input);

  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Grip { None, Pointer, Touch };

  bool AcceptsPress(glm::vec2 position) const;
  void TryGrab(const InputState& input);
  void Grab(Grip grip, std::int64_t fingerId, glm::vec2 position);
  // The held position, or nothing once the press has ended (which lets go).
  bool FollowGrip(const InputState& input, glm::vec2& position);
  void Release();
  static glm::vec2 KeyboardValue(const InputState& input);
  static glm::vec2 ClampToUnitDisc(glm::vec2 value);

  ScreenRect area_;
  float radius_ = 100;
  float deadZone_ = 0.05f;
  JoystickMode mode_ = JoystickMode::Fixed;
  bool hasRestCentre_ = false;
  glm::vec2 restCentre_{0};
  std::function<bool(glm::vec2)> isOverUi_;
  bool shown_ = true;
  bool transparent_ = false;

  Grip grip_ = Grip::None;
  std::int64_t fingerId_ = 0;
  glm::vec2 centre_{0};
  glm::vec2 handleOffset_{0};
  glm::vec2 value_{0};
  InputSystem* system_ = nullptr;
};

}  // namespace engine
