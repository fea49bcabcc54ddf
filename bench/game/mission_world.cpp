#include "bench/game/mission_world.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/startup/game_startup.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/files.h"
#include "engine/render/renderer.h"
#include "game/core/game_core.h"
#include "game/effects/explosion_effect.h"
#include "game/items/blast_target.h"
#include "game/items/collectable_item.h"
#include "game/pools/pool_controller.h"
#include "game/world/destructible_absolute.h"
#include "game/world/destructible_partial.h"
#include "game/world/destructible_piece.h"
#include "game/world/level.h"

namespace bench {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
// Headless, 600 frames of 1/60 s give the level 10 game seconds to come up.
constexpr int kMaxStartFrames = 600;
}  // namespace

MissionWorld::MissionWorld(int level, engine::Window* window)
    : folder_(std::filesystem::temp_directory_path() /
              ("blastyard-bench-" + std::to_string(::getpid()) + "-" + std::to_string(level))) {
  engine::Log::SetEcho(false);
  std::filesystem::remove_all(folder_);
  engine::SetPersistentDataPath(folder_);
  engine_ = std::make_unique<engine::Engine>(engine::EngineSettings{});
  engine::AssetRegistry::Of(*engine_).SetFolder(AssetsFolder());
  systems_ = engine::SetUpEngine(*engine_, window);
  session_ = StartGame(*engine_, {.level = level});
  if (!session_) throw std::runtime_error("the game did not start");
  // A window run starts as the game's window runs do: each frame lasts as long as it took.
  auto last = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kMaxStartFrames; ++frame) {
    const auto now = std::chrono::steady_clock::now();
    engine_->Step(window ? std::chrono::duration<float>(now - last).count() : kFrame);
    last = now;
    if (systems_.renderer) systems_.renderer->EndFrame();
    GameCore* core = GameCore::Instance();
    if (core && core->Level && missionFirstFrameEnd_ == 0) {
      missionFirstFrameEnd_ =
          std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
              .count();
      missionFirstFrameCpu_ = 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    }
    if (core && core->Level && !core->isLevelLoading && !core->Level->IsIntro()) break;
  }
  if (!GameCore::Instance() || !GameCore::Instance()->Level) throw std::runtime_error("the mission did not load");
  GrowDebrisPools();
}

MissionWorld::~MissionWorld() {
  // The engine goes before its data folder. The reset also destroys it ahead of session_, which
  // the reverse order of the members would destroy first.
  engine_.reset();
  std::filesystem::remove_all(folder_);
}

GameCore& MissionWorld::core() { return *GameCore::Instance(); }

void MissionWorld::Step() {
  // The step is fixed even with a window, so a given number of calls is the same game time on a
  // slow machine.
  engine_->Step(kFrame);
  if (systems_.renderer) systems_.renderer->EndFrame();
}

// As after earlier explosions: the pools hold enough debris for the whole house.
void MissionWorld::GrowDebrisPools() {
  PoolSystem::PoolController& pools = *PoolSystem::PoolController::Instance();
  std::vector<ItemSystem::CollectableItem*> taken;
  const int debris = 3 * core().Level->totalPiecesCount;
  for (const auto type :
       {ItemSystem::CollectableType::Stone, ItemSystem::CollectableType::Wood, ItemSystem::CollectableType::Metal}) {
    for (int i = 0; i < debris; ++i) taken.push_back(pools.GetCollectable(type));
  }
  for (ItemSystem::CollectableItem* item : taken) pools.ReturnCollectable(*item);
}

int MissionWorld::StandingUnits() const {
  const Level& level = *GameCore::Instance()->Level;
  int standing = 0;
  for (const DestructiblePartial* part : level.partialDestructible) {
    for (const DestructiblePiece* piece : part->destructiblePieces()) standing += piece->destroyed() ? 0 : 1;
  }
  // A part that breaks whole counts as one unit, unlike the pieces above: 6 pieces left and 2
  // whole parts give 8.
  for (const DestructibleAbsolute* part : level.absoluteDestructible) standing += part->destroyed() ? 0 : 1;
  return standing;
}

// The query and the push of a planted charge (a capsule 3 up and down, half the radius wide; its
// targets damaged as the charge damages them), with room for every piece of the house instead of
// the charge's hundred, and its blast effect.
int MissionWorld::Explode(float power) {
  constexpr glm::vec3 kUp{0, 1, 0};
  constexpr float kHalfHeight = 3;
  constexpr float kForce = 400;
  const int before = StandingUnits();
  const glm::vec3 origin = core().Level->HousePoint()->position();
  if (ExplosionEffect* effect = PoolSystem::PoolController::Instance()->GetExplosiveEffect(0)) {
    effect->transform().SetPosition(origin);
    effect->SetRadius(power);
    effect->Play();
  }
  engine::PhysicsWorld& physics = *systems_.physics;
  const int hits = physics.OverlapCapsule(origin - kHalfHeight * kUp, origin + kHalfHeight * kUp, power * 0.5f, hits_,
                                          static_cast<engine::LayerMask>(GameCore::LayerDestructible));
  ItemSystem::DamageTargets(std::span(hits_).first(static_cast<std::size_t>(hits)), targets_, 10, origin, kForce,
                            power);
  return before - StandingUnits();
}

}  // namespace bench
