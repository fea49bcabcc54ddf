#include "app/run_loop.h"

#include <chrono>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/platform/files.h"
#include "engine/platform/persistent_data.h"
#include "engine/platform/preferences.h"
#include "engine/platform/stop_request.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"

namespace blastyard {
namespace {

constexpr float kFixedFrameSeconds = 1.0f / 60.0f;

bool ShouldStop(const AppOptions& options, const engine::Engine& engine, const std::function<bool()>& finished) {
  if (engine::StopRequested()) return true;
  if (finished && finished()) return true;
  const engine::TimeState& time = engine.time();
  if (options.frames && time.frameCount >= *options.frames) return true;
  if (options.seconds && time.unscaledTime >= *options.seconds) return true;
  return false;
}

// Components save on focus loss; the preference store is written with them.
void SetFocus(engine::Engine& engine, bool hasFocus) {
  engine.SetApplicationFocus(hasFocus);
  if (!hasFocus) engine::Preferences::Shared().Flush();
}

void RunHeadless(engine::Engine& engine, const AppOptions& options, const std::function<bool()>& finished) {
  if (options.screenshot) {
    engine::Log::Warning("Blastyard : headless run draws nothing, no screenshot written to {}",
                         options.screenshot->string());
  }
  while (!ShouldStop(options, engine, finished)) engine.Step(kFixedFrameSeconds);
}

// FILE-<frame>.png beside the --screenshot file, every --screenshot-every frames.
void SaveNumberedScreenshot(const engine::Renderer& renderer, const AppOptions& options, std::int64_t frame) {
  if (!options.screenshot || !options.screenshotEvery || frame % *options.screenshotEvery != 0) return;
  std::filesystem::path file = *options.screenshot;
  file.replace_filename(file.stem().string() + "-" + std::to_string(frame) + file.extension().string());
  renderer.SaveScreenshot(file);
}

bool RunInWindow(engine::Engine& engine, const engine::EngineSystems& systems, engine::Window& window,
                 const AppOptions& options, const std::function<bool()>& finished) {
  window.SetFocusListener([&engine](bool hasFocus) { SetFocus(engine, hasFocus); });
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!ShouldStop(options, engine, finished)) {
    // Events reach the input system before the frame reads them.
    systems.input->SetScreenSize(engine::Screen::size());
    window.PollEvents();
    if (window.closeRequested()) break;
    const auto frameStart = Clock::now();
    engine.Step(options.fixedFrames ? kFixedFrameSeconds : std::chrono::duration<float>(frameStart - last).count());
    last = frameStart;
    SaveNumberedScreenshot(*systems.renderer, options, engine.time().frameCount);
    systems.renderer->EndFrame();
    if (const int fps = engine.targetFrameRate(); fps > 0) {
      std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1'000'000 / fps));
    }
  }
  return !options.screenshot || systems.renderer->SaveScreenshot(*options.screenshot);
}

}  // namespace

int RunFrames(engine::Engine& engine, const engine::EngineSystems& systems, engine::Window* window,
              const AppOptions& options, const std::function<bool()>& finished) {
  bool ok = true;
  if (window) {
    ok = RunInWindow(engine, systems, *window, options, finished);
  } else {
    RunHeadless(engine, options, finished);
  }
  SetFocus(engine, false);
  engine.Quit();
  if (engine::PersistentData::Of(engine).progressUnsaved()) {
    engine::Log::Error("Blastyard : this run's progress is not saved in {}", engine::PersistentDataPath().string());
    return 1;
  }
  return ok ? 0 : 1;
}

}  // namespace blastyard
