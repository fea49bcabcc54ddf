#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/items/pool_templates.h"
#include "content/level/level_builder.h"
#include "content/ui/game_ui_builder.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/analytics.h"
#include "game/core/game_core.h"
#include "game/data/game_data.h"
#include "game/data/zolvane.h"
#include "game/items/collectable_item.h"
#include "game/pools/pool_controller.h"
#include "game/world/destructible_absolute.h"
#include "game/world/destructible_partial.h"
#include "game/world/destructible_piece.h"
#include "game/world/level.h"
#include "game/world/next_level_object.h"
#include "tests/game/data/data_folder_fixture.h"
#include "tests/game/data/design_events.h"

namespace blastyard::testing {

// A level file of `absolute` whole sheds and one partial part of `partialPieces` bricks in a row,
// with a next-mission station.
inline content::LevelFile SmallLevel(int absolute, int partialPieces, const std::string& title = "Test") {
  content::LevelFile level;
  level.title = title;
  level.plotCentre = {0, 5};
  level.plotSize = {24, 20};  // room for the debris of everything on it
  level.groundSize = {40, 40};
  level.groundColor = "#88cc66";
  level.plotColor = "#eeddbb";
  level.housePoint = {0, 0, 8};
  level.playerPoint = {3, 0, 3};
  level.car = {{-20, 0, -6}, {-3, 0, -6}, {20, 0, -6}, {3, 0, -6}};
  level.ownerPoint = {2, 0, 4};
  level.stations.push_back({"NextLevelObject", {0, 0, -3}, 0, true, 0});
  content::DestructibleFile wall{
      .name = "Wall", .kind = "partial", .resource = "Stone", .position = {0, 0, 8}, .look = "pieces"};
  for (int i = 0; i < partialPieces; ++i) {
    wall.pieces.push_back({{-0.5f * partialPieces + i * 1.0f + 0.5f, 0.25f, 0}, {0.98f, 0.5f, 0.5f}, 0});
  }
  if (partialPieces > 0) level.destructibles.push_back(wall);
  for (int i = 0; i < absolute; ++i) {
    level.destructibles.push_back({.name = "Shed " + std::to_string(i),
                                   .kind = "absolute",
                                   .resource = "Wood",
                                   .position = {-8.0f + 16.0f * i, 0, 12},
                                   .look = "shed",
                                   .size = {3, 2.6f, 2.4f}});
  }
  return level;
}

// An engine with physics and the analytics stand-in, an empty data folder, level blueprints and a
// next-mission station blueprint; StartCore puts the data manager and the game core into the scene
// the way the game scene does.
class MissionTest : public DataFolderTest {
 protected:
  MissionTest() {
    engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
    engine.AddSystem(std::make_unique<engine::Analytics>(0.0f));
    engine.blueprints().Register("NextLevelObject",
                                 [](engine::GameObject& root) { root.AddComponent<NextLevelObject>().Enable(false); });
    Frames(1);  // the analytics stand-in reports itself ready
  }

  void UseLevels(std::vector<content::LevelFile> files) {
    levels.Levels.clear();
    for (std::size_t i = 0; i < files.size(); ++i) levels.Levels.push_back("level_" + std::to_string(i + 1) + ".json");
    levelFiles = std::move(files);
    content::RegisterLevelBlueprints(engine.blueprints(), levels, levelFiles, dialogues);
  }

  GameCore& StartCore(std::optional<int> debugLevel = std::nullopt) {
    engine::GameObject& root = scene().CreateObject("GameScene");
    root.SetActive(false);
    BuildPools(root.transform());
    engine::GameObject& data = scene().CreateObject("GameData", &root.transform());
    data.AddComponent<Zolvane>();
    data.AddComponent<GameData>();
    if (withInterface) {
      content::ui::RegisterGameUiBlueprints(engine.blueprints());
      content::ui::BuildGameUI(scene(), &root.transform());
    }
    engine::GameObject& coreObject = scene().CreateObject("GameCore", &root.transform());
    GameCore::Setup setup;
    setup.levelsData = &levels;
    setup.playerPrefab = playerPrefab;
    setup.DebugLevel = debugLevel.has_value();
    setup.debugLevelNumber = debugLevel.value_or(1);
    GameCore& core = coreObject.AddComponent<GameCore>();
    core.Configure(setup);
    root.SetActive(true);
    return core;
  }

  // The game's item templates in the pool service, as in the game scene.
  void BuildPools(engine::Transform& parent) {
    content::items::ConfigurePoolController(
        scene().CreateObject("Pools", &parent).AddComponent<PoolSystem::PoolController>());
  }

  // The game scene started on one small level, two frames on.
  Level& BuildLevel(int absolute, int partialPieces) {
    UseLevels({SmallLevel(absolute, partialPieces)});
    GameCore& core = StartCore();
    Frames(2);
    return *core.Level;
  }

  static int HiddenPieces(const Destructible& part) {
    int hidden = 0;
    for (const DestructiblePiece* piece : part.destructiblePieces()) hidden += piece->gameObject().activeSelf() ? 0 : 1;
    return hidden;
  }

  LevelsDataSO levels;
  std::vector<content::LevelFile> levelFiles;
  // Set before UseLevels and StartCore: the levels get their story, the core creates the player.
  const DialoguesDataSO* dialogues = nullptr;
  bool withInterface = false;  // set before StartCore: the game scene gets the game's interface
  const engine::Blueprint* playerPrefab = nullptr;
};

}  // namespace blastyard::testing
