#include <memory>

#include "app/app_options.h"
#include "app/demo/demo.h"
#include "app/replay_run.h"
#include "app/run_loop.h"
#include "app/session_recording.h"
#include "app/sound_capture.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input_script.h"
#include "engine/input/input_system.h"
#include "engine/platform/files.h"
#include "engine/platform/stop_request.h"
#include "engine/render/window.h"
#include "engine/setup/engine_setup.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/data/unix_clock.h"
#include "game/startup/game_startup.h"
#include "game/ui/developer_panel.h"

int main(int argc, char** argv) {
  blastyard::AppOptions options;
  if (auto exitCode = blastyard::ParseOptions(argc, argv, options)) return *exitCode;
  engine::InstallStopRequestHandlers();
  std::unique_ptr<blastyard::ReplayRun> replay;
  if (options.replay && !(replay = blastyard::ReplayRun::Prepare(options))) return 1;

  engine::SetPersistentDataPath(engine::ResolvePersistentDataPath(options.dataDir));
  // Destroyed in reverse: the engine (with its systems and asset registry) first, then the window
  // whose OpenGL context the drawing systems and textures need to the end.
  std::unique_ptr<engine::Window> window;
  engine::WindowSettings windowSettings;
  if (options.windowSize.size() == 2) windowSettings.size = {options.windowSize[0], options.windowSize[1]};
  if (!options.headless && !(window = engine::Window::Open(windowSettings))) return 1;

  engine::EngineSettings settings;
  settings.seed = options.seed;
  engine::Engine engine(settings);
  engine.SetTargetFrameRate(60);
  engine::Log::Info("Blastyard : data folder {}", engine::PersistentDataPath().string());
  engine::AssetRegistry::Of(engine).SetFolder(AssetsFolder());
  const engine::EngineSystems systems =
      engine::SetUpEngine(engine, window.get(), {.mixAudioByGameTime = options.audioCapture.has_value()});
  std::unique_ptr<blastyard::SoundCapture> soundCapture;
  if (options.audioCapture &&
      !(soundCapture = blastyard::SoundCapture::Start(engine, *systems.audio, *options.audioCapture))) {
    return 1;
  }
  // A broken script has been logged; the run goes on without it.
  if (options.inputScript) engine::PlayInputScriptFile(engine, *options.inputScript);
  // The records' times come from the wall clock as the input system read it (a replay gives it back).
  UnixClock::SetSource([input = systems.input] { return input->state().unixTime(); });
  // Before the game reads its save files: a recording starts from them.
  std::unique_ptr<blastyard::SessionRecording> recording;
  blastyard::RunHooks hooks;
  if (replay) {
    replay->Attach(engine, *systems.input);
    hooks.nextFrame = [&replay] { return replay->NextFrame(); };
    hooks.finished = [&replay] { return replay->finished(); };
  } else if ((recording = blastyard::SessionRecording::Start(options, window != nullptr, *systems.input))) {
    hooks.focusChanged = [&recording](bool hasFocus) { recording->FocusChanged(hasFocus); };
    hooks.afterFrame = [&recording] { recording->AfterFrame(); };
    hooks.beforeEnd = [&recording] { recording->Stop(); };
  }

  std::unique_ptr<GameSession> game;
  if (options.demo) {
    blastyard::demo::BuildDemo(engine, *systems.uiEvents);
  } else if (!(game = StartGame(engine, {.clearUserData = options.clearUserData,
                                         .level = options.level,
                                         .creative = options.creative,
                                         .skipTutorial = options.skipTutorial,
                                         .tutorialStep = options.tutorialStep.value_or(-1)}))) {
    return 1;
  } else if (systems.panels) {
    AddDeveloperPanel(*systems.panels);
  }
  if (options.autoplay && !options.demo) {
    auto& bot = engine.scene().CreateObject("Autoplay").AddComponent<AutoplayBot>();
    bot.missionsToPlay = *options.autoplay;
    hooks.finished = [autoplay = engine::Ref<AutoplayBot>(&bot)] {
      const AutoplayBot* running = autoplay.Get();
      return running && running->finished();
    };
  }
  const int exitCode = blastyard::RunFrames(engine, systems, window.get(), options, hooks);
  if (recording) recording->Finish();
  return replay ? replay->Finish(exitCode) : exitCode;
}
