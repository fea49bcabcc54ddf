#include "game/startup/game_startup.h"

#include "engine/core/log.h"
#include "engine/platform/analytics.h"
#include "game/data/game_data.h"
#include "game/data/zolvane.h"
#include "game/startup/focus_save.h"

std::unique_ptr<GameSession> StartGame(engine::Engine& engine, const StartupOptions& options) {
  auto session = std::make_unique<GameSession>();
  try {
    session->config = LoadConfigAssets(options.assetsFolder);
  } catch (const ConfigError& error) {
    engine::Log::Error("Game : Start : {}", error.what());
    return nullptr;
  }
  if (!engine.GetSystem<engine::Analytics>()) engine.AddSystem(std::make_unique<engine::Analytics>());

  // Built inactive so the editor-style switch is in place before the manager's OnEnable loads.
  engine::GameObject& data = engine.scene().CreateObject("GameData");
  data.SetActive(false);
  data.AddComponent<Zolvane>();
  data.AddComponent<GameData>().ClearUserData = options.clearUserData;
  data.AddComponent<FocusSave>();
  data.SetActive(true);
  return session;
}
