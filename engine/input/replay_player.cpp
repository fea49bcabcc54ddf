#include "engine/input/replay_player.h"

#include <algorithm>

namespace engine {

ReplayPlayer::ReplayPlayer(const Replay& replay) : replay_(replay) {
  // Frames before the first step line (a black box's first frames) last as long as it says.
  const auto firstStep = std::find_if(replay.events.begin(), replay.events.end(),
                                      [](const ReplayEvent& event) { return event.kind == ReplayEvent::Kind::Step; });
  if (firstStep != replay.events.end()) step_ = firstStep->step;
}

float ReplayPlayer::FeedFrame(InputState& state, ReplayHost& host) {
  frame_ += 1;
  for (; next_ < replay_.events.size() && replay_.events[next_].frame <= frame_; ++next_) {
    const ReplayEvent& event = replay_.events[next_];
    if (event.kind == ReplayEvent::Kind::Step) {
      step_ = event.step;
    } else {
      Apply(event, state, host);
    }
  }
  return step_;
}

void ReplayPlayer::Apply(const ReplayEvent& event, InputState& state, ReplayHost& host) {
  using Kind = ReplayEvent::Kind;
  switch (event.kind) {
    case Kind::Step: break;
    case Kind::KeyDown: state.PressKey(event.key); break;
    case Kind::KeyUp: state.ReleaseKey(event.key); break;
    case Kind::MouseDown: state.PressMouse(event.value); break;
    case Kind::MouseMove: state.MoveMouse(event.value); break;
    case Kind::MouseUp: state.ReleaseMouse(event.value); break;
    case Kind::TouchDown: state.BeginTouch(event.finger, event.value); break;
    case Kind::TouchMove: state.MoveTouch(event.finger, event.value); break;
    case Kind::TouchUp: state.EndTouch(event.finger, event.value); break;
    case Kind::Gamepad: state.SetGamepadLeftStick(event.value); break;
    case Kind::Stick: state.SetScriptedStick(event.value); break;
    case Kind::Text: state.TypeText(event.text); break;
    case Kind::Focus: host.SetFocus(event.focus); break;
    case Kind::Screen: host.SetScreenSize(glm::ivec2(event.value)); break;
    case Kind::Clock: state.SetUnixTime(event.unixTime); break;
  }
}

}  // namespace engine
