#include "game/items/explosive_item.h"

#include <span>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/effects/sfx_pool.h"
#include "game/items/blast_target.h"
#include "game/items/item_area.h"
#include "game/pools/pool_controller.h"
#include "game/world/layers.h"

namespace ItemSystem {
namespace {

constexpr glm::vec3 kUp{0, 1, 0};
constexpr float kForce = 400;
constexpr float kBlastHearingDistance = 120;  // world units; the other placed sounds fade out by 40

}  // namespace

void ExplosiveItem::Initialize() {
  isInitialized = true;
  if (!area) return;
  area->SetRadius(radius);
  area->gameObject().SetActive(false);
}

void ExplosiveItem::Awake() {
  BaseItem::Awake();
  templateRadius_ = radius;
  templateDamage_ = damage;
}

void ExplosiveItem::Return() {
  if (!poolReturn.Return(*this)) ResetForPool();
}

void ExplosiveItem::ResetForPool() {
  BaseItem::ResetForPool();
  radius = templateRadius_;
  damage = templateDamage_;
  if (area) area->gameObject().SetActive(false);
}

void ExplosiveItem::Plant(float power) {
  radius = power;
  if (!area) return;
  area->SetRadius(power);
  // Activating the area runs ItemArea::OnEnable, so the ring grows in from nothing at each
  // planting.
  area->gameObject().SetActive(true);
}

void ExplosiveItem::Explode() {
  engine::Log::Info("ExplosiveItem : Explode");
  if (PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance()) {
    if (ExplosionEffect* effect = pools->GetExplosiveEffect(static_cast<int>(type))) {
      effect->transform().SetPosition(transform().position());
      effect->SetRadius(radius);
      effect->Play();
    }
  }
  // A blast carries further than the game's other placed sounds: from wherever the camera looks
  // at the house it stays the loudest sound of the mission.
  SFXPool::PlaySFXPositioned(SFXType::Explosion, transform().position(), false, kBlastHearingDistance);
  Damage();
  Return();
}

// The query reaches half the radius from the explosive's axis; the push fades over the whole radius.
void ExplosiveItem::Damage() {
  const engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(scene().engine());
  if (!physics) return;
  const glm::vec3 origin = transform().position();
  const int hits = physics->OverlapCapsule(origin - kBlastHalfHeight * kUp, origin + kBlastHalfHeight * kUp,
                                           radius * 0.5f, overlapBuffer, Layers::Mask(Layers::Destructible));
  DamageTargets(std::span(overlapBuffer).first(static_cast<std::size_t>(hits)), targetBuffer, damage, origin, kForce,
                radius);
}

}  // namespace ItemSystem
