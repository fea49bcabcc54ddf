#include <chrono>
#include <thread>

#include "app/app_options.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "game/startup/game_startup.h"

namespace {

constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

bool ShouldStop(const blastyard::AppOptions& options, const engine::Engine& engine) {
  const engine::TimeState& time = engine.time();
  if (options.frames && time.frameCount >= *options.frames) return true;
  if (options.seconds && time.unscaledTime >= *options.seconds) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  blastyard::AppOptions options;
  if (auto exitCode = blastyard::ParseOptions(argc, argv, options)) return *exitCode;

  engine::SetPersistentDataPath(engine::ResolvePersistentDataPath(options.dataDir));
  engine::EngineSettings settings;
  settings.seed = options.seed;
  engine::Engine engine(settings);
  engine::Log::Info("Blastyard : data folder {}", engine::PersistentDataPath().string());
  const auto game = StartGame(engine, {.clearUserData = options.clearUserData});
  if (!game) return 1;

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!ShouldStop(options, engine)) {
    if (options.headless) {
      engine.Step(kHeadlessFrameSeconds);
      continue;
    }
    const auto now = Clock::now();
    engine.Step(std::chrono::duration<float>(now - last).count());
    last = now;
    std::this_thread::sleep_until(now + std::chrono::milliseconds(16));
  }
  // Ending a run counts as losing focus: the game saves.
  engine.SetApplicationFocus(false);
  engine.Quit();
  return 0;
}
