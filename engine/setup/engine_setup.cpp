#include "engine/setup/engine_setup.h"

#include <memory>

#if BLASTYARD_DEVELOPER_PANELS
#include <imgui.h>

#include "engine/render/imgui_layer.h"
#endif

#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/analytics.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/setup/ui_camera_feed.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_renderer.h"

namespace engine {
namespace {

InputSystem& AddInput(Engine& engine, Window* window) {
  auto& input = engine.AddSystem(std::make_unique<InputSystem>());
  if (window != nullptr) engine.SetScreenSize(window->drawableSize());
  input.SetScreenSize(engine.screenSize());
  if (window != nullptr) {
    input.EnableGamepads();
    window->AddEventListener([&input](const SDL_Event& event) { input.HandleEvent(event); });
  }
  return input;
}

#if BLASTYARD_DEVELOPER_PANELS
void AddRendererPanel(ImGuiLayer& panels, const Renderer& renderer) {
  panels.AddPanel("Renderer", [&renderer] {
    const Renderer::Stats& stats = renderer.stats();
    ImGui::Text("meshes in view %d, shadow casters %d", stats.visibleMeshes, stats.shadowCasters);
    ImGui::Text("draw calls %d + %d for shadows", stats.drawCalls, stats.shadowDrawCalls);
  });
}
#endif

}  // namespace

EngineSystems SetUpEngine(Engine& engine, Window* window, SetupChoices choices) {
  EngineSystems systems;
  systems.assets = &AssetRegistry::Of(engine);
  systems.assets->defaultFont();
  // Each hook runs the systems in the order they were added. At the start of a frame the input
  // comes first: the joysticks and the UI event system (added below) read it.
  systems.input = &AddInput(engine, window);
  if (!engine.GetSystem<Analytics>()) engine.AddSystem(std::make_unique<Analytics>());
  systems.physics = &engine.AddSystem(std::make_unique<PhysicsWorld>());
  systems.audio = &engine.AddSystem(std::make_unique<AudioSystem>(AudioSettings{
      .useDummyDriver = window == nullptr, .mixByGameTime = window == nullptr && choices.mixAudioByGameTime}));

  // After LateUpdate: the audio mix, the 3D scene, the UI camera taken from it, the UI over the
  // scene and the developer panels on top.
  std::unique_ptr<UiRenderer> uiRenderer;
  if (window != nullptr) {
    systems.renderer = &engine.AddSystem(std::make_unique<Renderer>(engine, *window));
    uiRenderer = std::make_unique<UiRenderer>();
  }
  systems.uiCamera = &engine.AddSystem(std::make_unique<UiCameraFeed>(engine, systems.renderer, uiRenderer.get()));
  if (uiRenderer) engine.AddSystem(std::move(uiRenderer));

  // Routes the pointer at the start of the next frame through the camera the player saw.
  auto& events = engine.AddSystem(std::make_unique<UiEventSystem>(systems.uiCamera->camera()));
  events.SetPointerSource([input = systems.input] {
    const Pointer& pointer = input->state().pointer();
    return UiPointer{pointer.position, pointer.down, pointer.held, pointer.up};
  });
  systems.uiEvents = &events;

#if BLASTYARD_DEVELOPER_PANELS
  if (window != nullptr) {
    systems.panels = &engine.AddSystem(std::make_unique<ImGuiLayer>(*window));
    AddRendererPanel(*systems.panels, *systems.renderer);
  }
#endif
  return systems;
}

}  // namespace engine
