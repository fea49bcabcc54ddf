#include "app/startup/game_startup.h"

#include "content/characters/player_blueprint.h"
#include "content/level/level_builder.h"
#include "content/scene/scene_blueprints.h"
#include "content/sounds/game_sounds.h"
#include "content/stations/station_blueprints.h"
#include "engine/core/log.h"
#include "engine/platform/analytics.h"
#include "game/core/scene_loader.h"

std::unique_ptr<GameSession> StartGame(engine::Engine& engine, const StartupOptions& options) {
  auto session = std::make_unique<GameSession>();
  content::sounds::StartSynthesisingGameSounds(engine);
  try {
    session->config = LoadConfigAssets(options.assetsFolder);
    session->levels = content::LoadLevelFiles(options.assetsFolder, session->config.levelsData);
  } catch (const ConfigError& error) {
    engine::Log::Error("Game : Start : {}", error.what());
    return nullptr;
  } catch (const content::LevelFileError& error) {
    engine::Log::Error("Game : Start : {}", error.what());
    return nullptr;
  }
  if (!engine.GetSystem<engine::Analytics>()) engine.AddSystem(std::make_unique<engine::Analytics>());

  content::stations::RegisterStationBlueprints(engine.blueprints());
  content::RegisterLevelBlueprints(engine.blueprints(), session->config.levelsData, session->levels,
                                   &session->config.dialoguesData);
  content::RegisterPlayerBlueprint(engine.blueprints());
  content::RegisterSceneBlueprints(engine.blueprints(), {.config = &session->config,
                                                         .clearUserData = options.clearUserData,
                                                         .debugLevel = options.level,
                                                         .creative = options.creative,
                                                         .skipTutorial = options.skipTutorial,
                                                         .tutorialStep = options.tutorialStep});
  engine.scene().Instantiate(kLoadSceneName);
  return session;
}
