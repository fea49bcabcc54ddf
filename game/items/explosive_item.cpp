#include "game/items/explosive_item.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/items/item_area.h"
#include "game/pools/pool_controller.h"

namespace ItemSystem {

void ExplosiveItem::Initialize() {
  isInitialized = true;
  if (!area) return;
  area->SetRadius(radius);
  area->gameObject().SetActive(false);
}

void ExplosiveItem::Return() {
  floatAnimation.Kill();
  if (PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance()) pools->ReturnExplosive(*this);
  isInitialized = false;
}

void ExplosiveItem::Plant(float power) {
  radius = power;
  if (!area) return;
  area->SetRadius(power);
  area->gameObject().SetActive(true);
}

void ExplosiveItem::Explode() {
  if (PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance()) {
    if (ExplosionEffect* effect = pools->GetExplosiveEffect(static_cast<int>(type))) {
      effect->transform().SetPosition(transform().position());
      effect->SetRadius(radius);
      effect->Play();
    }
  }
  Return();
}

}  // namespace ItemSystem
