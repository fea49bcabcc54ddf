#include "engine/input/input_script_player.h"

namespace engine {
namespace {
// Frame lengths add up with rounding; an event at 0.5 s must not slip a frame because of it.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void InputScriptPlayer::Start(InputScript script) {
  script_ = std::move(script);
  fired_.assign(script_.events.size(), false);
  pending_ = script_.events.size();
  firstUnfired_ = 0;
  seconds_ = 0;
  frame_ = 0;
}

void InputScriptPlayer::Stop() {
  pending_ = 0;
  firstUnfired_ = script_.events.size();
}

void InputScriptPlayer::Advance(float unscaledDeltaTime, InputState& state) {
  if (pending_ == 0) return;
  frame_ += 1;
  seconds_ += unscaledDeltaTime;
  // Scripts need not be in time order, so every unfired event is checked.
  for (std::size_t i = firstUnfired_; i < script_.events.size(); ++i) {
    if (fired_[i]) continue;
    const InputScriptEvent& event = script_.events[i];
    const bool due = event.atFrame ? event.frame <= frame_ : event.seconds <= seconds_ + kTimeSlack;
    if (!due) continue;
    Apply(event, state);
    fired_[i] = true;
    pending_ -= 1;
  }
  while (firstUnfired_ < fired_.size() && fired_[firstUnfired_]) ++firstUnfired_;
}

void InputScriptPlayer::Apply(const InputScriptEvent& event, InputState& state) {
  using Kind = InputScriptEvent::Kind;
  switch (event.kind) {
    case Kind::Joystick: state.SetScriptedStick(event.value); break;
    case Kind::KeyDown: state.PressKey(event.key); break;
    case Kind::KeyUp: state.ReleaseKey(event.key); break;
    case Kind::PointerDown: state.PressMouse(event.value); break;
    case Kind::PointerMove: state.MoveMouse(event.value); break;
    case Kind::PointerUp: state.ReleaseMouse(event.value); break;
  }
}

}  // namespace engine
