#include "app/run_loop.h"

#include <chrono>
#include <memory>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include "app/frame_stats_file.h"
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

// Step of headless and fixed-frame runs: 60 steps make one simulated second, however long they
// take to compute.
constexpr float kFixedFrameSeconds = 1.0f / 60.0f;

bool ShouldStop(const AppOptions& options, const engine::Engine& engine, const RunHooks& hooks) {
  if (engine::StopRequested()) return true;
  if (hooks.finished && hooks.finished()) return true;
  const engine::TimeState& time = engine.time();
  if (options.frames && time.frameCount >= *options.frames) return true;
  if (options.seconds && time.unscaledTime >= *options.seconds) return true;
  return false;
}

void RunHeadless(engine::Engine& engine, const AppOptions& options, const RunHooks& hooks, FrameStatsFile* frameStats) {
  if (options.screenshot) {
    engine::Log::Warning("Blastyard : headless run draws nothing, no screenshot written to {}",
                         options.screenshot->string());
  }
  while (!ShouldStop(options, engine, hooks)) {
    engine.Step(hooks.nextFrame ? hooks.nextFrame() : kFixedFrameSeconds);
    if (hooks.afterFrame) hooks.afterFrame();
    if (frameStats) frameStats->Write(engine, nullptr);
  }
}

std::unique_ptr<FrameStatsFile> OpenFrameStats(engine::Engine& engine, const AppOptions& options) {
  return options.frameStats ? FrameStatsFile::Open(*options.frameStats, engine) : nullptr;
}

// FILE-<frame>.png beside the --screenshot file, every --screenshot-every frames.
void SaveNumberedScreenshot(const engine::Renderer& renderer, const AppOptions& options, std::int64_t frame) {
  // With shot.png and an interval of 30, frames 30 and 60 give shot-30.png and shot-60.png.
  if (!options.screenshot || !options.screenshotEvery || frame % *options.screenshotEvery != 0) return;
  std::filesystem::path file = *options.screenshot;
  file.replace_filename(file.stem().string() + "-" + std::to_string(frame) + file.extension().string());
  renderer.SaveScreenshot(file);
}

// What a window run carries from one frame to the next.
struct WindowRun {
  engine::Engine& engine;
  const engine::EngineSystems& systems;
  engine::Window& window;
  const AppOptions& options;
  RunHooks hooks;
  std::unique_ptr<FrameStatsFile> frameStats;
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

// One frame: the events, the engine's step, the frame shown. False when the run should end instead.
bool StepWindowFrame(WindowRun& run) {
  if (ShouldStop(run.options, run.engine, run.hooks)) return false;
  // Events reach the input system before the frame reads them.
  run.systems.input->SetScreenSize(engine::Screen::size());
  run.systems.input->SetPixelsPerPoint(run.window.pixelsPerPoint());
  run.window.PollEvents();
  if (run.window.closeRequested()) return false;
  const auto frameStart = std::chrono::steady_clock::now();
  if (run.hooks.nextFrame) {
    run.engine.Step(run.hooks.nextFrame());
  } else {
    run.engine.Step(run.options.fixedFrames ? kFixedFrameSeconds
                                            : std::chrono::duration<float>(frameStart - run.last).count());
  }
  run.last = frameStart;
  if (run.hooks.afterFrame) run.hooks.afterFrame();
  if (run.frameStats) run.frameStats->Write(run.engine, run.systems.renderer);
  SaveNumberedScreenshot(*run.systems.renderer, run.options, run.engine.time().frameCount);
  run.systems.renderer->EndFrame();
  return true;
}

// The window's focus changes reach the game, unless a replay gives the recorded ones instead.
void ListenToFocus(WindowRun& run) {
  if (run.hooks.nextFrame) {
    run.window.SetFocusListener([](bool) {});
    return;
  }
  run.window.SetFocusListener([&run](bool hasFocus) {
    SetFocus(run.engine, hasFocus);
    if (run.hooks.focusChanged) run.hooks.focusChanged(hasFocus);
  });
}

// The last frame has run: the game saves on the way out.
void EndRun(engine::Engine& engine, const RunHooks& hooks) {
  if (hooks.beforeEnd) hooks.beforeEnd();
  SetFocus(engine, false);
  engine.Quit();
}

#ifdef __EMSCRIPTEN__
// The browser owns the loop: each animation frame of the page steps one frame, until the run ends.
WindowRun* pageRun = nullptr;

void StepPageFrame(void* run) {
  auto* page = static_cast<WindowRun*>(run);
  if (StepWindowFrame(*page)) return;
  emscripten_cancel_main_loop();
  EndRun(page->engine, page->hooks);
  pageRun = nullptr;
  delete page;
}

void StartPageFrames(WindowRun* run) {
  ListenToFocus(*run);
  pageRun = run;
  emscripten_set_main_loop_arg(StepPageFrame, run, 0, false);
}
#else
bool RunInWindow(WindowRun& run) {
  ListenToFocus(run);
  for (;;) {
    const auto frameStart = std::chrono::steady_clock::now();
    if (!StepWindowFrame(run)) break;
    if (const int fps = run.engine.targetFrameRate(); fps > 0) {
      std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1'000'000 / fps));
    }
  }
  return !run.options.screenshot || run.systems.renderer->SaveScreenshot(*run.options.screenshot);
}
#endif

}  // namespace

void SetFocus(engine::Engine& engine, bool hasFocus) {
  engine.SetApplicationFocus(hasFocus);
  if (!hasFocus) engine::Preferences::Shared().Flush();
}

#ifdef __EMSCRIPTEN__
// The page reports the tab hidden (closed, switched away, the phone locked) and shown again: a
// focus loss and gain, as on the desktop, so the game saves before the page may be gone.
extern "C" EMSCRIPTEN_KEEPALIVE void blastyard_page_visible(int visible) {
  if (pageRun) pageRun->window.NotifyFocus(visible != 0);
}
#endif

int RunFrames(engine::Engine& engine, const engine::EngineSystems& systems, engine::Window* window,
              const AppOptions& options, const RunHooks& hooks) {
  bool ok = true;
  if (window) {
#ifdef __EMSCRIPTEN__
    // Returns at once; the page's frames play the run and end it.
    StartPageFrames(new WindowRun{engine, systems, *window, options, hooks, OpenFrameStats(engine, options)});
    return 0;
#else
    WindowRun run{engine, systems, *window, options, hooks, OpenFrameStats(engine, options)};
    ok = RunInWindow(run);
#endif
  } else {
    RunHeadless(engine, options, hooks, OpenFrameStats(engine, options).get());
  }
  EndRun(engine, hooks);
  if (engine::PersistentData::Of(engine).progressUnsaved()) {
    engine::Log::Error("Blastyard : this run's progress is not saved in {}", engine::PersistentDataPath().string());
    return 1;
  }
  return ok ? 0 : 1;
}

}  // namespace blastyard
