#pragma once

namespace engine {
class Engine;
class UiEventSystem;
}  // namespace engine

namespace blastyard::demo {

// The whole demo: the 3D scene, a fill dialog over the featured box, the screen HUD, and the
// figure walking wherever the on-screen joystick (or WASD, the arrows, a gamepad) points.
void BuildDemo(engine::Engine& engine, engine::UiEventSystem& uiEvents);

}  // namespace blastyard::demo
