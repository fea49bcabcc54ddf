#include "game/items/explosive_item.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/effects/sfx_pool.h"
#include "game/items/item_area.h"
#include "game/world/destructible_absolute.h"
#include "game/world/destructible_piece.h"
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
  SFXPool::PlaySFXPositioned(SFXType::Explosion, transform().position());
  Damage();
  Return();
}

void ExplosiveItem::Damage() {
  engine::PhysicsWorld* world = engine::PhysicsWorld::Of(scene().engine());
  if (!world) return;
  constexpr float kReach = 3;
  constexpr float kForce = 400;
  const glm::vec3 origin = transform().position();
  const glm::vec3 up(0, 1, 0);
  const int count = world->OverlapCapsule(origin - kReach * up, origin + kReach * up, radius * 0.5f, overlapBuffer,
                                          kDestructibleLayerMask, engine::QueryTriggerInteraction::Ignore);
  for (int i = 0; i < count; ++i) {
    engine::GameObject& hit = overlapBuffer[static_cast<std::size_t>(i)]->gameObject();
    if (auto* piece = hit.GetComponent<DestructiblePiece>()) piece->Damage(damage, origin, kForce, radius);
    if (auto* whole = hit.GetComponent<DestructibleAbsolute>()) whole->Damage(damage, origin, kForce, radius);
  }
}

}  // namespace ItemSystem
