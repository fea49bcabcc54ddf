#include "game/core/creative_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/instance_cache.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "game/characters/camera_third_person.h"
#include "game/characters/player_controller.h"
#include "game/core/game_core.h"
#include "game/items/explosive_item.h"
#include "game/pools/pool_controller.h"
#include "game/world/level.h"

engine::Ref<CreativeManager> CreativeManager::_Instance;

CreativeManager* CreativeManager::Instance() { return engine::FindCachedInstance(_Instance); }

void CreativeManager::Update() {
  // No drop during a run: the routine is suspended inside a loop over the list, and push_back
  // could invalidate its iterators.
  if (engine::Input::GetKeyDown(CustomExplosivePlant) && !exploding()) DropExplosive();
  if (engine::Input::GetKeyDown(CustomExplosiveExplode)) StartExplosion();
  if (engine::Input::GetKeyDown(DisableExplosionDamageKey)) DisableExplosionDamage = !DisableExplosionDamage;
}

void CreativeManager::DropExplosive() {
  PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance();
  const GameCore* core = GameCore::Instance();
  ItemSystem::ExplosiveItem* explosive = pools ? pools->GetExplosive(CustomExplosionType) : nullptr;
  if (!explosive) return;
  explosive->Initialize();
  // Without a player the explosive keeps the position it came with, but is still listed and fired.
  if (core && core->Player) explosive->transform().SetPosition(core->Player->transform().position());
  explosive->transform().SetLocalScale(glm::vec3(CustomExplosionScale));
  explosive->gameObject().SetActive(true);
  explosives.push_back(explosive);
}

void CreativeManager::StartExplosion() {
  if (!exploding()) explosionCoroutine = StartRoutine(*this, ExplosionRoutine());
}

engine::Routine CreativeManager::ExplosionRoutine() {
  GameCore* core = GameCore::Instance();
  CameraThirdPerson* camera = core ? core->Camera : nullptr;
  ::Level* level = core ? core->Level : nullptr;
  const CameraFocusHold focus(camera);
  if (camera && level) {
    co_await camera->FocusCameraRoutine(level->HousePoint(), camera->ExplosionOffsetFor(level->HouseSize()), 1);
  }
  for (ItemSystem::ExplosiveItem* explosive : explosives) {
    explosive->Explode();
    co_await engine::WaitSeconds(0.3f);
  }
  co_await engine::WaitSeconds(1);
  explosives.clear();
  explosionCoroutine = {};
}
