#include "bench/game/mission_world.h"

#include <unistd.h>

#include <string>

#include "content/items/pool_templates.h"
#include "content/scene/scene_blueprints.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/analytics.h"
#include "engine/platform/files.h"
#include "engine/render/renderer.h"
#include "game/config/config_assets.h"
#include "game/core/game_core.h"
#include "game/data/game_data.h"
#include "game/data/zolvane.h"
#include "game/items/collectable_item.h"
#include "game/pools/pool_controller.h"
#include "game/world/destructible_absolute.h"
#include "game/world/destructible_piece.h"
#include "game/world/level.h"

namespace bench {

MissionWorld::MissionWorld(engine::Window* window)
    : folder_(std::filesystem::temp_directory_path() / ("blastyard-bench-" + std::to_string(::getpid()))) {
  engine::Log::SetEcho(false);
  std::filesystem::remove_all(folder_);
  engine::SetPersistentDataPath(folder_);
  const ConfigAssets config = LoadConfigAssets(AssetsFolder());
  levels_.Levels = {config.levelsData.Levels.back()};
  files_ = content::LoadLevelFiles(AssetsFolder(), levels_);

  engine_ = std::make_unique<engine::Engine>();
  content::ConfigureGamePhysics(engine_->AddSystem(std::make_unique<engine::PhysicsWorld>()));
  engine_->AddSystem(std::make_unique<engine::Analytics>());
  if (window) engine_->AddSystem(std::make_unique<engine::Renderer>(*engine_, *window));
  content::RegisterLevelBlueprints(engine_->blueprints(), levels_, files_);
  engine::Scene& scene = engine_->scene();
  engine::GameObject& root = scene.CreateObject("GameScene");
  root.SetActive(false);
  content::BuildCameraAndSun(root.transform());
  content::items::ConfigurePoolController(
      scene.CreateObject("PoolController", &root.transform()).AddComponent<PoolSystem::PoolController>());
  engine::GameObject& data = scene.CreateObject("GameData", &root.transform());
  data.AddComponent<Zolvane>();
  data.AddComponent<GameData>();
  GameCore::Setup setup;
  setup.levelsData = &levels_;
  core_ = &scene.CreateObject("GameCore", &root.transform()).AddComponent<GameCore>();
  core_->Configure(setup);
  root.SetActive(true);
  for (int i = 0; i < 10; ++i) engine_->Step(1.0f / 60.0f);
  GrowDebrisPools();
}

// As after earlier explosions: the pools hold enough debris for the whole house.
void MissionWorld::GrowDebrisPools() {
  PoolSystem::PoolController& pools = *PoolSystem::PoolController::Instance();
  std::vector<ItemSystem::CollectableItem*> taken;
  const int debris = 3 * core_->Level->totalPiecesCount;
  for (const auto type : {ItemSystem::CollectableType::Stone, ItemSystem::CollectableType::Wood,
                          ItemSystem::CollectableType::Metal}) {
    for (int i = 0; i < debris; ++i) taken.push_back(pools.GetCollectable(type));
  }
  for (ItemSystem::CollectableItem* item : taken) pools.ReturnCollectable(*item);
}

MissionWorld::~MissionWorld() {
  engine_.reset();
  std::filesystem::remove_all(folder_);
}

int MissionWorld::Explode(float radius) {
  engine::PhysicsWorld& world = *engine::PhysicsWorld::Of(*engine_);
  const glm::vec3 centre = core_->Level->HousePoint()->position() + glm::vec3(0, 3, 1);
  world.SyncTransforms();
  const int count = world.OverlapSphere(centre, radius, hits_, GameCore::LayerDestructible);
  for (int i = 0; i < count; ++i) {
    engine::GameObject& object = hits_[static_cast<std::size_t>(i)]->gameObject();
    if (auto* piece = object.GetComponent<DestructiblePiece>()) piece->Damage(10, centre, 400, radius);
    if (auto* whole = object.GetComponent<DestructibleAbsolute>()) whole->Damage(10, centre, 400, radius);
  }
  return count;
}

}  // namespace bench
