#pragma once

#include <functional>

namespace engine {
class UiBuilder;
class Joystick;
class UiEventSystem;
}  // namespace engine

namespace blastyard::demo {

// The screen HUD of the demo: the mission caption and its progress bar at the top, a round
// action button at the lower right and the on-screen joystick at the bottom.
struct DemoHud {
  engine::Joystick* joystick = nullptr;
};

// `onAction` runs when the action button is clicked (after its pop sound and a light haptic).
DemoHud BuildDemoHud(const engine::UiBuilder& ui, engine::UiEventSystem& events, std::function<void()> onAction);

}  // namespace blastyard::demo
