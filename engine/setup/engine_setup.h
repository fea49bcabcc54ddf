#pragma once

namespace engine {

class AssetRegistry;
class AudioSystem;
class Engine;
class ImGuiLayer;
class InputSystem;
class PhysicsWorld;
class Renderer;
class UiCameraFeed;
class UiEventSystem;
class Window;

// The systems of a run, for the run loop and the scenes that hook into them.
struct EngineSystems {
  InputSystem* input = nullptr;
  UiEventSystem* uiEvents = nullptr;
  PhysicsWorld* physics = nullptr;
  AudioSystem* audio = nullptr;
  UiCameraFeed* uiCamera = nullptr;
  AssetRegistry* assets = nullptr;
  Renderer* renderer = nullptr;  // window runs only
  ImGuiLayer* panels = nullptr;  // window runs only
};

// Adds the engine's systems in frame order, for the game, its tests and the tools alike. At the
// start of a frame the input is read, then the UI routes the pointer; the physics runs in the
// fixed steps; after LateUpdate the audio mixes and, in window runs, the 3D scene is drawn, the UI
// over it and the developer panels on top. Without a window the audio plays on the dummy driver
// and nothing is drawn, but the joystick and the UI still take (scripted) input. The asset
// registry's default font is loaded, so labels show text. Scenes may be built before or after
// (colliders made earlier join the physics world when it comes).
struct SetupChoices {
  // Without a window: no sound device at all, the mixer runs by game time (a headless capture).
  bool mixAudioByGameTime = false;
};
EngineSystems SetUpEngine(Engine& engine, Window* window = nullptr, SetupChoices choices = {});

}  // namespace engine
