#include "app/run_loop.h"

#include <chrono>
#include <memory>
#include <thread>

#include <imgui.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/render/imgui_layer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"

namespace blastyard {
namespace {

constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

bool ShouldStop(const AppOptions& options, const engine::Engine& engine) {
  const engine::TimeState& time = engine.time();
  if (options.frames && time.frameCount >= *options.frames) return true;
  if (options.seconds && time.unscaledTime >= *options.seconds) return true;
  return false;
}

void RunHeadless(engine::Engine& engine, const AppOptions& options) {
  if (options.screenshot) {
    engine::Log::Warning("Blastyard : headless run draws nothing, no screenshot written to {}",
                         options.screenshot->string());
  }
  while (!ShouldStop(options, engine)) engine.Step(kHeadlessFrameSeconds);
}

bool RunInWindow(engine::Engine& engine, engine::InputSystem& input, engine::Window& window,
                 const AppOptions& options) {
  input.EnableGamepads();
  window.AddEventListener([&input](const SDL_Event& event) { input.HandleEvent(event); });
  auto& renderer = engine.AddSystem(std::make_unique<engine::Renderer>(engine, window));
  // Screen UI systems go here, between the 3D scene and the developer panels.
  auto& panels = engine.AddSystem(std::make_unique<engine::ImGuiLayer>(window));
  panels.AddPanel("Renderer", [&renderer] {
    const engine::Renderer::Stats& stats = renderer.stats();
    ImGui::Text("meshes in view %d, shadow casters %d", stats.visibleMeshes, stats.shadowCasters);
    ImGui::Text("draw calls %d + %d for shadows", stats.drawCalls, stats.shadowDrawCalls);
  });
  window.SetFocusListener([&engine](bool hasFocus) { engine.SetApplicationFocus(hasFocus); });

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!ShouldStop(options, engine)) {
    input.SetScreenSize(engine::Screen::size());
    window.PollEvents();
    if (window.closeRequested()) break;
    const auto frameStart = Clock::now();
    engine.Step(std::chrono::duration<float>(frameStart - last).count());
    last = frameStart;
    renderer.EndFrame();
    if (const int fps = engine.targetFrameRate(); fps > 0) {
      std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1'000'000 / fps));
    }
  }
  if (options.screenshot && !renderer.SaveScreenshot(*options.screenshot)) return false;
  return true;
}

}  // namespace

int RunFrames(engine::Engine& engine, engine::Window* window, const AppOptions& options) {
  // Keys, pointer, touches and gamepads; a headless run gets only scripted input.
  auto& input = engine.AddSystem(std::make_unique<engine::InputSystem>());
  input.SetScreenSize(engine::Screen::size());
  bool ok = true;
  if (window) {
    ok = RunInWindow(engine, input, *window, options);
  } else {
    RunHeadless(engine, options);
  }
  // Ending a run counts as losing focus: the game saves.
  engine.SetApplicationFocus(false);
  engine.Quit();
  return ok ? 0 : 1;
}

}  // namespace blastyard
