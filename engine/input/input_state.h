#pragma once

#include <glm/glm.hpp>

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/input/key_code.h"

namespace engine {

class InputRecorder;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  std::int64_t fingerId = 0;
  glm::vec2 position{0};       // screen pixels, origin bottom left
  glm::vec2 deltaPosition{0};  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// The primary pointer: the left mouse button, or the first finger down while no other pointer is.
struct Pointer {
  bool down = false;  // went down this frame
  bool held = false;
  bool up = false;  // went up this frame
  glm::vec2 position{0};
  bool isTouch = false;
  std::int64_t fingerId = 0;  // when isTouch
};

// Keys, pointer, touches and gamepad stick as one frame sees them. Events change a live state at
// once; what the frame reads changes only in BeginFrame, so every reader of a frame agrees.
// A press and release between two frames still shows as "went down" and "went up" in the next one.
// Fixed-size storage: nothing is allocated while playing.
class InputState {
 public:
  static constexpr int kMaxTouches = 10;

  // Events. Positions are screen pixels with the origin at the bottom left.
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  void PressMouse(glm::vec2 position);
  void MoveMouse(glm::vec2 position);
  void ReleaseMouse(glm::vec2 position);
  void BeginTouch(std::int64_t fingerId, glm::vec2 position);  // ignored beyond kMaxTouches fingers
  void MoveTouch(std::int64_t fingerId, glm::vec2 position);
  void EndTouch(std::int64_t fingerId, glm::vec2 position);
  // A finger that something else has taken (the on-screen joystick) stops being the pointer,
  // without a release, so another finger can press buttons while it steers.
  void YieldPointer(std::int64_t fingerId);
  // Raw stick reading, each axis -1..1 with y up; the frame reads it through the dead zone.
  void SetGamepadLeftStick(glm::vec2 raw);
  void SetGamepadDeadZone(float deadZone);  // 0..0.95
  void SetScriptedStick(glm::vec2 value);
  // The wall clock in unix seconds, as the input system reads it once a frame: the time the game
  // writes into its records comes from here, so a replay can give the recorded seconds back.
  void SetUnixTime(std::int64_t seconds);
  std::int64_t unixTime() const { return unixTime_; }
  // Lets go of every key, the mouse button and every finger (the window lost focus).
  void ReleaseAll();
  // Text typed since the last frame, in UTF-8; a backspace arrives as '\b' and enter as '\n'.
  void TypeText(std::string_view text);

  // Every event from now on is also written to the recorder (none: not recorded).
  void SetRecorder(InputRecorder* recorder) { recorder_ = recorder; }

  // Turns the events since the previous call into this frame's view.
  void BeginFrame();

  bool GetKeyDown(KeyCode key) const { return down_[Index(key)]; }
  bool GetKey(KeyCode key) const { return held_[Index(key)]; }
  bool GetKeyUp(KeyCode key) const { return up_[Index(key)]; }
  const Pointer& pointer() const { return pointer_; }
  std::span<const Touch> touches() const { return {touches_.data(), static_cast<std::size_t>(touchCount_)}; }
  glm::vec2 mousePosition() const { return mousePosition_; }
  // What was typed during the last frame (see TypeText).
  std::string_view typedText() const { return typed_; }
  glm::vec2 gamepadLeftStick() const { return gamepadStick_; }
  // The stick value an input script asked for; zero when none did.
  glm::vec2 scriptedStick() const { return scriptedStick_; }

 private:
  struct LiveTouch {
    Touch touch;
    glm::vec2 framePosition{0};  // where the previous frame saw it
    bool began = false;
    bool moved = false;
    bool ended = false;
    bool endReported = false;
  };
  using KeyBits = std::bitset<kKeyCodeCount>;

  static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
  LiveTouch* FindLiveTouch(std::int64_t fingerId);
  void ClaimPointer(bool isTouch, std::int64_t fingerId, glm::vec2 position);
  void ReleasePointer(glm::vec2 position);
  bool OwnsPointer(bool isTouch, std::int64_t fingerId) const;
  void SnapshotTouches();

  KeyBits liveHeld_, downSinceFrame_, upSinceFrame_;
  KeyBits held_, down_, up_;

  Pointer livePointer_, pointer_;
  bool liveMouseHeld_ = false;
  glm::vec2 liveMousePosition_{0}, mousePosition_{0};

  std::array<LiveTouch, kMaxTouches> liveTouches_{};
  int liveTouchCount_ = 0;
  std::array<Touch, kMaxTouches> touches_{};
  int touchCount_ = 0;

  glm::vec2 liveGamepadStick_{0}, gamepadStick_{0};
  float gamepadDeadZone_ = 0.2f;
  glm::vec2 liveScriptedStick_{0}, scriptedStick_{0};
  std::string typed_;
  std::string typedSinceFrame_;
  std::int64_t unixTime_ = 0;
  InputRecorder* recorder_ = nullptr;
};

// A radial dead zone: readings inside it are zero, the rest is rescaled to start from zero at its
// edge and reach 1 at full deflection (longer readings are cut to length 1).
glm::vec2 ApplyRadialDeadZone(glm::vec2 reading, float deadZone);

}  // namespace engine
