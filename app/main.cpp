#include <memory>

#include "app/app_options.h"
#include "app/demo/demo.h"
#include "app/run_loop.h"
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
#include "game/startup/game_startup.h"
#include "game/ui/developer_panel.h"

int main(int argc, char** argv) {
  blastyard::AppOptions options;
  if (auto exitCode = blastyard::ParseOptions(argc, argv, options)) return *exitCode;
  engine::InstallStopRequestHandlers();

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
  const engine::EngineSystems systems = engine::SetUpEngine(engine, window.get());
  // Without its font no label, price or button shows a word; the font's loader has named the file.
  if (engine::AssetRegistry::Of(engine).defaultFont().empty()) {
    engine::Log::Error("Blastyard : no font to show text with, stopping");
    return 1;
  }
  // A broken script has been logged; the run goes on without it.
  if (options.inputScript) engine::PlayInputScriptFile(engine, *options.inputScript);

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
  if (!options.autoplay || options.demo) return blastyard::RunFrames(engine, systems, window.get(), options);
  auto& bot = engine.scene().CreateObject("Autoplay").AddComponent<AutoplayBot>();
  bot.missionsToPlay = *options.autoplay;
  const engine::Ref<AutoplayBot> autoplay(&bot);
  return blastyard::RunFrames(engine, systems, window.get(), options, [autoplay] {
    const AutoplayBot* running = autoplay.Get();
    return running && running->finished();
  });
}
