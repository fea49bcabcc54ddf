#include "game/items/collectable_item.h"

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/effects/haptic_manager.h"
#include "game/pools/pool_controller.h"

namespace ItemSystem {
namespace {

constexpr float kHopPeak = 0.25f;
constexpr float kHopRest = 0;

}  // namespace

void CollectableItem::Initialize() {
  isInitialized = true;
  PlayHop(kHopPeak, kHopRest);
  if (landingPuff) landingPuff->Play();
}

void CollectableItem::InitializeNoAnimation() { isInitialized = true; }

void CollectableItem::Return() {
  floatAnimation.Kill();
  if (PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance()) pools->ReturnCollectable(*this);
  isInitialized = false;
}

void CollectableItem::Collected() {
  if (baseCollider) baseCollider->SetIsTrigger(false);
  transform().SetLocalPosition(glm::vec3(0));
  transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  HapticManager::HapticMedium();
  Return();
}

}  // namespace ItemSystem
