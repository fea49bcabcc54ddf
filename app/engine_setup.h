#pragma once

namespace engine {
class Engine;
class ImGuiLayer;
class InputSystem;
class Renderer;
class UiEventSystem;
class Window;
}  // namespace engine

namespace blastyard {

// The systems of a run, for the run loop and the scenes that hook into them.
struct EngineSystems {
  engine::InputSystem* input = nullptr;
  engine::UiEventSystem* uiEvents = nullptr;
  engine::Renderer* renderer = nullptr;  // window runs only
  engine::ImGuiLayer* panels = nullptr;  // window runs only
};

// Adds the engine's systems, before any scene is built (colliders need the physics world). At the
// start of a frame the input is read, then the UI routes the pointer; the physics runs in the
// fixed steps; after LateUpdate the audio mixes and, in window runs, the 3D scene is drawn, the UI
// over it and the developer panels on top. Without a window the audio plays on the dummy driver
// and nothing is drawn, but the joystick and the UI still take (scripted) input.
EngineSystems SetUpEngine(engine::Engine& engine, engine::Window* window);

}  // namespace blastyard
