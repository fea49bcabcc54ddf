#include "engine/input/input_state.h"

#include <algorithm>

#include "engine/input/input_recorder.h"

namespace engine {

void InputState::PressKey(KeyCode key) {
  if (recorder_ != nullptr) recorder_->KeyDown(key);
  const std::size_t i = Index(key);
  if (liveHeld_[i]) return;
  liveHeld_[i] = true;
  downSinceFrame_[i] = true;
}

void InputState::ReleaseKey(KeyCode key) {
  if (recorder_ != nullptr) recorder_->KeyUp(key);
  const std::size_t i = Index(key);
  if (!liveHeld_[i]) return;
  liveHeld_[i] = false;
  upSinceFrame_[i] = true;
}

void InputState::PressMouse(glm::vec2 position) {
  if (recorder_ != nullptr) recorder_->MouseDown(position);
  liveMousePosition_ = position;
  if (liveMouseHeld_) return;
  liveMouseHeld_ = true;
  if (!livePointer_.held) ClaimPointer(false, 0, position);
}

void InputState::MoveMouse(glm::vec2 position) {
  if (recorder_ != nullptr) recorder_->MouseMove(position);
  liveMousePosition_ = position;
  if (OwnsPointer(false, 0)) livePointer_.position = position;
}

void InputState::ReleaseMouse(glm::vec2 position) {
  if (recorder_ != nullptr) recorder_->MouseUp(position);
  liveMousePosition_ = position;
  if (!liveMouseHeld_) return;
  liveMouseHeld_ = false;
  if (OwnsPointer(false, 0)) ReleasePointer(position);
}

void InputState::BeginTouch(std::int64_t fingerId, glm::vec2 position) {
  if (recorder_ != nullptr) recorder_->TouchDown(fingerId, position);
  if (FindLiveTouch(fingerId) != nullptr || liveTouchCount_ == kMaxTouches) return;
  LiveTouch& live = liveTouches_[liveTouchCount_++];
  live = LiveTouch{};
  live.touch.fingerId = fingerId;
  live.touch.position = position;
  live.framePosition = position;
  live.began = true;
  if (!livePointer_.held) ClaimPointer(true, fingerId, position);
}

void InputState::MoveTouch(std::int64_t fingerId, glm::vec2 position) {
  if (recorder_ != nullptr) recorder_->TouchMove(fingerId, position);
  LiveTouch* live = FindLiveTouch(fingerId);
  if (live == nullptr) return;
  live->touch.position = position;
  live->moved = true;
  if (OwnsPointer(true, fingerId)) livePointer_.position = position;
}

void InputState::EndTouch(std::int64_t fingerId, glm::vec2 position) {
  if (recorder_ != nullptr) recorder_->TouchUp(fingerId, position);
  LiveTouch* live = FindLiveTouch(fingerId);
  if (live == nullptr) return;
  live->touch.position = position;
  live->ended = true;
  if (OwnsPointer(true, fingerId)) ReleasePointer(position);
}

void InputState::YieldPointer(std::int64_t fingerId) {
  if (OwnsPointer(true, fingerId)) livePointer_ = Pointer{.position = livePointer_.position};
}

void InputState::SetGamepadLeftStick(glm::vec2 raw) {
  if (recorder_ != nullptr) recorder_->Gamepad(raw);
  liveGamepadStick_ = raw;
}

void InputState::SetScriptedStick(glm::vec2 value) {
  if (recorder_ != nullptr) recorder_->Stick(value);
  liveScriptedStick_ = value;
}

// The upper limit keeps the divisor 1 - deadZone in ApplyRadialDeadZone at 0.05 or more.
void InputState::SetGamepadDeadZone(float deadZone) { gamepadDeadZone_ = std::clamp(deadZone, 0.0f, 0.95f); }

void InputState::ReleaseAll() {
  for (std::size_t i = 0; i < kKeyCodeCount; ++i) {
    if (liveHeld_[i]) ReleaseKey(static_cast<KeyCode>(i));
  }
  ReleaseMouse(liveMousePosition_);
  for (int i = 0; i < liveTouchCount_; ++i) {
    EndTouch(liveTouches_[i].touch.fingerId, liveTouches_[i].touch.position);
  }
  SetGamepadLeftStick(glm::vec2(0));
}

void InputState::SetUnixTime(std::int64_t seconds) {
  if (recorder_ != nullptr) recorder_->Clock(seconds);
  unixTime_ = seconds;
}

void InputState::TypeText(std::string_view text) {
  if (recorder_ != nullptr) recorder_->Text(text);
  typedSinceFrame_.append(text);
}

void InputState::BeginFrame() {
  // Swapping and then clearing drops last frame's text and lets the two strings reuse their
  // buffers.
  typed_.swap(typedSinceFrame_);
  typedSinceFrame_.clear();
  held_ = liveHeld_;
  down_ = downSinceFrame_;
  up_ = upSinceFrame_;
  downSinceFrame_.reset();
  upSinceFrame_.reset();

  pointer_ = livePointer_;
  // Only the one-frame marks are cleared; held, position and owner carry on into the next frame.
  livePointer_.down = false;
  livePointer_.up = false;
  mousePosition_ = liveMousePosition_;

  SnapshotTouches();

  gamepadStick_ = ApplyRadialDeadZone(liveGamepadStick_, gamepadDeadZone_);
  scriptedStick_ = liveScriptedStick_;
}

// Gives each live finger one phase per frame. One that taps between two frames shows Began in the
// first, Ended in the second and is removed in the third.
void InputState::SnapshotTouches() {
  // Fingers whose end the previous frame reported are gone now.
  const auto liveEnd = std::remove_if(liveTouches_.begin(), liveTouches_.begin() + liveTouchCount_,
                                      [](const LiveTouch& live) { return live.endReported; });
  liveTouchCount_ = static_cast<int>(liveEnd - liveTouches_.begin());

  touchCount_ = 0;
  for (int i = 0; i < liveTouchCount_; ++i) {
    LiveTouch& live = liveTouches_[i];
    Touch& touch = touches_[touchCount_++];
    touch = live.touch;
    // Movement since the last snapshot, however many move events came between, or since touchdown
    // for a new finger.
    touch.deltaPosition = live.touch.position - live.framePosition;
    live.framePosition = live.touch.position;
    if (live.began) {
      // A finger that went down and up between two frames still shows as began first.
      touch.phase = TouchPhase::Began;
      live.began = false;
    } else if (live.ended) {
      touch.phase = TouchPhase::Ended;
      live.endReported = true;
    } else {
      touch.phase = live.moved ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    live.moved = false;
  }
}

InputState::LiveTouch* InputState::FindLiveTouch(std::int64_t fingerId) {
  for (int i = 0; i < liveTouchCount_; ++i) {
    // An ended finger's id may already be back on the screen as a new touch.
    if (liveTouches_[i].touch.fingerId == fingerId && !liveTouches_[i].ended) return &liveTouches_[i];
  }
  return nullptr;
}

// Leaves an earlier up mark in place, so a release and a new claim between two frames both show.
void InputState::ClaimPointer(bool isTouch, std::int64_t fingerId, glm::vec2 position) {
  livePointer_.down = true;
  livePointer_.held = true;
  livePointer_.position = position;
  livePointer_.isTouch = isTouch;
  livePointer_.fingerId = fingerId;
}

void InputState::ReleasePointer(glm::vec2 position) {
  livePointer_.held = false;
  livePointer_.up = true;
  livePointer_.position = position;
}

// The finger id matters for touches only. Once released, the pointer belongs to no one, even
// though the last owner's id is still stored.
bool InputState::OwnsPointer(bool isTouch, std::int64_t fingerId) const {
  return livePointer_.held && livePointer_.isTouch == isTouch && (!isTouch || livePointer_.fingerId == fingerId);
}

// Works on the stick's length, so its direction is kept, and stretches the rest to start from 0:
// with dead zone 0.2, (0.6, 0) gives (0.6 - 0.2) / 0.8 = 0.5. Lengths above 1 are cut to 1. Needs
// a deadZone below 1.
glm::vec2 ApplyRadialDeadZone(glm::vec2 reading, float deadZone) {
  const float length = glm::length(reading);
  if (length <= deadZone || length == 0.0f) return glm::vec2(0);
  const float scaled = std::min(1.0f, (length - deadZone) / (1.0f - deadZone));
  return reading / length * scaled;
}

}  // namespace engine
