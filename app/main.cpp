#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include "app/app_options.h"
#include "app/demo/demo.h"
#include "app/run_loop.h"
#include "app/startup/game_startup.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input_script.h"
#include "engine/platform/files.h"
#include "engine/platform/stop_request.h"
#include "engine/render/window.h"
#include "engine/setup/engine_setup.h"
#include "engine/ui/font.h"
#include "game/autoplay/autoplay_bot.h"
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
  std::unique_ptr<GameSession> game;
};

int Play(Run& run, int argc, char** argv) {
  blastyard::AppOptions& options = run.options;
  if (auto exitCode = blastyard::ParseOptions(argc, argv, options)) return *exitCode;
  engine::InstallStopRequestHandlers();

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
  run.systems = engine::SetUpEngine(engine, run.window.get());
  // Without its font no label, price or button shows a word; the font's loader has named the file.
  if (engine::AssetRegistry::Of(engine).defaultFont().empty()) {
    engine::Log::Error("Blastyard : no font to show text with, stopping");
    return 1;
  }
  // A broken script has been logged; the run goes on without it.
  if (options.inputScript) engine::PlayInputScriptFile(engine, *options.inputScript);

  if (options.demo) {
    blastyard::demo::BuildDemo(engine, *run.systems.uiEvents);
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
  if (!options.autoplay || options.demo) return blastyard::RunFrames(engine, run.systems, run.window.get(), options);
  auto& bot = engine.scene().CreateObject("Autoplay").AddComponent<AutoplayBot>();
  bot.missionsToPlay = *options.autoplay;
  const engine::Ref<AutoplayBot> autoplay(&bot);
  return blastyard::RunFrames(engine, run.systems, run.window.get(), options, [autoplay] {
    const AutoplayBot* running = autoplay.Get();
    return running && running->finished();
  });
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
