/*
 * Assembles the interface benchmarks' scene from the configuration, data objects first, then the
 * UI, then the core.
 */
#include "bench/game_ui_scene.h"

#include "content/ui/game_ui_builder.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/core/game_core.h"
#include "game/data/game_data.h"
#include "game/data/zolvane.h"
#include "game/ui/game_ui.h"

void GameUiScene::Build(engine::Engine& engine) {
  config = LoadConfigAssets(AssetsFolder());
  engine::Scene& scene = engine.scene();
  content::ui::RegisterGameUiBlueprints(engine.blueprints());
  root = &scene.CreateObject("GameScene");
  // Switched off before anything is added, so no child wakes while the scene is half built.
  root->SetActive(false);
  engine::GameObject& data = scene.CreateObject("GameData", &root->transform());
  data.AddComponent<Zolvane>();
  data.AddComponent<GameData>();
  ui = &content::ui::BuildGameUI(scene, &root->transform());
  GameCore::Setup setup;
  // These point into this struct, so it must stay in place while the core uses them.
  setup.SpritesData = &config.SpritesData;
  setup.GameConfig = &config.GameConfig;
  setup.levelsData = &noLevels;
  core = &scene.CreateObject("GameCore", &root->transform()).AddComponent<GameCore>();
  core->Configure(setup);
}
