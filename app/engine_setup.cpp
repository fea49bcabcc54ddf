#include "app/engine_setup.h"

#include <memory>

#include <imgui.h>

#include "app/ui_camera_feed.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/analytics.h"
#include "engine/render/imgui_layer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_renderer.h"

namespace blastyard {
namespace {

engine::InputSystem& AddInput(engine::Engine& engine, engine::Window* window) {
  auto& input = engine.AddSystem(std::make_unique<engine::InputSystem>());
  input.SetScreenSize(engine::Screen::size());
  if (window != nullptr) {
    input.EnableGamepads();
    window->AddEventListener([&input](const SDL_Event& event) { input.HandleEvent(event); });
  }
  return input;
}

void AddRendererPanel(engine::ImGuiLayer& panels, const engine::Renderer& renderer) {
  panels.AddPanel("Renderer", [&renderer] {
    const engine::Renderer::Stats& stats = renderer.stats();
    ImGui::Text("meshes in view %d, shadow casters %d", stats.visibleMeshes, stats.shadowCasters);
    ImGui::Text("draw calls %d + %d for shadows", stats.drawCalls, stats.shadowDrawCalls);
  });
}

}  // namespace

EngineSystems SetUpEngine(engine::Engine& engine, engine::Window* window) {
  EngineSystems systems;
  // Each hook runs the systems in the order they were added. At the start of a frame the input
  // comes first: the joysticks and the UI event system (added below) read it.
  systems.input = &AddInput(engine, window);
  engine.AddSystem(std::make_unique<engine::Analytics>());
  engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
  engine.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioSettings{.useDummyDriver = window == nullptr}));

  // After LateUpdate: the audio mix, the 3D scene, the UI camera taken from it, the UI over the
  // scene and the developer panels on top.
  std::unique_ptr<engine::UiRenderer> uiRenderer;
  if (window != nullptr) {
    systems.renderer = &engine.AddSystem(std::make_unique<engine::Renderer>(engine, *window));
    uiRenderer = std::make_unique<engine::UiRenderer>();
  }
  auto& uiCamera = engine.AddSystem(std::make_unique<UiCameraFeed>(systems.renderer, uiRenderer.get()));
  if (uiRenderer) engine.AddSystem(std::move(uiRenderer));

  // Routes the pointer at the start of the next frame through the camera the player saw.
  auto& events = engine.AddSystem(std::make_unique<engine::UiEventSystem>(uiCamera.camera()));
  events.SetPointerSource([] {
    return engine::UiPointer{engine::Input::pointerPosition(), engine::Input::GetPointerDown(),
                             engine::Input::GetPointer(), engine::Input::GetPointerUp()};
  });
  systems.uiEvents = &events;

  if (window != nullptr) {
    systems.panels = &engine.AddSystem(std::make_unique<engine::ImGuiLayer>(*window));
    AddRendererPanel(*systems.panels, *systems.renderer);
  }
  return systems;
}

}  // namespace blastyard
