#include <memory>

#include "app/app_options.h"
#include "app/demo/demo_scene.h"
#include "app/run_loop.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/render/window.h"
#include "game/startup/game_startup.h"

int main(int argc, char** argv) {
  blastyard::AppOptions options;
  if (auto exitCode = blastyard::ParseOptions(argc, argv, options)) return *exitCode;

  engine::SetPersistentDataPath(engine::ResolvePersistentDataPath(options.dataDir));
  // The window outlives the engine, whose drawing systems need its OpenGL context to the end.
  std::unique_ptr<engine::Window> window;
  if (!options.headless && !(window = engine::Window::Open())) return 1;

  engine::EngineSettings settings;
  settings.seed = options.seed;
  engine::Engine engine(settings);
  engine.SetTargetFrameRate(60);
  engine::Log::Info("Blastyard : data folder {}", engine::PersistentDataPath().string());

  std::unique_ptr<GameSession> game;
  if (options.demo) {
    blastyard::demo::BuildDemoWorld(engine.scene());
  } else if (!(game = StartGame(engine, {.clearUserData = options.clearUserData}))) {
    return 1;
  }
  return blastyard::RunFrames(engine, window.get(), options);
}
