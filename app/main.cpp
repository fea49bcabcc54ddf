#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include "app/app_options.h"
#include "app/demo/demo.h"
#include "app/replay_run.h"
#include "app/run_loop.h"
#include "app/session_recording.h"
#include "app/sound_capture.h"
#include "app/startup/game_startup.h"
#include "content/characters/skin_lineup.h"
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
#include "engine/ui/font.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/data/unix_clock.h"
#if BLASTYARD_DEVELOPER_PANELS
#include "game/ui/developer_panel.h"
#endif

namespace {

// Everything one run keeps. Destroyed in reverse: the game, the engine (with its systems and asset
// registry), then the window whose OpenGL context the drawing systems and textures need to the end.
struct Run {
  blastyard::AppOptions options;
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::Engine> engine;
  engine::EngineSystems systems;
  std::unique_ptr<blastyard::ReplayRun> replay;
  std::unique_ptr<blastyard::SessionRecording> recording;
  std::unique_ptr<blastyard::SoundCapture> soundCapture;
  std::unique_ptr<GameSession> game;
  blastyard::RunHooks hooks;
};

// A replay drives the run; else the run is recorded (--record, and the black box of a window run).
void RecordOrReplay(Run& run) {
  if (run.replay) {
    run.replay->Attach(*run.engine, *run.systems.input);
    run.hooks.nextFrame = [&run] { return run.replay->NextFrame(); };
    run.hooks.finished = [&run] { return run.replay->finished(); };
  } else if ((run.recording =
                  blastyard::SessionRecording::Start(run.options, run.window != nullptr, *run.systems.input))) {
    run.hooks.focusChanged = [&run](bool hasFocus) { run.recording->FocusChanged(hasFocus); };
    run.hooks.afterFrame = [&run] { run.recording->AfterFrame(); };
    run.hooks.beforeEnd = [&run] { run.recording->Stop(); };
  }
}

int Play(Run& run, int argc, char** argv) {
  blastyard::AppOptions& options = run.options;
  if (auto exitCode = blastyard::ParseOptions(argc, argv, options)) return *exitCode;
  engine::InstallStopRequestHandlers();
  if (options.replay && !(run.replay = blastyard::ReplayRun::Prepare(options))) return 1;

  engine::SetDataFolderNaming({.variable = "BLASTYARD_DATA_DIR", .name = "blastyard"});
  engine::SetPersistentDataPath(engine::ResolvePersistentDataPath(options.dataDir));
  engine::WindowSettings windowSettings;
  windowSettings.title = "Blastyard";
  if (options.windowSize.size() == 2) windowSettings.size = {options.windowSize[0], options.windowSize[1]};
  if (!options.headless && !(run.window = engine::Window::Open(windowSettings))) return 1;

  engine::EngineSettings settings;
  settings.seed = options.seed;
  run.engine = std::make_unique<engine::Engine>(settings);
  engine::Engine& engine = *run.engine;
  engine.SetTargetFrameRate(60);
  engine::Log::Info("Blastyard : data folder {}", engine::PersistentDataPath().string());
  engine::AssetRegistry::Of(engine).SetFolder(AssetsFolder());
  run.systems = engine::SetUpEngine(engine, run.window.get(), {.mixAudioByGameTime = options.audioCapture.has_value()});
  if (options.audioCapture &&
      !(run.soundCapture = blastyard::SoundCapture::Start(engine, *run.systems.audio, *options.audioCapture))) {
    return 1;
  }
  // Without its font no label, price or button shows a word; the font's loader has named the file.
  if (engine::AssetRegistry::Of(engine).defaultFont().empty()) {
    engine::Log::Error("Blastyard : no font to show text with, stopping");
    return 1;
  }
  // A broken script has been logged; the run goes on without it.
  if (options.inputScript) engine::PlayInputScriptFile(engine, *options.inputScript);
  // The records' times come from the wall clock as the input system read it (a replay gives it back).
  UnixClock::SetSource([input = run.systems.input] { return input->state().unixTime(); });
  // Before the game reads its save files: a recording starts from them.
  RecordOrReplay(run);

  if (options.demo) {
    blastyard::demo::BuildDemo(engine, *run.systems.uiEvents);
  } else if (options.skins) {
    content::BuildSkinLineup(engine.scene());
  } else if (!(run.game = StartGame(engine, {.clearUserData = options.clearUserData,
                                             .level = options.level,
                                             .creative = options.creative,
                                             .skipTutorial = options.skipTutorial,
                                             .tutorialStep = options.tutorialStep.value_or(-1)}))) {
    return 1;
  }
#if BLASTYARD_DEVELOPER_PANELS
  if (run.game && run.systems.panels) AddDeveloperPanel(*run.systems.panels);
#endif
  if (options.autoplay && run.game) {
    auto& bot = engine.scene().CreateObject("Autoplay").AddComponent<AutoplayBot>();
    bot.missionsToPlay = *options.autoplay;
    run.hooks.finished = [autoplay = engine::Ref<AutoplayBot>(&bot)] {
      const AutoplayBot* running = autoplay.Get();
      return running && running->finished();
    };
  }
  const int exitCode = blastyard::RunFrames(engine, run.systems, run.window.get(), options, run.hooks);
#ifdef __EMSCRIPTEN__
  return exitCode;  // the page's frames play the run from here on
#else
  if (run.recording) run.recording->Finish();
  return run.replay ? run.replay->Finish(exitCode) : exitCode;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  auto run = std::make_unique<Run>();
  const int exitCode = Play(*run, argc, argv);
#ifdef __EMSCRIPTEN__
  // The page's frames play on after main has returned, so the run stays for them; a run that
  // could not start ends the page's program with its exit code.
  run.release();
  if (exitCode != 0) emscripten_force_exit(exitCode);
#endif
  return exitCode;
}
